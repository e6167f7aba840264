/*
 * Writes study records to a temporary Firebird database, reads them back and compares them, for
 * seven study types and for the ways a write can fail or be refused. A typical test makes a
 * TLomira with study(), fills it with sample values, stores it with Zapis_bad and reads it into a
 * second record, so that values left in the first cannot hide a loss. Raw SQL through column() and
 * exec() inspects or alters rows behind the records' backs. The fixture owns the connection,
 * environment and person list the records share; a derived fixture adds a second connection to
 * play another workstation.
 */
#include "ScriptedPrompt.h"
#include "StudySamples.h"
#include "TempDatabase.h"
#include "db/DatabaseError.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/ShewhartOptionsText.h"
#include "db/study/StudyValues.h"
#include "db/study/TLomira.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::day;
using lomira::test::expectSameScale;
using lomira::test::expectSameStudy;
using lomira::test::fill;
using lomira::test::firstInteger;
using lomira::test::kPolish;
using lomira::test::ScriptedPrompt;
using lomira::test::TempDatabase;

namespace {

// Sets just the ids; the other fields of a person stay at their defaults, since these tests pick
// persons by id alone.
TListaOsob personsList(const std::vector<int>& ids) {
    std::vector<TDaneOsoby> persons;
    for (int id : ids) {
        TDaneOsoby person;
        person.id = id;
        persons.push_back(person);
    }
    TListaOsob lista;
    lista.setPersons(persons);
    return lista;
}

// gtest builds a new fixture object for each test, so ids such as 50 can be used again in
// different tests.
class StudyStorage : public ::testing::Test {
protected:
    // Puts in the rows a study refers to: substance 3, its method 4 and persons 1 and 2. Cards
    // filled by hand in the tests use the same ids, and the person ids match those of the
    // in-memory list below.
    void SetUp() override {
        db = database.connect(prompt);
        WriteTransaction write(*db);
        for (const char* sql : {"INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (3, 'Azotany')",
                                "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (4, 3, 'UV')",
                                "INSERT INTO OSOBY (ID, NAZWISKO) VALUES (1, 'Kowalska')",
                                "INSERT INTO OSOBY (ID, NAZWISKO) VALUES (2, 'Nowak')"})
            db->execute(SqlStatement(QString::fromUtf8(sql)));
        // Later reads run in other transactions, and in SharedStudy on another connection, so the
        // rows have to be committed to be seen there.
        write.commit();
    }

    // Gives a fresh record on the same connection. Records made here share env, persons and
    // repeatedCardAbsoluteR with the test, so a change to one of these fields reaches records that
    // already exist.
    std::unique_ptr<TLomira> study() {
        return std::make_unique<TLomira>(env, *db, persons, repeatedCardAbsoluteR);
    }

    // Returns the first column of the first row; the SQL must name its parameter :ID. An absent
    // row gives the text "<no row>", which keeps it apart from a row whose column is NULL.
    QVariant column(const QString& sql, int id) {
        QSqlQuery query = db->select(SqlStatement(sql).bind(QStringLiteral("ID"), id));
        return query.next() ? query.value(0) : QVariant(QStringLiteral("<no row>"));
    }

    // Commits a statement of its own, so that a test can change a stored row, or add a trigger,
    // without going through a study record.
    void exec(const QString& sql) {
        WriteTransaction write(*db);
        db->execute(SqlStatement(sql));
        write.commit();
    }

    // Members are destroyed in reverse order, so db goes before the prompt it was connected with
    // and before the temporary database under it.
    TempDatabase database;
    ScriptedPrompt prompt;
    std::unique_ptr<TDataM> db;
    // Records see this object itself: a card computation reads biezacyZakres through the card, and
    // a test can set it here beforehand.
    StudyEnvironment env;
    // A write stores this flag with the study and a read overwrites it, so after Odczyt_bad it
    // holds the value of the study read last.
    bool repeatedCardAbsoluteR = true;
    // Must be declared before persons, which is constructed from it. Changing this list in a test
    // also changes what the records find through persons.
    TListaOsob lista = personsList({1, 2});
    ListaOsobPersons persons{lista};
};

} // namespace

// Runs the round trip once per study type, with a new database fixture for each.
class StudyRoundTrip : public StudyStorage, public ::testing::WithParamInterface<Ttyp_danych> {};

