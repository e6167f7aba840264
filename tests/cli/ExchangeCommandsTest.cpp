/*
 * Runs the eksport and import commands against two temporary databases and checks what they print,
 * which exit code they give and what they leave behind. The source database holds four studies;
 * the target holds the same substance, method and person under other IDs, so a study that arrives
 * correctly must have been matched by name. Data goes from the source through XML files in a
 * temporary folder into the target, where the study is read back and compared with the original.
 * The fixture is built anew for each test, so no test sees the files or studies of another.
 */
#include "../exchange/ExchangeStudies.h"
#include "RunCommand.h"
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "app/cli/CliDispatcher.h"
#include "db/WriteTransaction.h"
#include "db/persons/TListaOsob.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/TLomira.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::cli;
using namespace lomira::test;

namespace {

using Outcome = lomira::test::CommandOutcome;

// Runs the statements in one transaction. The commit comes after the loop, so the rows are kept
// together once the last statement has run.
void execute(TDataM& db, const std::vector<const char*>& rows) {
    WriteTransaction write(db);
    for (const char* sql : rows)
        db.execute(SqlStatement(QString::fromUtf8(sql)));
    write.commit();
}

class ExchangeCommands : public ::testing::Test {
protected:
    // Azotany is substance 3 in the source and 8, spelt AZOTANY, in the target; method 4
    // corresponds to 9 and Anna Kowalska's 1 to 6. Source IDs reused in the target would not name
    // the same rows. A failed ASSERT here ends SetUp, and the test body is then not run.
    void SetUp() override {
        source = sourceDatabase.connect(prompt);
        execute(*source, {"INSERT INTO WSKAZNIKI (ID, NAZWA, ID_METODY) VALUES (3, 'Azotany', 4)",
                          "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (4, 3, 'UV')",
                          "INSERT INTO OSOBY (ID, IMIE, NAZWISKO) VALUES (1, 'Anna', 'Kowalska')",
                          "INSERT INTO OSOBY (ID, IMIE, NAZWISKO) VALUES (2, 'Jan', 'Nowak')"});
        target = targetDatabase.connect(prompt);
        execute(*target, {"INSERT INTO WSKAZNIKI (ID, NAZWA, ID_METODY) VALUES (8, 'AZOTANY', 9)",
                          "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (9, 8, 'uv')",
                          "INSERT INTO OSOBY (ID, IMIE, NAZWISKO) VALUES (5, 'Ewa', 'Lis')",
                          "INSERT INTO OSOBY (ID, IMIE, NAZWISKO) VALUES (6, 'Anna', 'Kowalska')"});
        // The 1 is Anna Kowalska's ID in the source, the same person that id_osoby names below.
        lista.setPersons({TDaneOsoby{{}, {}, {}, {}, {}, 1, RightsLevel::Viewing, false}});
        // Studies 2 and 3 share the type cShewhart, which gives the export by type two files to
        // write.
        for (const auto& [id, typ] : std::vector<std::pair<int, Ttyp_danych>>{
                 {1, cLomira}, {2, cShewhart}, {3, cShewhart}, {4, cKartaOdzysku}}) {
            TLomira study(env, *source, persons, absoluteR);
            fillForExchange(study, typ);
            study.id_substan = 3;
            study.id_metody = 4;
            study.id_osoby = 1;
            ASSERT_TRUE(study.Zapis_bad(id).ok());
        }
    }

    int targetStudies() {
        return firstInteger(*target, QStringLiteral("SELECT COUNT(*) FROM BADANIA"));
    }

    ScriptedPrompt prompt;
    // Members are destroyed in reverse order, so source and target are released before the
    // TempDatabase objects they came from.
    TempDatabase sourceDatabase;
    TempDatabase targetDatabase;
    std::unique_ptr<TDataM> source;
    std::unique_ptr<TDataM> target;
    StudyEnvironment env;
    // Must stay declared before persons, which is built from it.
    TListaOsob lista;
    ListaOsobPersons persons{lista};
    bool absoluteR = false;
    QTemporaryDir folder;
};

} // namespace

