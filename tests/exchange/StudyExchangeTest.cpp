/*
 * Carries studies from one database to another through XML files and checks what arrives. Two Side
 * objects with separate databases and lists play the sender and the receiver; their entries share
 * some names but have different ids. A study is filled on the sending side, written to XML,
 * sometimes edited as text, and imported into the receiver under a target of substance, method and
 * person ids. The tests cover the matching of names to those ids, the fresh fit of curves, the
 * link to a comparison card, and refusals that must leave the receiver's tables as they were.
 */
#include "exchange/StudyExchange.h"

#include "ExchangeStudies.h"
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "db/WriteTransaction.h"
#include "db/persons/PersonsStore.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/TLomira.h"
#include "db/substances/StudyNames.h"
#include "db/substances/SubstancesLoader.h"
#include "db/substances/TListaWskaznikow.h"
#include "exchange/ImportMatching.h"
#include "exchange/StudyXmlReader.h"
#include "exchange/XXmlDom.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::test;

namespace {

// One database with its lists and a study record, as the program holds them.
class Side {
public:
    // The rows are committed before the lists are loaded from them. The study comes last, when the
    // lists are filled and env already points to the names.
    Side(ScriptedPrompt& prompt, const std::vector<const char*>& rows)
        : db(database.connect(prompt)) {
        WriteTransaction write(*db);
        for (const char* sql : rows)
            db->execute(SqlStatement(QString::fromUtf8(sql)));
        write.commit();
        SubstancesLoader(*db, prompt).load(substances);
        persons.setPersons(PersonsStore(*db).loadPersons());
        env.nazwy = &names;
        study = std::make_unique<TLomira>(env, *db, studyPersons, absoluteR);
    }

    // A table name cannot be a bound parameter in SQL, so it is put into the text; callers pass
    // literals.
    int count(const char* table) {
        return firstInteger(*db,
                            QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
    }

    // The order of the members matters. The constructor connects db through database, names and
    // studyPersons are initialised from the lists above them, and env keeps a pointer to names, so
    // a Side has to stay where it was built.
    TempDatabase database;
    std::unique_ptr<TDataM> db;
    TListaWskaznikow substances;
    TListaOsob persons;
    StudyNames names{substances, persons};
    ListaOsobPersons studyPersons{persons};
    StudyEnvironment env;
    bool absoluteR = true;
    std::unique_ptr<TLomira> study;
};

class StudyExchange : public ::testing::Test {
protected:
    // A file that cannot be parsed comes back as a failure with the loader's message. Otherwise
    // the import works through there.study, so after a success that record holds the imported
    // study, and the curve test reads it from there.
    Result<int> importFile(const QString& path, const ImportTarget& target) {
        TXmlDDocument document;
        if (const Status loaded = document.Load(path); !loaded)
            return Result<int>::failure(loaded.error());
        return ImportStudy(*there.db, *there.study, document, target, there.persons);
    }