TEST_P(StudyRoundTrip, EveryStoredFieldSurvivesWriteAndRead) {
    // Two earlier cards to compare with.
    for (int previous : {10, 11}) {
        auto card = study();
        card->typ_danych = cShewhart;
        card->id_substan = 3;
        card->id_metody = 4;
        card->id_osoby = 1;
        card->symbol = QStringLiteral("poprz. %1").arg(previous);
        ASSERT_TRUE(card->Zapis_bad(previous));
    }
    auto written = study();
    fill(*written, GetParam());
    written->ile_porown_kart = 2;
    written->Dodatkowe(1).id = 10;
    written->Dodatkowe(2).id = 11;
    // Stored as false, then turned to true before the read, so that the false expected below can
    // only have come from the database.
    repeatedCardAbsoluteR = false;
    ASSERT_TRUE(written->Zapis_bad(42));
    // Zapis_skali takes no study id, so it has to follow Zapis_bad, which gives the record its id
    // 42.
    written->Zapis_skali(sPodstawowa);
    EXPECT_EQ(written->id, 42);

    repeatedCardAbsoluteR = true;
    auto read = study();
    ASSERT_TRUE(read->Odczyt_bad(42));
    expectSameStudy(*written, *read);
    EXPECT_FALSE(repeatedCardAbsoluteR);
    // The test gave the comparison entries just their ids. The symbol must therefore have been
    // looked up by the read in the row of study 11.
    EXPECT_EQ(read->Dodatkowe(2).symbol, QStringLiteral("poprz. 11"));
    // Other types compare the first scale pair here; which of them keep a second one is checked in
    // ScaleWriteKeepsTheSecondRecordOfTheTypesThatChartIt.
    const int zakresy = GetParam() == cKartaZakresu ? 2 : 1;
    for (int z = 0; z < zakresy; ++z) {
        expectSameScale(written->Skala.at(z).x, read->Skala.at(z).x);
        expectSameScale(written->Skala.at(z).y, read->Skala.at(z).y);
    }
    // Blob text is kept in the file's one-byte code page, not as UTF-8 bytes.
    EXPECT_EQ(
        column(QStringLiteral("SELECT OCTET_LENGTH(APARATURA) FROM BADANIA WHERE ID = :ID"), 42)
            .toInt(),
        written->nr_przyrz.size());

    // A second write of the read study changes nothing.
    ASSERT_TRUE(read->Zapis_bad(42));
    // Read into a third record and compared with the first, so a field that a read-then-write
    // cycle drops shows up even if the first read looked right.
    auto again = study();
    ASSERT_TRUE(again->Odczyt_bad(42));
    expectSameStudy(*written, *again);
}

// A new study type has to be added to this list to be covered. The case name is built from the
// type's number because gtest allows only letters, digits and underscores in it.
INSTANTIATE_TEST_SUITE_P(AllTypes, StudyRoundTrip,
                         ::testing::Values(cLomira, cShewhart, cCusum, cKartaProbSlepych,
                                           cKartaZakresu, cKartaProbPowtorz, cKartaOdzysku),
                         [](const auto& type) { return "Type" + std::to_string(type.param); });

// Going from 8 points to 5 removes point rows 6 to 8, while the reading rows stay at 8 * 3 = 24.
// The number of points read back must therefore follow the point rows and not the readings, which
// would still suggest 8.
TEST_F(StudyStorage, FewerPointsDeleteTheLastPointsButKeepTheirReadings) {
    auto s = study();
    fill(*s, cLomira);
    s->Setile(8);
    ASSERT_TRUE(s->Zapis_bad(7));
    s->Setile(5);
    ASSERT_TRUE(s->Zapis_bad(7));
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM OZNACZENIA WHERE ID_BAD = :ID"), 7), 5);
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM POWTORZENIA WHERE ID_BAD = :ID"), 7),
              8 * 3);
    auto read = study();
    ASSERT_TRUE(read->Odczyt_bad(7));
    EXPECT_EQ(read->ile(), 5);
    // Point 5 is the last one kept and reading 3 its last reading, so an error of one in either
    // count would show here.
    EXPECT_EQ(read->Punkt(5).odczyty.at(3), s->Punkt(5).odczyty.at(3));
}

// Two rules meet in one write. Normative values are brought into 1e-8 to 1e8, whereas points go in
// unchanged, which is why the values read back are compared for exact equality.
TEST_F(StudyStorage, NormativeValuesAreClampedButMeasuredValuesKeptWhateverTheirSize) {
    auto s = study();
    fill(*s, cShewhart);
    // A normative deviation of 0 becomes 1e-8 and a normative mean of 2e9 becomes 1e8. The
    // record's own odchyl of 1e8 is not clamped: its column SD is expected to hold 0.
    s->WartNorm.odchyl1 = 0;
    s->WartNorm.srednia1 = 2e9;
    s->odchyl = 1e8;
    // These lie far beyond the 1e8 limit of the normative values, with both signs and on both
    // axes, so a clamp applied to points by mistake would change them.
    s->Punkt(1).wart_x = 1e10;
    s->Punkt(2).wart_y = -2e10;
    s->Punkt(3).wart_x = 3.5e15;
    s->Punkt(4).wart_y = 9.99e9;
    ASSERT_TRUE(s->Zapis_bad(8));
    EXPECT_EQ(column(QStringLiteral("SELECT NORM_SD1 FROM BADANIA WHERE ID = :ID"), 8), 1e-8);
    EXPECT_EQ(column(QStringLiteral("SELECT NORM_SR1 FROM BADANIA WHERE ID = :ID"), 8), 1e8);
    EXPECT_EQ(column(QStringLiteral("SELECT SD FROM BADANIA WHERE ID = :ID"), 8), 0.0);
    auto read = study();
    ASSERT_TRUE(read->Odczyt_bad(8));
    EXPECT_EQ(read->WartNorm.odchyl1, 1e-8);
    EXPECT_EQ(read->WartNorm.srednia1, 1e8);
    EXPECT_EQ(read->Punkt(1).wart_x, 1e10);
    EXPECT_EQ(read->Punkt(2).wart_y, -2e10);
    EXPECT_EQ(read->Punkt(3).wart_x, 3.5e15);
    EXPECT_EQ(read->Punkt(4).wart_y, 9.99e9);
}