TEST_F(ExchangeCommands, StudiesTravelThroughFilesUnchanged) {
    const QString output = folder.filePath(QStringLiteral("karty.xml"));
    // The type 1 selects studies 2 and 3. They go to separate files, with the number put before
    // the extension: karty.xml becomes karty_2.xml and karty_3.xml.
    const Outcome exported =
        RunCli({QStringLiteral("eksport"), QStringLiteral("--baza"), sourceDatabase.path(),
                QStringLiteral("--typ"), QStringLiteral("1"), output});
    ASSERT_EQ(exported.code, 0) << exported.err.toStdString();
    EXPECT_EQ(exported.out, QStringLiteral("Badanie nr 2 zapisano w pliku %1\n"
                                           "Badanie nr 3 zapisano w pliku %2\n")
                                .arg(folder.filePath(QStringLiteral("karty_2.xml")),
                                     folder.filePath(QStringLiteral("karty_3.xml"))));

    // With a single --id the study goes to exactly the file named, without a number, so import can
    // open the same path. Studies 1 and 4 have the two types that the export above left out.
    for (const int id : {1, 4}) {
        const QString file = folder.filePath(QStringLiteral("badanie%1.xml").arg(id));
        const Outcome one =
            RunCli({QStringLiteral("eksport"), QStringLiteral("--baza"), sourceDatabase.path(),
                    QStringLiteral("--id"), QString::number(id), file});
        ASSERT_EQ(one.code, 0) << one.err.toStdString();
        const Outcome imported = RunCli(
            {QStringLiteral("import"), QStringLiteral("--baza"), targetDatabase.path(), file});
        ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
        EXPECT_TRUE(imported.out.startsWith(QStringLiteral("Zapisano badanie nr ")));
        // The names printed are spelt as in the target's own rows.
        EXPECT_TRUE(imported.out.contains(QStringLiteral("AZOTANY, uv, Anna Kowalska")));

        TLomira original(env, *source, persons, absoluteR);
        ASSERT_TRUE(original.Odczyt_bad(id));
        // The new number is taken from the message. Split at spaces and counted from 0, the number
        // is part 3, with one more character behind it that chopped(1) removes. A change in the
        // wording of the message breaks this line.
        const int newId = imported.out.section(QLatin1Char(' '), 3, 3).chopped(1).toInt();
        TListaOsob targetList;
        // The study read back belongs to person 6 of the target, so it gets a list of its own; the
        // fixture's list holds source person 1.
        targetList.setPersons({TDaneOsoby{{}, {}, {}, {}, {}, 6, RightsLevel::Viewing, false}});
        ListaOsobPersons targetPersons(targetList);
        TLomira back(env, *target, targetPersons, absoluteR);
        ASSERT_TRUE(back.Odczyt_bad(newId));
        expectSameExchanged(original, back);
        // These must differ from the source's 3, 4 and 1, so they are checked apart from the
        // exchanged content.
        EXPECT_EQ(back.id_substan, 8);
        EXPECT_EQ(back.id_metody, 9);
        EXPECT_EQ(back.id_osoby, 6);
    }
    EXPECT_EQ(targetStudies(), 2);
}

TEST_F(ExchangeCommands, EveryStudyGoesToAFileNamedByItsNumber) {
    const QString output = folder.filePath(QStringLiteral("wszystkie.xml"));
    const Outcome exported = RunCli({QStringLiteral("eksport"), QStringLiteral("--baza"),
                                     sourceDatabase.path(), QStringLiteral("--wszystkie"), output});
    ASSERT_EQ(exported.code, 0) << exported.err.toStdString();
    QString expected;
    // Building the text in rising order of number fixes the order of the output lines as well as
    // their wording.
    for (const int id : {1, 2, 3, 4}) {
        const QString file = folder.filePath(QStringLiteral("wszystkie_%1.xml").arg(id));
        expected += QStringLiteral("Badanie nr %1 zapisano w pliku %2\n").arg(id).arg(file);
        EXPECT_TRUE(QFile::exists(file)) << id;
    }
    EXPECT_EQ(exported.out, expected);
    // The name given is just the pattern for the numbered names; nothing is written under the name
    // itself.
    EXPECT_FALSE(QFile::exists(output));
}

