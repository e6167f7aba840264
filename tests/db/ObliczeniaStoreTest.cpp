/*
 * Checks that a calculation set (readings, results and heading) survives being written to a real
 * temporary database, edited, listed and deleted. The fixture connects a fresh database for each
 * test and adds the one study that the sets hang on. Tests build a set in memory, pass it through
 * the store functions and compare what comes back field by field. They also count rows in OBLICZX,
 * which holds one row per set, and OBLICZ1, which holds one row per value, so that leftovers a
 * read would hide still show up.
 */
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/study/Obliczenia.h"
#include "db/study/StudyDelete.h"

#include <gtest/gtest.h>
#include <limits>

using namespace lomira;
using lomira::test::firstInteger;
using lomira::test::ScriptedPrompt;
using lomira::test::TempDatabase;

namespace {

constexpr int kKrzywa = 7;
constexpr std::optional<double> kPusta = std::nullopt;

class ObliczeniaStore : public ::testing::Test {
protected:
    void SetUp() override {
        db = database.connect(prompt);
        // The study row names the indicator, method and person added before it, so it has to come
        // last.
        for (const char* sql : {"INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (1, 'Azotany')",
                                "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (1, 1, 'UV')",
                                "INSERT INTO OSOBY (ID, NAZWISKO) VALUES (1, 'Kowalska')",
                                "INSERT INTO BADANIA (ID, TYP, ID_WSK, ID_METODY, ID_OSOBY) "
                                "VALUES (7, 0, 1, 1, 1)"})
            exec(QString::fromUtf8(sql));
    }

    // Each call is a transaction of its own, committed before it returns, so the next statement or
    // store call finds the row.
    void exec(const QString& sql) {
        WriteTransaction write(*db);
        db->execute(SqlStatement(sql));
        write.commit();
    }

    // The condition is pasted into the SQL as it stands, so pass only literals or numbers built in
    // the test.
    int count(const QString& where) {
        return firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM OBLICZ1 WHERE ") + where);
    }

    // Three samples of three readings on a straight line; the second sample's inverse
    // failed and the third has an empty cell.
    static TObliczenia zestaw() {
        // The id is left at its default, which makes the store create a new set; a test that wants
        // to edit puts the stored id in first.
        TObliczenia o;
        o.idBad = kKrzywa;
        o.data = QDate(2026, 3, 14);
        // SetUp adds only person 1, so the name read back has to come from what the set itself
        // stored and not from OSOBY.
        o.idOsoby = 2;
        o.osoba = QStringLiteral("Łucja Żółkiewska");
        o.napis = QStringLiteral("próbki ścieków, seria 3");
        o.wzor = kLiniowa;
        o.ileProb = 3;
        o.ilePowt = 3;
        // The last reading is one unit in the tenth decimal place, the smallest step
        // DECIMAL(18,10) can hold, so a coarser write would turn it into zero.
        o.odczyty = {{0.25, 0.254, 0.247}, {1.5, 1.25, 1.75}, {0.125, kPusta, 0.0000000001}};
        o.wyniki = {{2.4785500499, 0.0398546350, 0.0125234524},
                    {},
                    {1.2345678901, 0.0412345678, 0.0129567890}};
        return o;
    }

    // Members are destroyed in reverse order, so the connection goes before the prompt and the
    // database it was made from. Keep db last.
    TempDatabase database;
    ScriptedPrompt prompt;
    std::unique_ptr<TDataM> db;
};

// DECIMAL(18,10) gives back the nearest double give or take the last bit.
void ExpectSameValue(std::optional<double> read, std::optional<double> written,
                     const std::string& where) {
    // ASSERT leaves only this helper, which is enough to keep the dereference below from touching
    // an empty optional; the calling test carries on.
    ASSERT_EQ(read.has_value(), written.has_value()) << where;
    if (read) {
        EXPECT_DOUBLE_EQ(*read, *written) << where;
    }
}

// The id is not compared, because a set built in memory has none until it is stored. The written
// set must hold at least ileProb rows of readings and of results, since both are indexed up to
// that count.
void ExpectSame(const TObliczenia& read, const TObliczenia& written) {
    EXPECT_EQ(read.idBad, written.idBad);
    EXPECT_EQ(read.data, written.data);
    EXPECT_EQ(read.idOsoby, written.idOsoby);
    EXPECT_EQ(read.osoba, written.osoba);
    EXPECT_EQ(read.napis, written.napis);
    EXPECT_EQ(read.wzor, written.wzor);
    EXPECT_EQ(read.ileProb, written.ileProb);
    EXPECT_EQ(read.ilePowt, written.ilePowt);
    // The sizes are asserted before the loop because the loop indexes both vectors by the same n.
    ASSERT_EQ(read.odczyty.size(), static_cast<std::size_t>(written.ileProb));
    ASSERT_EQ(read.wyniki.size(), static_cast<std::size_t>(written.ileProb));
    for (std::size_t n = 0; n < read.odczyty.size(); ++n) {
        ASSERT_EQ(read.odczyty[n].size(), static_cast<std::size_t>(written.ilePowt)) << n;
        for (std::size_t k = 0; k < read.odczyty[n].size(); ++k) {
            // A written row may be shorter than ilePowt: with two readings and ilePowt 3, the read
            // row must still have three cells, the last of them empty.
            const std::optional<double> expected =
                k < written.odczyty[n].size() ? written.odczyty[n][k] : kPusta;
            ExpectSameValue(read.odczyty[n][k], expected,
                            "sample " + std::to_string(n) + " reading " + std::to_string(k));
        }
        const std::string sample = "sample " + std::to_string(n);
        ExpectSameValue(read.wyniki[n].x, written.wyniki[n].x, sample + " x");
        ExpectSameValue(read.wyniki[n].U, written.wyniki[n].U, sample + " U");
        ExpectSameValue(read.wyniki[n].u, written.wyniki[n].u, sample + " u");
    }
}

} // namespace