// Marks point 3 of the card as rejected and the others as accepted, then expects the point flag
// and the whole array of reading flags to return as they were.
TEST_F(StudyStorage, TheRejectedFlagOfAMeanCardsSingleReadingSurvivesWriteAndRead) {
    auto s = study();
    fill(*s, cShewhart);
    // A card of single readings carries the flag on the point and on its one reading alike.
    for (int k = 1; k <= s->ile(); ++k) {
        T1Pomiar& p = s->Punkt(k);
        p.odrzucic = k == 3;
        // The array is compared whole after the read, so flags that fill may have left on other
        // readings are cleared first. Readings count from 1, as points do.
        p.odrzuc_odczyt.fill(false);
        p.odrzuc_odczyt.at(1) = p.odrzucic;
    }
    ASSERT_TRUE(s->Zapis_bad(14));
    auto read = study();
    ASSERT_TRUE(read->Odczyt_bad(14));
    for (int k = 1; k <= s->ile(); ++k) {
        EXPECT_EQ(read->Punkt(k).odrzucic, k == 3) << "point " << k;
        EXPECT_EQ(read->Punkt(k).odrzuc_odczyt, s->Punkt(k).odrzuc_odczyt) << "point " << k;
    }
}

// With a count of 0 but a first comparison id of 17, the record counts one comparison both after
// the write and after the read. The column itself still holds 0, so a reader cannot rely on
// ILE_POR_KART alone and has to look at ID_POR1 too. No study 17 exists here, and neither the
// write nor the read fails because of that.
TEST_F(StudyStorage, ALoneFirstComparisonStudyCountsAsOne) {
    auto s = study();
    fill(*s, cShewhart);
    s->ile_porown_kart = 0;
    s->Dodatkowe(1).id = 17;
    ASSERT_TRUE(s->Zapis_bad(9));
    EXPECT_EQ(s->ile_porown_kart, 1);
    EXPECT_EQ(column(QStringLiteral("SELECT ILE_POR_KART FROM BADANIA WHERE ID = :ID"), 9), 0);
    EXPECT_EQ(column(QStringLiteral("SELECT ID_POR1 FROM BADANIA WHERE ID = :ID"), 9), 17);
    auto read = study();
    ASSERT_TRUE(read->Odczyt_bad(9));
    EXPECT_EQ(read->ile_porown_kart, 1);
    EXPECT_EQ(read->Dodatkowe(1).id, 17);
}

// Spoils the stored counts by SQL and expects the read to bring them into range. For the curve, 25
// repeats become 1 and 9 comparisons become kMaxPorownan; for the analytical-range card, 1 repeat
// becomes 2.
TEST_F(StudyStorage, StoredCountsOutsideTheirRangeReadAsTheProgramNeedsThem) {
    auto curve = study();
    fill(*curve, cLomira);
    ASSERT_TRUE(curve->Zapis_bad(11));
    auto range = study();
    fill(*range, cKartaZakresu);
    ASSERT_TRUE(range->Zapis_bad(12));
    exec(QStringLiteral("UPDATE BADANIA SET ILE_POWT = 25, ILE_POR_KART = 9 WHERE ID = 11"));
    exec(QStringLiteral("UPDATE BADANIA SET ILE_POWT = 1 WHERE ID = 12"));
    auto read = study();
    ASSERT_TRUE(read->Odczyt_bad(11));
    EXPECT_EQ(read->ilepowt(), 1);
    EXPECT_EQ(read->ile_porown_kart, kMaxPorownan);
    ASSERT_TRUE(read->Odczyt_bad(12));
    EXPECT_EQ(read->ilepowt(), 2);
    // The second reading is still there although the column claimed one repeat: the corrected
    // count, not the stored one, decides what is available.
    EXPECT_EQ(read->Punkt(2).odczyty.at(2), range->Punkt(2).odczyty.at(2));
}

// The concentration is worked out at reading time as (absorbance - a) / B_DO_KPS. Point 3 has
// absorbance 3.3, so a = 0.5 and a slope of 4 give (3.3 - 0.5) / 4 = 0.7. With TYP_KPS 0 no
// conversion takes place and the value is the absorbance itself, 3.3.
TEST_F(StudyStorage, BlankCardConcentrationsFollowFromTheStoredAbsorbances) {
    auto s = study();
    fill(*s, cKartaProbSlepych);
    ASSERT_TRUE(s->Zapis_bad(13));
    exec(QStringLiteral("UPDATE BADANIA SET a = 0.5, B_DO_KPS = 4 WHERE ID = 13"));
    auto read = study();
    ASSERT_TRUE(read->Odczyt_bad(13));
    EXPECT_DOUBLE_EQ(read->Punkt(3).wart_x, (3.3 - 0.5) / 4);
    exec(QStringLiteral("UPDATE BADANIA SET TYP_KPS = 0 WHERE ID = 13"));
    ASSERT_TRUE(read->Odczyt_bad(13));
    EXPECT_DOUBLE_EQ(read->Punkt(3).wart_x, 3.3);
}

// A stored T or N stands whatever the title says. With NULL or a foreign letter the title decides:
// an empty, blank or NULL title means automatic, a title with text means the user's own.
TEST_F(StudyStorage, AutomaticTitleFlagsAreRepairedWhenMissing) {
    struct Case {
        const char* name;
        const char* flag; // SQL literal
        const char* title;
        bool automatic;
    };
    const Case cases[] = {{"null flag, no title", "NULL", "''", true},
                          {"null flag, blank title", "NULL", "'   '", true},
                          {"null flag, own title", "NULL", "'Odchylenie'", false},
                          {"foreign flag, no title", "'X'", "NULL", true},
                          {"stored N, no title", "'N'", "''", false},
                          {"stored T, own title", "'T'", "'Odchylenie'", true}};
    auto s = study();
    fill(*s, cLomira);
    ASSERT_TRUE(s->Zapis_bad(14));
    for (const Case& c : cases) {
        // The values are spliced into the SQL instead of bound, so that NULL arrives as the
        // keyword; the text values in the table carry their own quotes.
        exec(QStringLiteral("UPDATE BADANIA SET TYTUL_OSI_Y2_AUTOM = %1, TYTUL_OSI_Y2 = %2 "
                            "WHERE ID = 14")
                 .arg(QString::fromUtf8(c.flag), QString::fromUtf8(c.title)));
        auto read = study();
        ASSERT_TRUE(read->Odczyt_bad(14));
        EXPECT_EQ(read->tytul_osi_Y_autom2, c.automatic) << c.name;
    }
}

