#pragma once

#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "TestCurveStore.h"

#include <gtest/gtest.h>
#include <memory>

namespace lomira::test {

// A fresh database holding one calibration curve, study 15 of person 2 ("Nowak"): five
// levels X = 1..5 of three readings each, fitted as a straight line by default, read into
// `krzywa`.
class StoredCurveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        db = database.connect(prompt);
        ASSERT_TRUE(StoreTestCurve(*db, {kPiecPoziomowPoTrzy}));
        TDaneOsoby osoba;
        osoba.id = 2;
        osoba.nazwisko = QStringLiteral("Nowak");
        lista.setPersons({osoba});
        krzywa = std::make_unique<TLomira>(env, *db, persons, absR);
        ASSERT_TRUE(krzywa->Odczyt_bad(15));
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
