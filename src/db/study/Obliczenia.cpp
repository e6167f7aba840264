/*
 * Keeps calculation sets in two tables: a header row in OBLICZX and, in OBLICZ1, one row for each
 * single number, its kind told by TYP. Loading reads the header first, because its counts size the
 * vectors into which the value rows are then sorted. Saving writes the header and replaces the
 * whole set of value rows in one transaction. Listing, loading and saving turn a DatabaseError
 * into a failed Result, so callers check the result instead of catching.
 */
#include "db/study/Obliczenia.h"

#include "db/ColumnValue.h"
#include "db/DatabaseError.h"
#include "db/ReadRows.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/study/StudyDelete.h"
#include "model/StudyEnums.h"

#include <algorithm>

namespace lomira {

namespace {

// The kinds of value rows of OBLICZ1.
enum TypWartosci : int { tOdczyt = 0, tWynikX = 1, tNiepewnRozszerz = 2, tNiepewnStd = 3 };

// Shared by the list and the single read. The readings and results stay empty here; only
// OdczytajObliczenia fills them.
TObliczenia naglowek(const ColumnsByName& value) {
    TObliczenia o;
    o.id = integerValue(value("ID"));
    o.idBad = integerValue(value("ID_BAD"));
    o.data = value("DATA").toDate();
    o.idOsoby = integerValue(value("ID_OSOBY"));
    o.osoba = textValue(value("OSOBA"));
    o.napis = textValue(value("NAPIS"));
    const int wzor = integerValue(value("WZOR"));
    // A number outside the known range of variants becomes kLiniowa, so the cast sees only values
    // within that range.
    o.wzor = wzor >= kOdzera && wzor <= kWielomian3st ? static_cast<TWariantWzoru>(wzor) : kLiniowa;
    // Both counts become vector sizes, so they are raised to at least 1: a stored 0 gives one
    // sample with one reading, and a negative number cannot turn into a huge size. Readings are
    // also capped at kMaxOdczytow.
    o.ileProb = std::max(integerValue(value("ILE_PROB")), 1);
    o.ilePowt = std::clamp(integerValue(value("ILE_POWT")), 1, kMaxOdczytow);
    return o;
}

// Expects odczyty and wyniki already sized to ileProb and ilePowt, as it never grows them. Rows
// numbered beyond the header's counts are dropped silently. Numbers count from 1 in the table and
// from 0 in the vectors: N = 3, POWT = 2 lands in odczyty[2][1].
void wstawWartosc(TObliczenia& o, int typ, int n, int powt, double wartosc) {
    if (n < 1 || n > o.ileProb) {
        return;
    }
    const auto probka = static_cast<std::size_t>(n - 1);
    TZapisanyWynik& wynik = o.wyniki[probka];
    switch (typ) {
    case tOdczyt:
        // POWT is checked for readings only; result rows carry 0 there and would fail this test.
        if (powt >= 1 && powt <= o.ilePowt) {
            o.odczyty[probka][static_cast<std::size_t>(powt - 1)] = wartosc;
        }
        break;
    case tWynikX:
        wynik.x = wartosc;
        break;
    case tNiepewnRozszerz:
        wynik.U = wartosc;
        break;
    case tNiepewnStd:
        wynik.u = wartosc;
        break;
    // A row of an unknown kind is skipped, and the rest of the set still loads.
    default:
        break;
    }
}

// The id comes separately because a new set still has 0 in o.id. Each name in `columns` needs a
// bind of the same name below, and the WHERE of an update uses the same :ID.
SqlStatement naglowekDoZapisu(const TObliczenia& o, int id, bool nowy) {
    const QStringList columns{"ID",   "ID_BAD",   "WZOR",  "ILE_PROB", "ILE_POWT",
                              "DATA", "ID_OSOBY", "OSOBA", "NAPIS"};
    SqlStatement st(TDataM::BuildWriteStatement(QStringLiteral("OBLICZX"), columns, !nowy,
                                                QStringLiteral("WHERE ID = :ID")));
    st.bind(QStringLiteral("ID"), id)
        .bind(QStringLiteral("ID_BAD"), o.idBad)
        .bind(QStringLiteral("WZOR"), static_cast<int>(o.wzor))
        .bind(QStringLiteral("ILE_PROB"), o.ileProb)
        .bind(QStringLiteral("ILE_POWT"), o.ilePowt)
        .bind(QStringLiteral("DATA"), o.data)
        .bind(QStringLiteral("ID_OSOBY"), o.idOsoby)
        .bind(QStringLiteral("OSOBA"), o.osoba)
        .bind(QStringLiteral("NAPIS"), o.napis);
    return st;
}

// Used both to prepare the query and to build each row's statement, so the placeholders of the two
// agree.
const QString kWstawWartosc =
    QStringLiteral("INSERT INTO OBLICZ1 (ID_BAD, ID_OBL, TYP, N, POWT, ODCZYT) "
                   "VALUES (:ID_BAD, :ID_OBL, :TYP, :N, :POWT, :ODCZYT)");

// Deletes the old values and inserts the present ones, so nothing has to be compared: a set cut
// from 5 samples to 3 simply loses its rows for N = 4 and 5. Must run inside the caller's
// transaction, or a failure between the two steps would lose the old values.
void zapiszWartosci(TDataM& dataModule, const TObliczenia& o, int id) {
    dataModule.execute(SqlStatement(QStringLiteral("DELETE FROM OBLICZ1 WHERE ID_OBL = :ID"))
                           .bind(QStringLiteral("ID"), id));
    QSqlQuery wstaw = dataModule.prepare(kWstawWartosc);
    // A missing value gets no row at all, and on loading its result field then stays empty. A full
    // set of 3 samples with 2 readings each makes 3 × 2 readings and 3 × 3 results, 15 rows.
    const auto zapisz = [&](int typ, int n, int powt, std::optional<double> wartosc) {
        if (!wartosc) {
            return;
        }
        dataModule.executePrepared(wstaw, SqlStatement(kWstawWartosc)
                                              .bind(QStringLiteral("ID_BAD"), o.idBad)
                                              .bind(QStringLiteral("ID_OBL"), id)
                                              .bind(QStringLiteral("TYP"), typ)
                                              .bind(QStringLiteral("N"), n)
                                              .bind(QStringLiteral("POWT"), powt)
                                              .bind(QStringLiteral("ODCZYT"), *wartosc));
    };
    for (int n = 1; n <= o.ileProb; ++n) {
        const auto probka = static_cast<std::size_t>(n - 1);
        // The vectors may be shorter than the counts say; `wyniki` is empty before a computation.
        // Each is checked against its own size, so readings can be saved without results.
        if (probka < o.odczyty.size()) {
            const OdczytyProbki& odczyty = o.odczyty[probka];
            for (int powt = 1; powt <= std::min<int>(o.ilePowt, static_cast<int>(odczyty.size()));
                 ++powt) {
                zapisz(tOdczyt, n, powt, odczyty[static_cast<std::size_t>(powt - 1)]);
            }
        }
        if (probka < o.wyniki.size()) {
            const TZapisanyWynik& wynik = o.wyniki[probka];
            // Results belong to the sample as a whole, hence repeat number 0.
            zapisz(tWynikX, n, 0, wynik.x);
            zapisz(tNiepewnRozszerz, n, 0, wynik.U);
            zapisz(tNiepewnStd, n, 0, wynik.u);
        }
    }
}

} // namespace

// Sets of the same day are ordered by id, the higher first. On a failure the rows gathered so far
// are discarded and only the message is returned.
Result<std::vector<TObliczenia>> ListaObliczen(TDataM& dataModule, int idBad) {
    std::vector<TObliczenia> lista;
    try {
        QSqlQuery rows = dataModule.select(
            SqlStatement(QStringLiteral("SELECT * FROM OBLICZX WHERE ID_BAD = :ID_BAD "
                                        "ORDER BY DATA DESC, ID DESC"))
                .bind(QStringLiteral("ID_BAD"), idBad));
        ReadRows(rows,
                 [&](const QSqlQuery& row) { lista.push_back(naglowek(ColumnsByName(row))); });
    } catch (const DatabaseError& error) {
        return Result<std::vector<TObliczenia>>::failure(error.message());
    }
    return lista;
}

Result<TObliczenia> OdczytajObliczenia(TDataM& dataModule, int id) {
    try {
        QSqlQuery head =
            dataModule.select(SqlStatement(QStringLiteral("SELECT * FROM OBLICZX WHERE ID = :ID"))
                                  .bind(QStringLiteral("ID"), id));
        // A missing set is not a database error, so it gets its own message.
        if (!head.next()) {
            return Result<TObliczenia>::failure(
                QStringLiteral("Nie ma obliczeń o identyfikatorze %1.").arg(id));
        }
        TObliczenia o = naglowek(ColumnsByName(head));
        // Must come before the value rows are read, since wstawWartosc writes by index into these
        // vectors.
        o.odczyty.assign(static_cast<std::size_t>(o.ileProb),
                         OdczytyProbki(static_cast<std::size_t>(o.ilePowt)));
        o.wyniki.assign(static_cast<std::size_t>(o.ileProb), TZapisanyWynik{});
        // Rows without a value are left out, so they load as missing instead of as a number.
        QSqlQuery rows = dataModule.select(
            SqlStatement(QStringLiteral("SELECT TYP, N, POWT, ODCZYT FROM OBLICZ1 "
                                        "WHERE ID_OBL = :ID AND ODCZYT IS NOT NULL"))
                .bind(QStringLiteral("ID"), id));
        ReadRows(rows, [&](const QSqlQuery& row) {
            const ColumnsByName value(row);
            wstawWartosc(o, integerValue(value("TYP")), integerValue(value("N")),
                         integerValue(value("POWT")), numberValue(value("ODCZYT")));
        });
        return o;
    } catch (const DatabaseError& error) {
        return Result<TObliczenia>::failure(error.message());
    }
}

Result<int> ZapiszObliczenia(TDataM& dataModule, const TObliczenia& obliczenia) {
    try {
        // commit() is reached only after the header and all values are written; a failed NextId or
        // a DatabaseError leaves before it.
        WriteTransaction transaction(dataModule);
        // An id of 0 means insert under a new id. The argument is const and keeps its 0, so the
        // caller has to take over the returned id; saving the same object again without it would
        // insert a second set.
        const bool nowy = obliczenia.id == 0;
        int id = obliczenia.id;
        if (nowy) {
            const Result<int> next = dataModule.NextId(QStringLiteral("OBLICZX"));
            if (!next) {
                return next;
            }
            id = *next;
        }
        dataModule.execute(naglowekDoZapisu(obliczenia, id, nowy));
        zapiszWartosci(dataModule, obliczenia, id);
        transaction.commit();
        return id;
    } catch (const DatabaseError& error) {
        return Result<int>::failure(error.message());
    }
}

// The values go first, as they refer to the header through ID_OBL. Both statements take the same
// :ID.
Status UsunObliczenia(TDataM& dataModule, int id) {
    return UsunWJednejTransakcji(
        dataModule,
        {"DELETE FROM OBLICZ1 WHERE ID_OBL = :ID", "DELETE FROM OBLICZX WHERE ID = :ID"}, id);
}

} // namespace lomira