// The number of digits kept depends on the value: 12.3456 keeps four as 12.35, while 4.56789 keeps
// three as 4.57. Digits before the decimal point are not dropped, so 150000.6 becomes 150001 and
// not 150000. The pair 3.16 and 3.17 lies on either side of the square root of 10, about 3.162.
// Sign and zero are kept.
TEST(StudyValues, CardSummaryKeepsThreeSignificantDigits) {
    struct Case {
        double value;
        double stored;
    };
    const Case cases[] = {{12.3456, 12.35}, {0.0123456, 0.01235}, {-12.3456, -12.35}, {0, 0},
                          {42, 42},         {150000.6, 150001},   {99999.5, 100000},  {3.16, 3.16},
                          {3.17, 3.17},     {4.56789, 4.57},      {1234.567, 1235},   {0.5, 0.5}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundTo3Significant(c.value), c.stored) << c.value;
}

// Saving a card computes it for both ranges, whichever is on screen. The lower range goes to
// SREDNIA and ODCHYL, the upper one to the columns ending in _G, each rounded as the StudyValues
// test shows.
TEST_F(StudyStorage, CardSummaryColumnsHoldTheRoundedCardResults) {
    // Whichever range the program shows, the plain columns hold the lower one.
    for (const TZakresy shown : {zDolny, zGorny}) {
        SCOPED_TRACE(static_cast<int>(shown));
        // The record of the second round has not read the first round's row, and a write over it
        // would be refused, so each round takes its own id.
        const int id = shown == zDolny ? 15 : 17;
        auto s = study();
        fill(*s, cKartaZakresu);
        env.biezacyZakres = shown;
        // The result depends on the range set in the environment at the moment of the call, so the
        // stored columns reveal which range each was computed for. The upper deviation of 2e8 is
        // too large for its column's rule and is expected as 0.
        s->setObliczenieKarty([](TLomiraV& card) {
            const bool gorny = card.Srodowisko().biezacyZakres == zGorny;
            card.srednia = gorny ? 0.0123456 : 12.3456;
            card.odchyl = gorny ? 2e8 : 1.5;
            return true;
        });
        ASSERT_TRUE(s->Zapis_bad(id));
        QSqlQuery row = db->select(
            SqlStatement(QStringLiteral("SELECT SREDNIA, ODCHYL, SREDNIA_G, ODCHYL_G, DT_ZAPISU, "
                                        "DATA_WPROW FROM BADANIA WHERE ID = :ID"))
                .bind(QStringLiteral("ID"), id));
        ASSERT_TRUE(row.next());
        EXPECT_DOUBLE_EQ(row.value(0).toDouble(), 12.35);
        EXPECT_DOUBLE_EQ(row.value(1).toDouble(), 1.5);
        EXPECT_DOUBLE_EQ(row.value(2).toDouble(), 0.01235);
        EXPECT_DOUBLE_EQ(row.value(3).toDouble(), 0.0);
        // The stamp counts units of 8.64 s, so a tolerance of 600 is about 86 minutes.
        EXPECT_NEAR(row.value(4).toInt(), writeStamp(QDateTime::currentDateTime()), 600);
        EXPECT_EQ(row.value(5).toDate(), QDate::currentDate());
        // The write has to switch the environment to the other range for the second computation;
        // it must put the shown range back, or the screen would change on saving.
        EXPECT_EQ(env.biezacyZakres, shown);
    }

    // Without a card computation, and for a curve, the summary is 0.
    auto curve = study();
    fill(*curve, cLomira);
    // The callback would give 5, so the 0 expected in the column shows that its result is not
    // stored for a curve.
    curve->setObliczenieKarty([](TLomiraV& card) {
        card.srednia = 5;
        return true;
    });
    ASSERT_TRUE(curve->Zapis_bad(16));
    EXPECT_EQ(column(QStringLiteral("SELECT SREDNIA FROM BADANIA WHERE ID = :ID"), 16), 0.0);
}

// The trigger makes one reading fail in the middle of a larger change. New symbol, point count and
// point values must all be undone with it, and the statement that failed must end up in a file
// beside the database.
TEST_F(StudyStorage, AFailedWriteKeepsThePreviousVersionAndLeavesTheStatement) {
    auto s = study();
    fill(*s, cLomira);
    ASSERT_TRUE(s->Zapis_bad(20));
    exec(QStringLiteral("CREATE EXCEPTION E_TEST 'Odczyt odrzucony przez test'"));
    exec(QStringLiteral("CREATE TRIGGER T_TEST FOR POWTORZENIA BEFORE INSERT OR UPDATE AS "
                        "BEGIN IF (NEW.ODCZYT = 666) THEN EXCEPTION E_TEST; END"));

    // Reading comes first even though fill then replaces the contents: a record that has not read
    // the row would be turned down before it reached the trigger.
    auto changed = study();
    ASSERT_TRUE(changed->Odczyt_bad(20));
    fill(*changed, cLomira);
    changed->symbol = QStringLiteral("nowa wersja");
    changed->Setile(6);
    changed->Punkt(3).wart_x = 123;
    // The value 666 is what the trigger rejects. It sits on point 4 of 6, so the refusal is not at
    // the first reading.
    changed->Punkt(4).odczyty.at(2) = 666;
    EXPECT_THROW(changed->Zapis_bad(20), DatabaseError);
    // A transaction left open after the exception would get in the way of the next write on this
    // connection.
    EXPECT_FALSE(db->inTransaction());

    auto read = study();
    ASSERT_TRUE(read->Odczyt_bad(20));
    expectSameStudy(*s, *read);
    QFile dump(QDir(database.folder()).filePath(QStringLiteral("blad_zapisu.sql")));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(dump.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("POWTORZENIA"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("666"))) << text.toStdString();
}

