/*
 * Fills a temporary database with generated studies, then loads study 1 through the study record
 * and compares its points and readings with the requested size. Filling has to succeed first,
 * since the record reads through the same connection. Two closing checks cover the whole table of
 * points and the state of the transaction.
 */
#include "app/core/StudyFiller.h"

#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "db/TDataM.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/TLomira.h"

#include <gtest/gtest.h>

using namespace lomira;

TEST(StudyFiller, FilledStudiesReadBackWithEveryPointAndReading) {
    const lomira::test::TempDatabase database;
    lomira::test::ScriptedPrompt prompt;
    const std::unique_ptr<TDataM> db = database.connect(prompt);
    FillerSize size;
    size.substances = 2;
    size.studies = 7; // one of each type
    size.points = 4;
    size.readings = 3;
    const Status filled = FillStudies(*db, size);
    ASSERT_TRUE(filled) << filled.error().toStdString();

    TListaOsob people;
    people.setPersons({});
    const ListaOsobPersons persons(people);
    StudyEnvironment env;
    bool repeatedCardAbsoluteR = false;
    TLomira curve(env, *db, persons, repeatedCardAbsoluteR);
    ASSERT_TRUE(curve.Odczyt_bad(1));
    ASSERT_EQ(curve.typ_danych, cLomira);
    ASSERT_EQ(curve.ile(), size.points);
    ASSERT_EQ(curve.ilepowt(), size.readings);
    // Points and readings count from 1. X must equal the point's number exactly, while a reading
    // may lie up to 0.01 from the point's Y.
    for (int k = 1; k <= size.points; ++k) {
        EXPECT_EQ(curve.Punkt(k).wart_x, k) << "point " << k;
        EXPECT_GT(curve.Punkt(k).wart_y, 0) << "point " << k;
        for (int r = 1; r <= size.readings; ++r)
            EXPECT_NEAR(curve.Punkt(k).odczyty.at(static_cast<std::size_t>(r)),
                        curve.Punkt(k).wart_y, 0.01)
                << "point " << k << " reading " << r;
    }
    EXPECT_EQ(lomira::test::firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM OZNACZENIA "
                                                             "WHERE NR < 1")),
              0);
    EXPECT_FALSE(db->inTransaction());
}