    ScriptedPrompt prompt;
    QTemporaryDir folder;
    Side here{prompt,
              {"INSERT INTO WSKAZNIKI (ID, NAZWA, ID_METODY) VALUES (3, 'Azotany ąę', 4)",
               "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (4, 3, 'UV')",
               "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (5, 3, 'Kolorymetria')",
               "INSERT INTO OSOBY (ID, IMIE, NAZWISKO) VALUES (1, 'Anna', 'Kowalska')",
               "INSERT INTO OSOBY (ID, IMIE, NAZWISKO) VALUES (2, 'Jan', 'Nowak')"}};
    // No id here equals one on the sending side, so an id copied over without translation shows up
    // at once. The names differ only in case, Polish letters included: 'Azotany ąę' has to find
    // 'AZOTANY ĄĘ'. The wanted substance has another one beside it, and its matching method 42 is
    // not the one named in its ID_METODY.
    Side there{prompt,
               {"INSERT INTO WSKAZNIKI (ID, NAZWA, ID_METODY) VALUES (30, 'Chlorki', 40)",
                "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (40, 30, 'Mohr')",
                "INSERT INTO WSKAZNIKI (ID, NAZWA, ID_METODY) VALUES (31, 'AZOTANY ĄĘ', 41)",
                "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (41, 31, 'uv')",
                "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (42, 31, 'kolorymetria')",
                "INSERT INTO OSOBY (ID, IMIE, NAZWISKO) VALUES (7, 'Jan', 'Nowak')",
                "INSERT INTO OSOBY (ID, IMIE, NAZWISKO) VALUES (8, 'Ewa', 'Lis')"}};
};

} // namespace

TEST_F(StudyExchange, EveryTypeTravelsBetweenTwoDatabasesUnchanged) {
    for (const Ttyp_danych typ : {cLomira, cShewhart, cCusum, cKartaProbSlepych, cKartaZakresu,
                                  cKartaProbPowtorz, cKartaOdzysku}) {
        SCOPED_TRACE(typ);
        fillForExchange(*here.study, typ);
        here.study->id_substan = 3;
        here.study->id_metody = 5;
        here.study->id_osoby = 2;
        // Studies of all the types pile up in the same two databases during the loop, so each pass
        // takes a new id.
        const Result<int> id = here.db->NextId(QStringLiteral("BADANIA"));
        ASSERT_TRUE(id.ok());
        ASSERT_TRUE(here.study->Zapis_bad(*id).ok());
        // Reading the study back makes the record hold exactly what the database stores, and that
        // is what the import is compared with later.
        ASSERT_TRUE(here.study->Odczyt_bad(*id));
        const QString path = folder.filePath(QStringLiteral("%1.xml").arg(typ));
        ASSERT_TRUE(ExportStudy(*here.study, *id, path, QStringLiteral("1.0.0")).ok());

        TXmlDDocument document;
        ASSERT_TRUE(document.Load(path).ok());
        const Result<XmlStudyHeader> header = Sprawdz_XML(document, path);
        ASSERT_TRUE(header.ok());
        // MatchImport answers with positions in the receiver's lists, not with ids. The target
        // below turns them into ids: the substance becomes 31, its method 42 and the person 7.
        const ImportChoice choice = MatchImport(*header, there.substances, there.persons);
        EXPECT_TRUE(choice.substanceFound && choice.methodFound && choice.personFound);
        const ImportTarget target{there.substances.Substancja(choice.substance)->id,
                                  there.substances.Id_metody(choice.substance, choice.method),
                                  there.persons.idOfPersonAt(choice.person)};
        EXPECT_EQ(target.id_substan, 31);
        EXPECT_EQ(target.id_metody, 42);
        EXPECT_EQ(target.id_osoby, 7);
        const Result<int> imported = importFile(path, target);
        ASSERT_TRUE(imported.ok()) << imported.error().toStdString();

        TLomira back(there.env, *there.db, there.studyPersons, there.absoluteR);
        ASSERT_TRUE(back.Odczyt_bad(*imported));
        expectSameExchanged(*here.study, back);
        EXPECT_EQ(back.id_substan, 31);
        EXPECT_EQ(back.id_metody, 42);
        EXPECT_EQ(back.id_osoby, 7);
        // Besides the study's own person, each point has one. In a card, points 1 and 3 are
        // expected to give 7 and point 2 to give 0; in a curve every point gives 0.
        for (int i = 1; i <= back.ile(); ++i) {
            // Jan Nowak is person 7 there; Anna Kowalska is nobody there.
            const int expected = typ == cLomira ? 0 : (i % 2 == 1 ? 7 : 0);
            EXPECT_EQ(back.Punkt(i).id_osoby, expected) << i;
        }
    }
}

TEST_F(StudyExchange, RefusedFileLeavesTheDatabaseUnchanged) {
    fillForExchange(*here.study, cShewhart);
    here.study->id_substan = 3;
    here.study->id_metody = 4;
    ASSERT_TRUE(here.study->Zapis_bad(1).ok());
    const QString path = folder.filePath(QStringLiteral("karta.xml"));
    ASSERT_TRUE(ExportStudy(*here.study, 1, path, {}).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray text = file.readAll();
    const QByteArray lastPoint = "<odczyt nr=\"4\"  x=\"-3.3E21\"";
    // Makes sure the edit below finds its text. Without it, a change in how numbers are written
    // would leave the file intact and the test would prove nothing.
    ASSERT_TRUE(text.contains(lastPoint));
    text.replace(lastPoint, "<odczyt nr=\"4\"  x=\"INF\"");
    // INF is four bytes shorter than -3.3E21, so without truncation the end of the old text would
    // remain after the new one.
    file.resize(0);
    file.write(text);
    // Closing flushes the text to disk before the import opens the file by its path.
    file.close();

    const int studies = there.count("BADANIA");
    const int points = there.count("OZNACZENIA");
    // The target names existing entries, so only the content of the file can cause the refusal.
    const Result<int> refused = importFile(path, {31, 41, 7});
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().contains(QStringLiteral("atrybutu x elementu odczyt")));
    // Both tables are counted, because neither a study without its points nor points without a
    // study may remain after the refusal.
    EXPECT_EQ(there.count("BADANIA"), studies);
    EXPECT_EQ(there.count("OZNACZENIA"), points);
}

TEST_F(StudyExchange, ExportOfAMissingStudyOrToABadPathIsRefused) {
    // Nothing has been stored yet, so number 99 cannot exist.
    EXPECT_EQ(ExportStudy(*here.study, 99, folder.filePath(QStringLiteral("x.xml")), {}).error(),
              QStringLiteral("W bazie danych nie ma badania nr 99"));
    fillForExchange(*here.study, cCusum);
    here.study->id_substan = 3;
    here.study->id_metody = 4;
    ASSERT_TRUE(here.study->Zapis_bad(2).ok());
    // The folder "brak" does not exist, and the export reports this instead of creating it.
    const Status refused =
        ExportStudy(*here.study, 2, folder.filePath(QStringLiteral("brak/x.xml")), {});
    EXPECT_TRUE(refused.error().startsWith(QStringLiteral("Nie można zapisać pliku")));
}

TEST_F(StudyExchange, UnmatchedNamesFallBackToTheFirstEntries) {
    // Position 0 can mean a match or a fallback, and only the found flags tell them apart. In the
    // third case "Siarczany" is unknown, so the substance falls back to position 0, Chlorki. The
    // method is then sought among the methods of Chlorki, which has only Mohr, so "uv" is not
    // found either. The person is matched independently and is still found.
    const std::vector<std::tuple<XmlStudyHeader, ImportChoice>> cases = {
        {{QStringLiteral("azotany ąę"), QStringLiteral("UV"), QStringLiteral("EWA LIS"), 0},
         {1, 0, 1, true, true, true}},
        {{QStringLiteral("azotany ąę"), QStringLiteral("inna"), QString(), 0},
         {1, 0, 0, true, false, false}},
        {{QStringLiteral("Siarczany"), QStringLiteral("uv"), QStringLiteral("Jan Nowak"), 0},
         {0, 0, 0, false, false, true}},
    };
    for (const auto& [header, expected] : cases) {
        const ImportChoice c = MatchImport(header, there.substances, there.persons);
        EXPECT_EQ(c.substance, expected.substance) << header.substancja.toStdString();
        EXPECT_EQ(c.method, expected.method) << header.metodyka.toStdString();
        EXPECT_EQ(c.person, expected.person) << header.osoba.toStdString();
        EXPECT_EQ(c.substanceFound, expected.substanceFound);
        EXPECT_EQ(c.methodFound, expected.methodFound);
        EXPECT_EQ(c.personFound, expected.personFound);
    }
}

TEST_F(StudyExchange, ACurveIsFittedAgainOnImportWhateverResultsTheFileCarries) {
    TLomira& curve = *here.study;
    fillForExchange(curve, cLomira, 5);
    curve.domyslny_wzor = kWielomian2st;
    curve.id_substan = 3;
    curve.id_metody = 5;
    for (int i = 1; i <= curve.ile(); ++i) {
        T1Pomiar& p = curve.Punkt(i);
        p.wart_x = i;
        for (int r = 1; r <= curve.ilepowt(); ++r) {
            // Every point lies on a parabola, with a small shift between repeats. For point 1,
            // reading 1 this gives 0.1 + 0.2 + 0.01 + 0.001 = 0.311, and for point 5, reading 2 it
            // gives 0.1 + 1 + 0.25 + 0.002 = 1.352.
            p.odczyty.at(at(r)) = 0.1 + 0.2 * i + 0.01 * i * i + 0.001 * r;
            p.odrzuc_odczyt.at(at(r)) = false;
        }
    }
    const QString path = folder.filePath(QStringLiteral("krzywa.xml"));
    // WriteXmlFile takes the study from memory, so unlike with ExportStudy it need not be stored
    // first.
    ASSERT_TRUE(WriteXmlFile(curve, path, {}).ok());
    // Were the slope zero, the comparisons below could also pass for a curve that was never
    // fitted.
    ASSERT_NE(curve.BX, 0.0);
    // Results edited in the file, or of another database's method, are not taken.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray text = file.readAll();
    const qsizetype start = text.indexOf("<WYNIKI");
    ASSERT_GE(start, 0);
    // The length runs from the start of the element to the end of its closing mark. With the
    // element at 100 and "/>" at 140, it is 140 + 2 - 100 = 42 bytes.
    text.replace(start, text.indexOf("/>", start) + 2 - start,
                 "<WYNIKI r=\"0.5\" a= \"99\" b= \"98\" c= \"97\" d= \"96\" RSD = \"95\"/>");
    file.resize(0);
    file.write(text);
    file.close();

    const Result<int> imported = importFile(path, {31, 42, 7});
    ASSERT_TRUE(imported.ok()) << imported.error().toStdString();
    const TLomira& fitted = *there.study;
    // Had the values from the file been taken, AX would be 99 and BX 98. Equality with the
    // sender's curve shows that the same fit was made again from the readings.
    EXPECT_DOUBLE_EQ(fitted.AX, curve.AX);
    EXPECT_DOUBLE_EQ(fitted.BX, curve.BX);
    EXPECT_DOUBLE_EQ(fitted.CX, curve.CX);
    EXPECT_DOUBLE_EQ(fitted.R, curve.R);
    EXPECT_DOUBLE_EQ(fitted.odchyl, curve.odchyl);
    // The row is checked as well as the record, since the new fit has to be made before the study
    // is stored.
    QSqlQuery row = there.db->select(
        SqlStatement(QStringLiteral("SELECT a, b, c, r, sd FROM BADANIA WHERE ID = :ID"))
            .bind(QStringLiteral("ID"), *imported));
    ASSERT_TRUE(row.next());
    EXPECT_DOUBLE_EQ(row.value(0).toDouble(), curve.AX);
    EXPECT_DOUBLE_EQ(row.value(1).toDouble(), curve.BX);
    EXPECT_DOUBLE_EQ(row.value(2).toDouble(), curve.CX);
    EXPECT_DOUBLE_EQ(row.value(3).toDouble(), curve.R);
    EXPECT_DOUBLE_EQ(row.value(4).toDouble(), curve.odchyl);

    // A curve that cannot be fitted is imported without results.
    curve.Setile(1);
    ASSERT_TRUE(WriteXmlFile(curve, path, {}).ok());
    const Result<int> single = importFile(path, {31, 42, 7});
    ASSERT_TRUE(single.ok()) << single.error().toStdString();
    // there.study still held the fit of the previous import, so these zeros also show that old
    // results are cleared and not carried into the next study.
    EXPECT_EQ(there.study->BX, 0.0);
    EXPECT_EQ(there.study->R, 0.0);
}

TEST_F(StudyExchange, ACardKeepsItsComparisonCardOnlyWhenThisDatabaseHoldsThatCard) {
    // Cards stored there under the ids a file may name: only card 105 is the same kind of card.
    const auto storeThere = [this](int id, Ttyp_danych typ, int substance, int method,
                                   QDate start) {
        TLomira card(there.env, *there.db, there.studyPersons, there.absoluteR);
        fillForExchange(card, typ);
        card.id_substan = substance;
        card.id_metody = method;
        card.id_osoby = 7;
        card.data_pocz = QDateTime(start, QTime(0, 0));
        ASSERT_TRUE(card.Zapis_bad(id).ok());
    };
    storeThere(105, cShewhart, 31, 42, {2024, 1, 10});
    storeThere(106, cShewhart, 30, 40, {2024, 1, 10});
    storeThere(107, cShewhart, 31, 41, {2024, 1, 10});
    storeThere(108, cCusum, 31, 42, {2024, 1, 10});
    storeThere(109, cShewhart, 31, 42, {2024, 5, 1});
    struct Case {
        int fileId;
        int kept;
    };
    // Each of the cards 106 to 109 differs from 105 in one respect: 106 in the substance along
    // with its method, 107 in the method alone, 108 in the type and 109 in the start, 1 May
    // instead of 10 January. Each is enough to drop the link. No card is stored under 77, and 0
    // names none. The import itself succeeds in every case.
    for (const Case c : {Case{105, 105}, Case{106, 0}, Case{107, 0}, Case{108, 0}, Case{109, 0},
                         Case{77, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.fileId);
        fillForExchange(*here.study, cShewhart);
        here.study->id_substan = 3;
        here.study->id_metody = 5;
        here.study->Dodatkowe(1).id = c.fileId;
        const QString path = folder.filePath(QStringLiteral("karta.xml"));
        ASSERT_TRUE(WriteXmlFile(*here.study, path, {}).ok());
        const Result<int> imported = importFile(path, {31, 42, 7});
        ASSERT_TRUE(imported.ok()) << imported.error().toStdString();
        TLomira back(there.env, *there.db, there.studyPersons, there.absoluteR);
        ASSERT_TRUE(back.Odczyt_bad(*imported));
        EXPECT_EQ(back.Dodatkowe(1).id, c.kept);
        // The number of comparison cards has to agree with the id: 1 when the link is kept and 0
        // when it is dropped.
        EXPECT_EQ(back.ile_porown_kart, c.kept > 0 ? 1 : 0);
    }
}

// A whole number that leads to no suitable card merely loses the link, as 77 does in the test
// above. A value such as -4 is instead treated as a damaged file, and the whole import is refused.
TEST_F(StudyExchange, AComparisonIdThatIsNoWholeNumberRefusesTheFile) {
    fillForExchange(*here.study, cShewhart);
    here.study->id_substan = 3;
    here.study->id_metody = 5;
    const QString path = folder.filePath(QStringLiteral("karta.xml"));
    ASSERT_TRUE(WriteXmlFile(*here.study, path, {}).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray text = file.readAll();
    // The filled card has no comparison card, so its id is written as 0. The check guarantees that
    // the replacement really takes place.
    ASSERT_TRUE(text.contains("<POROWN id=\"0\" />"));
    text.replace("<POROWN id=\"0\" />", "<POROWN id=\"-4\" />");
    file.resize(0);
    file.write(text);
    file.close();
    const int studies = there.count("BADANIA");
    const Result<int> refused = importFile(path, {31, 42, 7});
    ASSERT_FALSE(refused.ok());
    // The message has to name both the attribute and the element, so that the user can find the
    // spot in the file.
    EXPECT_TRUE(refused.error().contains(QStringLiteral("atrybutu id elementu POROWN")))
        << refused.error().toStdString();
    EXPECT_EQ(there.count("BADANIA"), studies);
}