// The sum sign has no place in the database's one-byte code page. The write must throw instead of
// storing a substitute character, and the message must quote the text so that the user can find
// it. The changed wart_y of point 1 has to be undone too.
TEST_F(StudyStorage, TextOutsideTheCodePageFailsTheWholeWrite) {
    auto s = study();
    fill(*s, cKartaProbPowtorz);
    ASSERT_TRUE(s->Zapis_bad(21));
    auto changed = study();
    ASSERT_TRUE(changed->Odczyt_bad(21));
    fill(*changed, cKartaProbPowtorz);
    changed->Punkt(1).wart_y = 77;
    changed->Punkt(4).nr_proby = QStringLiteral("próba ∑");
    try {
        changed->Zapis_bad(21);
        ADD_FAILURE() << "the write went through";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("próba ∑")));
    }
    auto read = study();
    ASSERT_TRUE(read->Odczyt_bad(21));
    expectSameStudy(*s, *read);
}

// Person 99 is not in the list of 1 and 2. The write falls back to the first entry and corrects
// the record as well as the row, so the two agree afterwards.
TEST_F(StudyStorage, AnUnknownPersonIsReplacedByTheFirstOne) {
    auto s = study();
    fill(*s, cLomira);
    s->id_osoby = 99;
    ASSERT_TRUE(s->Zapis_bad(22));
    EXPECT_EQ(s->id_osoby, 1);
    EXPECT_EQ(column(QStringLiteral("SELECT ID_OSOBY FROM BADANIA WHERE ID = :ID"), 22), 1);
}

// These refusals come back as a Status with a text for the user, not as an exception. The record
// keeps id 0, and no row appears in either table.
TEST_F(StudyStorage, AStudyLackingWhatItsRowNeedsIsRefusedBeforeAnyWrite) {
    struct Case {
        const char* name;
        // Also receives the person list, because the last case needs it empty: with even one
        // person in it, the unknown id 99 would be replaced by the first one.
        std::function<void(TLomira&, TListaOsob&)> spoil;
        int id;
        const char* refusal;
    };
    const Case cases[] = {
        {"no substance", [](TLomira& s, TListaOsob&) { s.id_substan = 0; }, 23,
         "Nie wybrano substancji"},
        {"no method", [](TLomira& s, TListaOsob&) { s.id_metody = 0; }, 23, "Nie wybrano metody"},
        {"no id", [](TLomira&, TListaOsob&) {}, 0,
         "Badanie nie otrzymało identyfikatora w bazie danych; nic nie zapisano."},
        {"no person",
         [](TLomira& s, TListaOsob& people) {
             people.setPersons({});
             s.id_osoby = 99;
         },
         23, "Nie określono osoby lub lista osób jest pusta"},
    };
    for (const Case& c : cases) {
        // Puts the persons back for each case, so that the cases do not depend on their order.
        lista = personsList({1, 2});
        auto s = study();
        fill(*s, cLomira);
        c.spoil(*s, lista);
        const Status written = s->Zapis_bad(c.id);
        EXPECT_EQ(written.error(), QString::fromUtf8(c.refusal)) << c.name;
        EXPECT_EQ(s->id, 0) << c.name;
    }
    // Lower layers tell nobody: the command that stores the study does.
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM BADANIA")), 0);
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM OZNACZENIA")), 0);
}

// A failed read returns false and clears what the record held, here a filled recovery study. It
// does keep the id asked for, 404, and the type falls back to cLomira, so a caller has to check
// the result and not the id.
TEST_F(StudyStorage, ReadingAMissingStudyLeavesAClearedRecord) {
    auto s = study();
    fill(*s, cKartaOdzysku);
    EXPECT_FALSE(s->Odczyt_bad(404));
    EXPECT_EQ(s->id, 404);
    EXPECT_EQ(s->ile(), 0);
    EXPECT_EQ(s->typ_danych, cLomira);
    EXPECT_TRUE(s->symbol.isEmpty());
    EXPECT_FALSE(s->Odczyt_info(404));
}

