#pragma once

#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "db/WriteTransaction.h"
#include "db/persons/TListaOsob.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/TLomira.h"

#include <gtest/gtest.h>
#include <memory>

namespace lomira::test {

// A fresh database holding one calibration curve, study 15 of person 2 ("Nowak"): five
// levels X = 1..5 of three readings each, fitted as a straight line by default.
class StoredCurveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        db = database.connect(prompt);
        {
            WriteTransaction write(*db);
            for (const char* sql : {"INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (3, 'Azotany')",
                                    "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (4, 3, 'UV')",
                                    "INSERT INTO OSOBY (ID, NAZWISKO) VALUES (2, 'Nowak')"})
                db->execute(SqlStatement(QString::fromUtf8(sql)));
            write.commit();
        }
        TDaneOsoby osoba;
        osoba.id = 2;
        osoba.nazwisko = QStringLiteral("Nowak");
        lista.setPersons({osoba});
        krzywa = std::make_unique<TLomira>(env, *db, persons, absR);
        krzywa->id_substan = 3;
        krzywa->id_metody = 4;
        krzywa->id_osoby = 2;
        krzywa->Setile_powt(3);
        krzywa->Setile(5);
        const double odczyty[5][3] = {{0.101, 0.105, 0.098},
                                      {0.198, 0.203, 0.207},
                                      {0.305, 0.299, 0.310},
                                      {0.402, 0.396, 0.405},
                                      {0.497, 0.510, 0.503}};
        for (int i = 1; i <= 5; ++i) {
            krzywa->Punkt(i).wart_x = i;
            std::copy(std::begin(odczyty[i - 1]), std::end(odczyty[i - 1]),
                      krzywa->Punkt(i).odczyty.begin() + 1);
            krzywa->Punkt(i).wart_y = krzywa->SredniY(i);
        }
        ASSERT_TRUE(krzywa->Zapis_bad(15));
    }

    TempDatabase database;
    ScriptedPrompt prompt;
    std::unique_ptr<TDataM> db;
    StudyEnvironment env;
    TListaOsob lista;
    ListaOsobPersons persons{lista};
    bool absR = false;
    std::unique_ptr<TLomira> krzywa;
};

} // namespace lomira::test