TEST_F(ExchangeCommands, RefusedFilesLeaveTheDatabaseUnchanged) {
    const QString file = folder.filePath(QStringLiteral("b.xml"));
    // One good export is the raw material for the spoilt files below.
    ASSERT_EQ(RunCli({QStringLiteral("eksport"), QStringLiteral("--baza"), sourceDatabase.path(),
                      QStringLiteral("--id"), QStringLiteral("2"), file})
                  .code,
              0);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    f.close();
    // Writes a variant beside the good file and returns its path. The local QFile closes when the
    // lambda returns, so the bytes are written out before import opens the file.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile out(folder.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    };
    // Pairs a spoilt file with a piece of the message it must cause. QByteArray(text) makes a
    // copy, because replace changes the array it is called on. If the export no longer contained
    // the searched text, nothing would be replaced and import would get a good file. Jan Nowak is
    // a person of the source but not of the target.
    const std::vector<std::pair<QString, QString>> cases = {
        {write(QStringLiteral("zly.xml"), text.left(text.size() / 2)), QStringLiteral("XML")},
        {write(QStringLiteral("obcy.xml"), "<DANE/>"),
         QStringLiteral("To nie jest plik zawierający dane")},
        {write(QStringLiteral("typ.xml"), QByteArray(text).replace("<TYP>1</TYP>", "<TYP>9</TYP>")),
         QStringLiteral("elementu TYP")},
        {write(QStringLiteral("wsk.xml"),
               QByteArray(text).replace("nazwa=\"Azotany\"", "nazwa=\"Fosforany\"")),
         QStringLiteral("W bazie nie ma wskaźnika \"Fosforany\"")},
        {write(QStringLiteral("met.xml"), QByteArray(text).replace("nazwa=\"UV\"", "nazwa=\"IC\"")),
         QStringLiteral("nie ma w bazie metodyki \"IC\"")},
        {write(QStringLiteral("os.xml"),
               QByteArray(text).replace("Anna Kowalska\" />", "Jan Nowak\" />")),
         QStringLiteral("W bazie nie ma osoby \"Jan Nowak\"")},
    };
    for (const auto& [path, message] : cases) {
        const Outcome refused = RunCli(
            {QStringLiteral("import"), QStringLiteral("--baza"), targetDatabase.path(), path});
        EXPECT_EQ(refused.code, kExitBadInput) << path.toStdString();
        EXPECT_TRUE(refused.err.contains(message)) << refused.err.toStdString();
        EXPECT_FALSE(refused.err.contains(QLatin1Char('\r'))) << refused.err.toStdString();
    }
    EXPECT_EQ(targetStudies(), 0);

    // The file refused for its unknown person, cases[5], is accepted once --osoba names person 5
    // of the target, Ewa Lis. A case inserted before it shifts this index.
    const Outcome named =
        RunCli({QStringLiteral("import"), QStringLiteral("--baza"), targetDatabase.path(),
                QStringLiteral("--osoba"), QStringLiteral("5"), cases[5].first});
    EXPECT_EQ(named.code, 0) << named.err.toStdString();
    EXPECT_TRUE(named.out.contains(QStringLiteral("Ewa Lis")));
    EXPECT_EQ(targetStudies(), 1);
}

TEST_F(ExchangeCommands, BadArgumentsAreRefused) {
    const QString base = sourceDatabase.path();
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{QStringLiteral("eksport"), QStringLiteral("--baza"), base, QStringLiteral("a.xml")},
         QStringLiteral("Podaj jedno z: --id N, --typ T, --wszystkie")},
        {{QStringLiteral("eksport"), QStringLiteral("--baza"), base, QStringLiteral("--typ"),
          QStringLiteral("7"), QStringLiteral("a.xml")},
         QStringLiteral("Rodzaj badania")},
        {{QStringLiteral("eksport"), QStringLiteral("--id"), QStringLiteral("1"),
          QStringLiteral("a.xml")},
         QStringLiteral("Brak opcji --baza PLIK_BAZY")},
        {{QStringLiteral("eksport"), QStringLiteral("--baza"), base, QStringLiteral("--id"),
          QStringLiteral("1,x"), QStringLiteral("a.xml")},
         QStringLiteral("Numer badania")},
        {{QStringLiteral("import"), QStringLiteral("--baza"), base},
         QStringLiteral("Podaj jeden plik PLIK.xml")},
    };
    for (const auto& [args, message] : cases) {
        const Outcome refused = RunCli(args);
        EXPECT_EQ(refused.code, kExitBadInput) << args.join(' ').toStdString();
        EXPECT_TRUE(refused.err.contains(message)) << refused.err.toStdString();
        EXPECT_FALSE(refused.err.contains(QLatin1Char('\r'))) << refused.err.toStdString();
    }
    // One missing study does not stop the others: 2 is written, 77 is reported, and the exit code
    // is kExitFailed, not kExitBadInput. Two IDs were asked for, hence the number in m_2.xml
    // although one file results.
    const Outcome missing =
        RunCli({QStringLiteral("eksport"), QStringLiteral("--baza"), base, QStringLiteral("--id"),
                QStringLiteral("2,77"), folder.filePath(QStringLiteral("m.xml"))});
    EXPECT_EQ(missing.code, kExitFailed);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Badania nr 77 nie zapisano")));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("m_2.xml"))));
}