TEST_F(StudyStorage, ACardMadeAfterACurveWasOpenStoresNoneOfTheCurvesResults) {
    auto s = study();
    fill(*s, cLomira);
    ASSERT_TRUE(s->Obliczenie_krzywej(kLiniowa));
    // Guards the test itself: if the curve had given zeros, the zeros expected in the card's row
    // would prove nothing.
    ASSERT_NE(s->BX, 0.0);
    ASSERT_NE(s->R, 0.0);
    // What a repeated-samples or blank card computed stays behind as well.
    s->Rproc = 4.5;
    s->Rbezwzgl = 0.75;
    s->a_do_KPS = 0.1;
    s->jak_KPS = jStezzAbsorb;

    // The same record is used again, as when a user starts a card after a curve. Besides the type,
    // just the substance, method and person are set, which a write insists on.
    s->Clear();
    s->typ_danych = cShewhart;
    s->id_substan = 3;
    s->id_metody = 4;
    s->id_osoby = 1;
    ASSERT_TRUE(s->Zapis_bad(50));
    QSqlQuery row =
        db->select(SqlStatement(QStringLiteral("SELECT A, B, C, R, SD, R_PROC, R_BEZWGL, TYP_KPS "
                                               "FROM BADANIA WHERE ID = :ID"))
                       .bind(QStringLiteral("ID"), 50));
    ASSERT_TRUE(row.next());
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(row.value(c).toDouble(), 0.0) << "column " << c;

    auto read = study();
    ASSERT_TRUE(read->Odczyt_bad(50));
    EXPECT_EQ(read->Rproc, 0.0);
    EXPECT_EQ(read->a_do_KPS, 0.0);
}

// The second scale record is written where a chart keeps its scale there: the upper range of
// an analytical-range card, the range chart of a repeated-samples card, the regression of a
// recovery study; a mean card has no second chart.
TEST_F(StudyStorage, ScaleWriteKeepsTheSecondRecordOfTheTypesThatChartIt) {
    for (const auto& [typ, kept] :
         {std::pair{cKartaZakresu, true}, std::pair{cKartaProbPowtorz, true},
          std::pair{cKartaOdzysku, true}, std::pair{cShewhart, false}}) {
        // The loop shares one database, so adding the type to 80 gives each study a row of its
        // own.
        const int id = 80 + static_cast<int>(typ);
        auto s = study();
        fill(*s, typ);
        ASSERT_TRUE(s->Zapis_bad(id));
        // Changed after Zapis_bad, so the values read back can only have been stored by
        // Zapis_skali. For the mean card the second record must come back with its defaults, a
        // Stop of 0 and AutMax on.
        s->Skala[0].x.Stop = 12;
        s->Skala[1].y.Stop = 77;
        s->Skala[1].y.AutMax = false;
        s->Zapis_skali(sPodstawowa);
        auto read = study();
        ASSERT_TRUE(read->Odczyt_bad(id));
        EXPECT_EQ(read->Skala[0].x.Stop, 12.0) << int(typ);
        EXPECT_EQ(read->Skala[1].y.Stop, kept ? 77.0 : 0.0) << int(typ);
        EXPECT_EQ(read->Skala[1].y.AutMax, !kept) << int(typ);
    }
}

// Zapis_opcji_wykresu stores the switch and the options and leaves the rest of the row alone, so
// the symbol changed in memory must not reach the database. The second half turns the switch off
// again, to show that false is stored too.
TEST_F(StudyStorage, OwnChartOptionsWriteChangesOnlyThem) {
    auto s = study();
    fill(*s, cShewhart);
    ASSERT_TRUE(s->Zapis_bad(90));
    s->nietypowe_opcje_shewh = true;
    s->Wewn_Opcje_wykr_shewh.daty_na_osi_x = true;
    s->Wewn_Opcje_wykr_shewh.rysuj_odchyl[1] = false;
    s->Wewn_Opcje_wykr_shewh.opis_gorny[2] = kPolish;
    s->symbol = QStringLiteral("niezapisany");
    s->Zapis_opcji_wykresu(90);
    auto read = study();
    ASSERT_TRUE(read->Odczyt_bad(90));
    EXPECT_TRUE(read->nietypowe_opcje_shewh);
    EXPECT_EQ(read->Wewn_Opcje_wykr_shewh, s->Wewn_Opcje_wykr_shewh);
    EXPECT_NE(read->symbol, s->symbol);

    s->nietypowe_opcje_shewh = false;
    s->Zapis_opcji_wykresu(90);
    ASSERT_TRUE(read->Odczyt_bad(90));
    EXPECT_FALSE(read->nietypowe_opcje_shewh);
}