TEST_F(ObliczeniaStore, SetSurvivesWriteAndRead) {
    const TObliczenia written = zestaw();
    const Result<int> id = ZapiszObliczenia(*db, written);
    ASSERT_TRUE(id) << id.error().toStdString();
    EXPECT_GT(*id, 0);
    const Result<TObliczenia> read = OdczytajObliczenia(*db, *id);
    ASSERT_TRUE(read) << read.error().toStdString();
    EXPECT_EQ(read->id, *id);
    ExpectSame(*read, written);
    // No result of 0 stands for the failed inverse, no zero for the empty cell.
    EXPECT_EQ(count(QStringLiteral("N = 2 AND TYP > 0")), 0);
    // Sample 3 has three cells, one of them empty, so only two rows are expected. N counts samples
    // from 1.
    EXPECT_EQ(count(QStringLiteral("N = 3 AND TYP = 0")), 2);
    // Eight filled readings (3 + 3 + 2) and six results (3 + 0 + 3) make 14 rows; empty values get
    // no row.
    EXPECT_EQ(count(QStringLiteral("ID_BAD = 7")), 14);
}

TEST_F(ObliczeniaStore, EditingReplacesTheValuesAndDropsWhatTheSetNoLongerHas) {
    TObliczenia o = zestaw();
    const Result<int> id = ZapiszObliczenia(*db, o);
    ASSERT_TRUE(id);
    // With the id set, the next write replaces the stored set instead of adding another.
    o.id = *id;
    o.wzor = kWielomian2st;
    o.ileProb = 2;
    o.ilePowt = 2;
    // The set shrinks from 3 by 3 to 2 by 2, and the first reading of sample 2, formerly 1.5,
    // becomes empty. That old row lies inside the new size, so only the comparison after reading
    // would catch it, not the row counts.
    o.odczyty = {{0.5, 0.75}, {kPusta, 2.5}};
    o.wyniki = {{3.5, std::nullopt, std::nullopt}, {4.25, std::nullopt, std::nullopt}};
    o.napis = QStringLiteral("poprawione");
    const Result<int> again = ZapiszObliczenia(*db, o);
    ASSERT_TRUE(again) << again.error().toStdString();
    EXPECT_EQ(*again, *id);
    const Result<TObliczenia> read = OdczytajObliczenia(*db, *id);
    ASSERT_TRUE(read);
    ExpectSame(*read, o);
    // The new results have only x, stored as TYP 1, so the earlier U and u rows must be gone.
    EXPECT_EQ(count(QStringLiteral("TYP >= 2")), 0);
    EXPECT_EQ(count(QStringLiteral("N > 2 OR POWT > 2")), 0);
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM OBLICZX")), 1);
}

TEST_F(ObliczeniaStore, OlderSetWithoutStandardUncertaintyReadsWithoutIt) {
    // The rows are inserted directly, because a set written by the store with its u values would
    // not show how their absence is read.
    exec(QStringLiteral("INSERT INTO OBLICZX (ID, ID_BAD, WZOR, ILE_PROB, ILE_POWT) "
                        "VALUES (40, 7, 1, 1, 2)"));
    // TYP 0 is a reading, numbered by POWT from 1; TYP 1 and 2 are x and U of the sample, with
    // POWT 0. There is no row for u.
    for (const char* row : {"(7, 40, 0, 1, 1, 0.5)", "(7, 40, 0, 1, 2, 0.7)",
                            "(7, 40, 1, 1, 0, 3.25)", "(7, 40, 2, 1, 0, 0.125)"}) {
        exec(QStringLiteral("INSERT INTO OBLICZ1 (ID_BAD, ID_OBL, TYP, N, POWT, ODCZYT) VALUES ") +
             QString::fromLatin1(row));
    }
    const Result<TObliczenia> read = OdczytajObliczenia(*db, 40);
    ASSERT_TRUE(read) << read.error().toStdString();
    ASSERT_EQ(read->odczyty.size(), 1U);
    // 0.7 has no exact binary form and needs the tolerant comparison; 0.5, 3.25 and 0.125 are
    // exact, so plain equality does for them.
    ExpectSameValue(read->odczyty[0].at(1), 0.7, "reading 2");
    EXPECT_EQ(read->odczyty[0].at(0), 0.5);
    EXPECT_EQ(read->wyniki[0].x, 3.25);
    EXPECT_EQ(read->wyniki[0].U, 0.125);
    EXPECT_FALSE(read->wyniki[0].u.has_value());
}

