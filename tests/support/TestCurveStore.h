#pragma once

#include "CurveReadings.h"
#include "db/ColumnValue.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/persons/TListaOsob.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/TLomira.h"

#include <vector>

namespace lomira::test {

// What a stored test curve is made of: the readings of levels X = 1, 2, ... (the same
// number for every level), the method's logarithmic dependence and the default formula.
struct TestCurve {
    std::vector<std::vector<double>> odczyty;
    bool log = false;
    TWariantWzoru domyslnyWzor = kLiniowa;
};

// Adds substance 3 "Azotany", its method 4 "UV" (with a logarithmic dependence when `log`)
// and person 2 "Nowak" to the fresh database, which the test studies are made of.
inline void AddTestNames(TDataM& db, bool log = false) {
    WriteTransaction write(db);
    db.execute(
        SqlStatement(QStringLiteral("INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (3, 'Azotany')")));
    db.execute(SqlStatement(QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK, METODA, LOG) "
                                           "VALUES (4, 3, 'UV', :LOG)"))
                   .bind(QStringLiteral("LOG"), flagText(log)));
    db.execute(
        SqlStatement(QStringLiteral("INSERT INTO OSOBY (ID, NAZWISKO) VALUES (2, 'Nowak')")));
    write.commit();
}

// Stores the curve as study `id` of substance 3 "Azotany", method 4 "UV" and person 2
// "Nowak", which it adds to the fresh database first.
inline Status StoreTestCurve(TDataM& db, const TestCurve& curve, int id = 15) {
    AddTestNames(db, curve.log);
    TDaneOsoby osoba;
    osoba.id = 2;
    TListaOsob lista;
    lista.setPersons({osoba});
    const ListaOsobPersons persons(lista);
    StudyEnvironment env;
    bool absR = false;
    TLomira s(env, db, persons, absR);
    s.id_substan = 3;
    s.id_metody = 4;
    s.id_osoby = 2;
    s.domyslny_wzor = curve.domyslnyWzor;
    FillCurveReadings(s, curve.odczyty);
    return s.Zapis_bad(id);
}

// Stores `s` as a mean card of the values (its Y, one point each) under the next id of
// BADANIA; the id, or why it was not stored.
inline Result<int> StoreMeanCard(TDataM& db, TLomira& s, const std::vector<double>& values) {
    s.typ_danych = cShewhart;
    s.Setile(static_cast<int>(values.size()));
    for (int i = 1; i <= s.ile(); ++i)
        s.Punkt(i).wart_y = values.at(static_cast<std::size_t>(i - 1));
    const Result<int> id = db.NextId(QStringLiteral("BADANIA"));
    if (!id)
        return id;
    if (const Status stored = s.Zapis_bad(*id); !stored)
        return Result<int>::failure(stored.error());
    return id;
}

} // namespace lomira::test