TEST_F(StudyStorage, SmallWritesChangeOnlyTheirColumns) {
    auto s = study();
    fill(*s, cKartaZakresu);
    ASSERT_TRUE(s->Zapis_bad(30));
    for (int previous : {31, 32}) {
        auto card = study();
        fill(*card, cKartaZakresu);
        card->symbol = QStringLiteral("karta %1").arg(previous);
        ASSERT_TRUE(card->Zapis_bad(previous));
    }
    s->domyslny_wzor = kExpX;
    s->ile_porown_kart = 2;
    s->Dodatkowe(1).id = 31;
    s->Dodatkowe(2).id = 32;
    s->TytulWykrP = {QStringLiteral("Nowy tytuł")};
    s->TytulWykr2 = {QStringLiteral("a"), QStringLiteral("b")};
    // Longer than the column takes: 150 characters go in, and the first 120 are expected back
    // without an error.
    s->Ftytul_osi_x = QString(150, QLatin1Char('x'));
    s->Ftytul_osi_Y2 = QStringLiteral("Rozstęp");
    // The second CUSUM scale lands in the SKALA row with ZAKRES 3, apart from the basic scale set
    // on the next line. The different values, 55 and 66, show that neither write touches the
    // other's row.
    s->Skala_Cusum_kart[1].y.Stop = 55;
    s->Skala[1].y.Stop = 66;
    // Changed before the small writes and saved by none of them; the row must still hold the
    // sample's symbol at the end.
    s->symbol = QStringLiteral("niezapisany");
    s->Zapisz_wzor(30);
    s->Zapis_id_porown_kart(30);
    s->Zapis_tytulow_wykresu(30);
    s->Zapis_skali(sCusumKart);
    s->Zapis_skali(sPodstawowa);

    auto read = study();
    ASSERT_TRUE(read->Odczyt_bad(30));
    EXPECT_EQ(read->domyslny_wzor, kExpX);
    EXPECT_EQ(read->ile_porown_kart, 2);
    EXPECT_EQ(read->Dodatkowe(2).id, 32);
    EXPECT_EQ(read->Dodatkowe(2).symbol, QStringLiteral("karta 32"));
    EXPECT_EQ(read->TytulWykrP, s->TytulWykrP);
    EXPECT_EQ(read->TytulWykr2, s->TytulWykr2);
    EXPECT_EQ(read->Ftytul_osi_x, s->Ftytul_osi_x.left(120));
    EXPECT_EQ(read->Ftytul_osi_Y2, s->Ftytul_osi_Y2);
    EXPECT_EQ(read->symbol, QStringLiteral("K-ś/7"));
    EXPECT_EQ(read->Skala[1].y.Stop, 66);
    // The CUSUM chart's scales are stored but not read back.
    EXPECT_EQ(
        column(QStringLiteral("SELECT KON_Y FROM SKALA WHERE ID_BAD = :ID AND ZAKRES = 3"), 30),
        55.0);
    EXPECT_EQ(read->Skala_Cusum_kart[1].y.Stop, 0.0);

    // Loads the comparison cards themselves, so that card 31 arrives with its 4 points and not
    // just with its id and symbol.
    ASSERT_TRUE(read->Odczyt_dodatk_kart());
    EXPECT_EQ(read->Dodatkowe(1).symbol, QStringLiteral("karta 31"));
    EXPECT_EQ(read->Dodatkowe(1).ile(), 4);
    EXPECT_EQ(read->Dodatkowe(1).id, 31);
}

TEST(ShewhartOptionsText, KeysAreFoundWithoutRegardToCaseAndMissingOnesKeepTheDefaults) {
    // The text has no key for opis_dolny[0], so LD must survive. It does have one for polozenie,
    // but with an unusable value, so 1 must survive as well.
    TopcjeWykrShew defaults;
    defaults.polozenie = 1;
    defaults.opis_dolny[0] = QStringLiteral("LD");
    const QString text = QStringLiteral("[Inne]\r\nrysuj_srednia=0\r\n"
                                        "[SHEWHART]\r\nRYSUJ_SREDNIA=0\r\nopis1G=Górna\r\n"
                                        "położenie=7\r\ndaty na osi x=1\r\n");
    const TopcjeWykrShew read = ShewhartOptionsFromText(text, defaults);
    EXPECT_FALSE(read.rysuj_srednia);
    // Labels count from 1 in the keys and from 0 in the array, so opis1G fills opis_gorny[0].
    EXPECT_EQ(read.opis_gorny[0], QStringLiteral("Górna"));
    EXPECT_EQ(read.opis_dolny[0], QStringLiteral("LD"));
    EXPECT_EQ(read.polozenie, 1); // 7 is no alignment
    EXPECT_TRUE(read.daty_na_osi_x);
    EXPECT_TRUE(read.data_w_naglowku);
}

// The trigger refuses formula number 6, which is how kWielomian3st is stored. The row must keep
// the former formula, and the statement goes to a file of its own, apart from that of a failed
// study write.
TEST_F(StudyStorage, AFailedFormulaWriteLeavesItsStatement) {
    auto s = study();
    fill(*s, cLomira);
    ASSERT_TRUE(s->Zapis_bad(40));
    exec(QStringLiteral("CREATE EXCEPTION E_TEST 'Wzór odrzucony przez test'"));
    exec(QStringLiteral("CREATE TRIGGER T_TEST FOR BADANIA BEFORE UPDATE AS "
                        "BEGIN IF (NEW.DEF_WZOR = 6) THEN EXCEPTION E_TEST; END"));
    s->domyslny_wzor = kWielomian3st;
    EXPECT_THROW(s->Zapisz_wzor(40), DatabaseError);
    EXPECT_EQ(column(QStringLiteral("SELECT DEF_WZOR FROM BADANIA WHERE ID = :ID"), 40),
              static_cast<int>(kWielomian2st));
    QFile dump(QDir(database.folder()).filePath(QStringLiteral("blad_zapisu_wzoru.sql")));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    // The dumped statement shows the value in its place, in quotes, and not a parameter name.
    EXPECT_TRUE(QString::fromUtf8(dump.readAll()).contains(QStringLiteral("DEF_WZOR='6'")));
}

// Saving study 50 under the new id 51 fails because of the sum sign. If the record took the id 51
// all the same, the next save under s->id would add a second row and leave study 50 out of date;
// the count of 1 at the end rules this out.
TEST_F(StudyStorage, AStudyTakesANewIdOnlyOnceItIsWrittenUnderIt) {
    auto s = study();
    fill(*s, cKartaProbPowtorz);
    ASSERT_TRUE(s->Zapis_bad(50));
    s->Punkt(2).nr_proby = QStringLiteral("próba ∑");
    EXPECT_THROW(s->Zapis_bad(51), DatabaseError);
    EXPECT_EQ(s->id, 50);

    // The next write of the record still goes to its own row, not to a new one.
    s->Punkt(2).nr_proby = QStringLiteral("P/2");
    s->symbol = QStringLiteral("poprawiony");
    ASSERT_TRUE(s->Zapis_bad(s->id));
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM BADANIA")), 1);
    auto read = study();
    ASSERT_TRUE(read->Odczyt_bad(50));
    expectSameStudy(*s, *read);
}