TEST_F(ObliczeniaStore, ListHoldsTheCurvesSetsNewestFirst) {
    // The older set is written first, so the expected order is the reverse of the order of
    // writing. The id stays unset, so each write adds a new set.
    TObliczenia o = zestaw();
    o.data = QDate(2025, 1, 2);
    ASSERT_TRUE(ZapiszObliczenia(*db, o));
    o.data = QDate(2026, 5, 6);
    ASSERT_TRUE(ZapiszObliczenia(*db, o));
    // A newer set of another curve must stay out of the list; without the filter the size would be
    // 3.
    o.idBad = 8;
    ASSERT_TRUE(ZapiszObliczenia(*db, o));
    const auto lista = ListaObliczen(*db, kKrzywa);
    ASSERT_TRUE(lista) << lista.error().toStdString();
    ASSERT_EQ(lista->size(), 2U);
    EXPECT_EQ(lista->at(0).data, QDate(2026, 5, 6));
    EXPECT_EQ(lista->at(1).data, QDate(2025, 1, 2));
    EXPECT_EQ(lista->at(0).osoba, o.osoba);
}

TEST_F(ObliczeniaStore, DeletingASetOrItsStudyRemovesItsValues) {
    const Result<int> first = ZapiszObliczenia(*db, zestaw());
    // Two equal sets under one study show that deleting by set id leaves the neighbour's 14 rows
    // alone.
    const Result<int> second = ZapiszObliczenia(*db, zestaw());
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(UsunObliczenia(*db, *first));
    EXPECT_EQ(count(QStringLiteral("ID_OBL = %1").arg(*first)), 0);
    EXPECT_EQ(count(QStringLiteral("ID_OBL = %1").arg(*second)), 14);
    // Reading a deleted set gives a failed result, not an empty set.
    EXPECT_FALSE(OdczytajObliczenia(*db, *first));

    ASSERT_TRUE(UsunBadanie(*db, kKrzywa));
    EXPECT_EQ(count(QStringLiteral("ID_BAD = 7")), 0);
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM OBLICZX")), 0);
}

TEST_F(ObliczeniaStore, FailedWriteStoresNothing) {
    TObliczenia o = zestaw();
    o.napis = QString(300, QLatin1Char('x')); // longer than NAPIS takes
    const Result<int> id = ZapiszObliczenia(*db, o);
    EXPECT_FALSE(id);
    EXPECT_FALSE(id.error().isEmpty());
    // Both tables are checked, since a heading without values or values without a heading would be
    // a half-written set.
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM OBLICZX")), 0);
    EXPECT_EQ(count(QStringLiteral("1 = 1")), 0);
}

TEST_F(ObliczeniaStore, ValuesTooLargeForTheTableAreRefusedBeforeAnythingIsWritten) {
    const Result<int> stored = ZapiszObliczenia(*db, zestaw());
    ASSERT_TRUE(stored);
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        bool asResult;     // the value is the sample's X, else its first reading
        const char* named; // empty when the value is stored
    } cases[] = {{99999999.5, false, ""},      {-99999999.5, true, ""},
                 {1e8, false, "100000000"},    {-1e8, true, "-100000000"},
                 {1.5e9, false, "1500000000"}, {inf, true, "nieokreślonej"}};
    for (const auto& c : cases) {
        // Each case starts from a new copy, so the value of the case before does not carry over.
        TObliczenia edited = zestaw();
        edited.id = *stored;
        (c.asResult ? edited.wyniki[0].x : edited.odczyty[0][0]) = c.value;
        const Result<int> id = ZapiszObliczenia(*db, edited);
        const Result<TObliczenia> read = OdczytajObliczenia(*db, *stored);
        ASSERT_TRUE(read);
        if (*c.named == '\0') {
            ASSERT_TRUE(id) << c.value << ": " << id.error().toStdString();
            ExpectSame(*read, edited);
            continue;
        }
        ASSERT_FALSE(id) << c.value;
        // The message must give the number in full digits, 100000000 and not 1e+08, and count
        // samples from 1, so index 0 is "próba 1".
        EXPECT_TRUE(id.error().startsWith(QStringLiteral("Wartości %1 (próba 1) nie można zapisać")
                                              .arg(QString::fromUtf8(c.named))))
            << id.error().toStdString();
        // The set stays as the second case stored it, and no new set appears.
        TObliczenia last = zestaw();
        last.wyniki[0].x = -99999999.5;
        ExpectSame(*read, last);
        EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM OBLICZX")), 1);
    }
}