// Another workstation: its own connection to the same database file.
class SharedStudy : public StudyStorage {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, which gtest would otherwise run, so it has to be
        // called here. It also commits the shared rows before the second connection opens.
        StudyStorage::SetUp();
        other = database.connect(otherPrompt);
    }

    // Writes through a record that is then thrown away, so a test has to read the row before it
    // may write it. A failed ASSERT here leaves just this helper, and the calling test goes on.
    void writeFirstVersion(int id) {
        auto first = study();
        fill(*first, cShewhart);
        first->symbol = QStringLiteral("pierwsza wersja");
        ASSERT_TRUE(first->Zapis_bad(id));
    }

    QVariant storedSymbol(int id) {
        return column(QStringLiteral("SELECT SYMBOL FROM BADANIA WHERE ID = :ID"), id);
    }

    ScriptedPrompt otherPrompt;
    std::unique_ptr<TDataM> other;
};

// Each case changes the row over the other connection between this record's read and its write.
// The write must then be refused with a reason, leave the other side's result in place, and keep
// the user's entries in memory so that they are not lost.
TEST_F(SharedStudy, AStudyChangedOrDeletedElsewhereSinceItWasReadIsNotWritten) {
    struct Case {
        const char* name;
        int id;
        std::function<void(TDataM&, int)> meanwhile;
        const char* refusal;
        QVariant storedSymbol;
    };
    const Case cases[] = {
        {"changed", 60,
         [this](TDataM& elsewhere, int id) {
             // Built by hand because study() uses the first connection. It reads the row before
             // writing, as a record that did not would be refused itself.
             TLomira theirs(env, elsewhere, persons, repeatedCardAbsoluteR);
             ASSERT_TRUE(theirs.Odczyt_bad(id));
             theirs.symbol = QStringLiteral("ich wersja");
             ASSERT_TRUE(theirs.Zapis_bad(id));
         },
         "zmienione na innym stanowisku", QStringLiteral("ich wersja")},
        {"deleted", 61,
         [](TDataM& elsewhere, int id) {
             WriteTransaction write(elsewhere);
             elsewhere.execute(SqlStatement(QStringLiteral("DELETE FROM BADANIA WHERE ID = :ID"))
                                   .bind(QStringLiteral("ID"), id));
             write.commit();
         },
         "usunięte na innym stanowisku", QStringLiteral("<no row>")},
    };
    for (const Case& c : cases) {
        writeFirstVersion(c.id);
        auto mine = study();
        ASSERT_TRUE(mine->Odczyt_bad(c.id));
        // Has to fall between the read above and the write below: the version read must be the one
        // that has gone out of date.
        c.meanwhile(*other, c.id);
        mine->symbol = QStringLiteral("moja wersja");
        mine->Punkt(1).wart_y = 99;
        const Status written = mine->Zapis_bad(c.id);
        EXPECT_FALSE(written) << c.name;
        EXPECT_TRUE(written.error().contains(QString::fromUtf8(c.refusal)))
            << c.name << ": " << written.error().toStdString();
        EXPECT_EQ(storedSymbol(c.id), c.storedSymbol) << c.name;
        EXPECT_FALSE(db->inTransaction());
        // The record keeps what was typed.
        EXPECT_EQ(mine->symbol, QStringLiteral("moja wersja"));
        EXPECT_EQ(mine->Punkt(1).wart_y, 99);
    }
}

// The record was filled in memory with id 62 in mind but has not read that row. Writing must not
// overwrite a study that someone else stored under the number, so it is refused and the first
// version stays.
TEST_F(SharedStudy, ARecordThatNeverReadARowDoesNotReplaceIt) {
    writeFirstVersion(62);
    auto stranger = study();
    fill(*stranger, cLomira);
    const Status written = stranger->Zapis_bad(62);
    EXPECT_TRUE(written.error().contains(QStringLiteral("jest już badanie nr 62")))
        << written.error().toStdString();
    EXPECT_EQ(storedSymbol(62), QStringLiteral("pierwsza wersja"));
}

// A row's write time doubles as its version, so it has to grow even when two writes share the same
// clock unit. Otherwise the second write would look like no change to a record read after the
// first.
TEST_F(SharedStudy, EveryWriteLeavesANewVersionSoQuickWritesElsewhereAreNoticed) {
    writeFirstVersion(63);
    auto mine = study();
    ASSERT_TRUE(mine->Odczyt_bad(63));
    // Two writes within one unit of the stored write time (8.64 s) still differ.
    const auto stamp = [this] {
        return column(QStringLiteral("SELECT DT_ZAPISU FROM BADANIA WHERE ID = :ID"), 63).toInt();
    };
    const int first = stamp();
    ASSERT_TRUE(mine->Zapis_bad(63));
    const int second = stamp();
    TLomira theirs(env, *other, persons, repeatedCardAbsoluteR);
    // Reads the version of the second write. The third write then makes this copy out of date,
    // probably within the same 8.64 s, and its own attempt to write has to be refused.
    ASSERT_TRUE(theirs.Odczyt_bad(63));
    ASSERT_TRUE(mine->Zapis_bad(63));
    EXPECT_LT(first, second);
    EXPECT_LT(second, stamp());
    EXPECT_FALSE(theirs.Zapis_bad(63));
}
