/*
 * Drives the command line of the program: critical values with "kryt", outlier tests with
 * "odrzuty", password hashes with "haslo", and the messages for files and databases that cannot be
 * opened. Most tests call RunCli, which takes the arguments, the standard input and the
 * probability settings and hands back exit code, output and error text. The last two start the
 * built program as a process, because exit codes, streams and Qt's own messages show fully only
 * there. Results go to standard output and complaints to standard error, and bad input ends with
 * code 2.
 */
#include "RunCommand.h"
#include "app/cli/CliDatabase.h"
#include "app/cli/CliDispatcher.h"
#include "base/IniFile.h"
#include "db/persons/PasswordHash.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::cli;

namespace {

using lomira::test::CommandOutcome;
using lomira::test::RunCli;

// Splits at each single blank, so two blanks in a row would add an empty argument. Arguments that
// may hold blanks themselves, such as paths, are appended separately.
QStringList words(const char* text) {
    return QString::fromUtf8(text).split(QLatin1Char(' '));
}

struct LookupCase {
    const char* name;
    const char* args;
    double expected;
};

// GoogleTest finds this function through the namespace of LookupCase, so it has to stay beside the
// struct. Without it a failing row would be shown as raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

class KrytLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(KrytLookup, PrintsTheValueTheProgramUses) {
    // JSON output gives the number itself, free of the rounding and the decimal comma of the text
    // form.
    const CommandOutcome run = RunCli(words(GetParam().args) << QStringLiteral("--json"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_NEAR(run.json().value(QStringLiteral("wartosc")).toDouble(), GetParam().expected, 1e-6);
}

// Rows without --p rely on the default level of 95 percent. Outside its table t falls back to the
// large-sample value, 1.96 or 2.58, Dixon still answers for 100, and Grubbs takes the row for 50
// when asked for 60. Both spellings, "--p 99" and "--p=99", are covered.
INSTANTIATE_TEST_SUITE_P(
    Kryt, KrytLookup,
    ::testing::Values(LookupCase{"t10", "kryt t 10", 2.2281},
                      LookupCase{"t1at99", "kryt t 1 --p 99", 63.6567},
                      LookupCase{"tZeroFallsBack", "kryt t 0", 1.96},
                      LookupCase{"tBeyondTableAt99", "kryt t 300 --p=99", 2.58},
                      LookupCase{"f255", "kryt f 255 255", 1.23},
                      LookupCase{"fOrderMatters", "kryt f 2 1", 199.5},
                      LookupCase{"f99", "kryt f 1 2 --p 99", 98.5025101},
                      LookupCase{"dixon9", "kryt dixon 9", 0.564},
                      LookupCase{"dixonLarge", "kryt dixon 100", 0.371},
                      LookupCase{"grubbs11", "kryt grubbs 11 1", 2.23},
                      LookupCase{"grubbs60UsesFifty", "kryt grubbs 60 3 --p 99", 0.333}),
    [](const ::testing::TestParamInfo<LookupCase>& param) {
        // GoogleTest allows only letters, digits and underscores in these names, and each must be
        // unique within the suite.
        return std::string(param.param.name);
    });

TEST(Kryt, WithoutTheOptionTheUsersLevelHolds) {
    TestProbabilities settings;
    // The level is kept per test, so only the one for t is raised. The expected 3,1693 differs
    // from the 2.2281 that the same arguments give at the default level.
    settings.t = Tprawd_testu::p99;
    const CommandOutcome run = RunCli(words("kryt t 10"), QString(), settings);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, QStringLiteral("t(10; 0,99) = 3,1693\n"));
}

TEST(Kryt, BadInputGivesCodeTwoAndAPolishMessage) {
    // F has no fallback: 255 is accepted in the table above, 300 is refused here. Dixon needs at
    // least three values and does not take 99 percent. The other rows cover missing, unknown and
    // non-numeric arguments.
    const char* bad[] = {"kryt",
                         "kryt x 3",
                         "kryt t",
                         "kryt t abc",
                         "kryt f 3 300",
                         "kryt f 0 5",
                         "kryt dixon 2",
                         "kryt grubbs 10 4",
                         "kryt t 5 --p 97",
                         "kryt t 5 --foo",
                         "kryt dixon 5 --p 99",
                         "nieznane"};
    for (const char* args : bad) {
        const CommandOutcome run = RunCli(words(args));
        EXPECT_EQ(run.code, 2) << args;
        // Nothing may reach standard output on bad input, or a script reading it could take a part
        // for a result.
        EXPECT_TRUE(run.out.isEmpty()) << args;
        EXPECT_FALSE(run.err.trimmed().isEmpty()) << args;
    }
}

TEST(Odrzuty, DixonReproducesTheStepsAndTheResult) {
    // The final "-" means standard input. The numbers are parted by a blank, a semicolon, a line
    // break and a tab on purpose.
    const CommandOutcome run =
        RunCli(words("odrzuty --test dixon -"), QStringLiteral("1 2;3\n\t100\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // Round 1 spans 99: the low gap is (2 - 1) / 99 = 0,010 and the high gap (100 - 3) / 99 =
    // 0,980, above 0,829, so 100 goes. Round 2 spans 2, both gaps are 0,500 and stay below 0,970,
    // so the test ends with three values.
    EXPECT_EQ(run.out, QStringLiteral(
                           "Wyniki analiz:\n"
                           "  1      2      3    100    \n"
                           "n = 4  1 iteracja   Qmin =   0,010 Qmax =   0,980 Qkryt =   0,829\n"
                           "Qmax > Qkryt odrzucono ostatnią próbę   100      \n"
                           "n = 3  2 iteracja   Qmin =   0,500 Qmax =   0,500 Qkryt =   0,970  OK\n"
                           "Po przeprowadzeniu testu Dixona   n = 3\n"
                           "\n"
                           "Odrzucone: 100\n"
                           "Przyjęte: 1; 2; 3\n"
                           "Średnia przyjętych: 2\n"));
}

TEST(Odrzuty, DixonJsonListsRejectedKeptAndMean) {
    // Decimal commas are accepted in the input, so a comma does not part two numbers.
    const CommandOutcome run =
        RunCli(words("odrzuty --json --test dixon -"), QStringLiteral("1,5 1,6 1,55\n1,58 9,9\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    EXPECT_EQ(json.value(QStringLiteral("odrzucone")).toArray(), QJsonArray({9.9}));
    EXPECT_EQ(json.value(QStringLiteral("przyjete")).toArray().size(), 4);
    // The mean covers the four values kept; with 9,9 included it would be about 3.2 instead of
    // 1.5575.
    EXPECT_NEAR(json.value(QStringLiteral("srednia")).toDouble(), (1.5 + 1.6 + 1.55 + 1.58) / 4,
                1e-12);
}

TEST(Odrzuty, EqualValuesRejectNothing) {
    // Equal values have a range of zero, by which the Dixon quotient cannot be divided. The
    // command treats this as a finished test with nothing rejected, not as an error, and says so
    // in the report.
    const CommandOutcome run = RunCli(words("odrzuty --test dixon --json -"),
                                      QStringLiteral("2.5 2.5 2.5 2.5 2.5 2.5 2.5 2.5 2.5 2.5"));
    ASSERT_EQ(run.code, 0);
    const QJsonObject json = run.json();
    EXPECT_TRUE(json.value(QStringLiteral("odrzucone")).toArray().isEmpty());
    EXPECT_TRUE(json.value(QStringLiteral("raport"))
                    .toArray()
                    .contains(QStringLiteral("Nie można przeprowadzić testu - zerowa różnica")));
}

TEST(Odrzuty, GrubbsJsonHasTheStatisticsAndCriticalValues) {
    const CommandOutcome run =
        RunCli(words("odrzuty --test grubbs --p 95 --json -"), QStringLiteral("10\n1\n1,01\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    EXPECT_EQ(json.value(QStringLiteral("odrzucone")).toArray(), QJsonArray({10}));
    const QJsonObject upper = json.value(QStringLiteral("statystyki"))
                                  .toObject()
                                  .value(QStringLiteral("gorny"))
                                  .toObject();
    // For three values G cannot exceed 2 / sqrt(3) = 1.1547, so the critical 1.15 is barely within
    // reach. The sample comes very close to that limit because 1 and 1,01 lie almost together.
    EXPECT_DOUBLE_EQ(upper.value(QStringLiteral("Gkryt")).toDouble(), 1.15);
    EXPECT_GT(upper.value(QStringLiteral("G")).toDouble(), 1.15);
    EXPECT_EQ(json.value(QStringLiteral("najgorszy")).toString(), QStringLiteral("gorny"));
}

TEST(Odrzuty, ReadsAFileAndRefusesBadNumbers) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liczby.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1;2;3\n4 5 abc\n");
    // Closing writes the buffered text to disk; before that the command might find the file empty.
    file.close();
    const CommandOutcome run = RunCli(
        {QStringLiteral("odrzuty"), QStringLiteral("--test"), QStringLiteral("dixon"), path});
    EXPECT_EQ(run.code, 2);
    // Lines are counted from 1, and the message quotes the piece that could not be read.
    EXPECT_EQ(run.err, QStringLiteral("Wiersz 2: To nie jest liczba: abc\n"));

    const CommandOutcome missing =
        RunCli({QStringLiteral("odrzuty"), QStringLiteral("--test"), QStringLiteral("grubbs"),
                dir.filePath(QStringLiteral("brak.txt"))});
    EXPECT_EQ(missing.code, 2);
    EXPECT_TRUE(missing.err.startsWith(QStringLiteral("Nie można otworzyć pliku")));

    // The file exists here, so the missing --test is a reason for refusal too.
    const CommandOutcome noTest = RunCli({QStringLiteral("odrzuty"), path});
    EXPECT_EQ(noTest.code, 2);
}

TEST(Odrzuty, FewerThanThreeValuesAreRefusedNotReportedAsKept) {
    // Covers zero, one and two values for both tests, as text and as JSON. A mean or a list of
    // kept values would look like a passed test although none was carried out.
    const std::pair<const char*, const char*> cases[] = {
        {"odrzuty --test dixon -", ""},         {"odrzuty --test grubbs -", ""},
        {"odrzuty --test dixon --json -", "5"}, {"odrzuty --test grubbs --json -", "5"},
        {"odrzuty --test dixon -", "5 6"},      {"odrzuty --test grubbs -", "5\n6\n"}};
    for (const auto& [args, input] : cases) {
        const CommandOutcome run = RunCli(words(args), QString::fromUtf8(input));
        EXPECT_EQ(run.code, kExitBadInput) << args << " / " << input;
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("wymaga co najmniej 3 wyników")))
            << run.err.toStdString();
    }
}

TEST(LomiraCli, AnInputFileThatCannotBeOpenedIsBadInputWithThePolishReason) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("brak.txt"));
    const QString points = dir.filePath(QStringLiteral("punkty.txt"));
    QFile file(points);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The points are valid, so "porownaj" gets past its first file and can only fail on the
    // second.
    file.write("1 2\n2 4,1\n3 5,9\n");
    file.close();
    const std::pair<const char*, QStringList> cases[] = {
        {"krzywa --wzor 1", {missing}},    {"porownaj", {points, missing}},
        {"wynik --probka 3", {missing}},   {"karta --typ shewhart", {missing}},
        {"karta --typ odzysk", {missing}}, {"odrzuty --test dixon", {missing}},
        {"krzywa --wzor 1", {dir.path()}},
    };
    // The file at fault is the last argument in every row, which is why the message is built from
    // files.back(). A folder has a reason of its own, since it does exist.
    for (const auto& [command, files] : cases) {
        const CommandOutcome run = RunCli(words(command) + files);
        EXPECT_EQ(run.code, kExitBadInput) << command;
        const QString reason = files.back() == missing ? QStringLiteral("plik nie istnieje")
                                                       : QStringLiteral("to jest folder, nie plik");
        EXPECT_EQ(run.err,
                  QStringLiteral("Nie można otworzyć pliku %1: %2\n").arg(files.back(), reason))
            << command;
    }
}

TEST(CliDatabase, IsReachedWithTheAccountsOfTheLocationFileAndAMissingFileIsNamed) {
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("lab.baza"));
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An empty file is enough: settingsFor looks at whether the path is a file and does not open
    // it as a database.
    file.close();
    IniFile location(dir.filePath(QStringLiteral("lomira_cs.INI")));
    ASSERT_TRUE(location.writeString(QStringLiteral("USER"),
                                     QStringLiteral("ADMINISTRATOR_PASSWORD"),
                                     QStringLiteral("haslo-serwera")));
    // Names a different database on purpose. The path given by the caller must win over it, while
    // the password is still taken from the location file.
    ASSERT_TRUE(location.writeString(QStringLiteral("DATABASE"), QStringLiteral("FILENAME"),
                                     dir.filePath(QStringLiteral("inna.baza"))));

    const Result<DatabaseSettings> local = CliDatabase::settingsFor(database, location);
    ASSERT_TRUE(local) << local.error().toStdString();
    EXPECT_EQ(local->path, database);
    EXPECT_EQ(local->administratorPassword, QStringLiteral("haslo-serwera"));
    // A path with a server name in front cannot be checked on this machine, so it is accepted as
    // it stands.
    const QString server = QStringLiteral("serwer:/bazy/lab.baza");
    const Result<DatabaseSettings> remote = CliDatabase::settingsFor(server, location);
    ASSERT_TRUE(remote) << remote.error().toStdString();
    EXPECT_EQ(remote->path, server);

    const QString missing = dir.filePath(QStringLiteral("brak.baza"));
    const std::pair<QString, QString> refused[] = {
        {missing, QStringLiteral("plik nie istnieje")},
        {dir.path(), QStringLiteral("to jest folder, nie plik")}};
    for (const auto& [path, reason] : refused) {
        const Result<DatabaseSettings> settings = CliDatabase::settingsFor(path, location);
        ASSERT_FALSE(settings) << path.toStdString();
        EXPECT_EQ(settings.error(),
                  QStringLiteral("Nie można otworzyć bazy danych %1: %2").arg(path, reason));
    }
    // The command passes the same message on to standard error. Here a missing database counts as
    // bad input.
    const CommandOutcome run = RunCli(words("karta --typ shewhart --id 1 --baza") << missing);
    EXPECT_EQ(run.code, kExitBadInput);
    EXPECT_EQ(
        run.err,
        QStringLiteral("Nie można otworzyć bazy danych %1: plik nie istnieje\n").arg(missing));
}

TEST(Haslo, PrintsAHashThatVerifiesAndRefusesAnEmptyPassword) {
    // The password is read from standard input, where it does not show up in the list of running
    // processes. It contains a blank, so the line has to be taken whole, and the line break must
    // not become part of it.
    const CommandOutcome run = RunCli(words("haslo"), QStringLiteral("Tajne haslo\n"));
    ASSERT_EQ(run.code, kExitOk);
    const QString hash = run.out.trimmed();
    EXPECT_FALSE(hash.contains(QStringLiteral("Tajne")));
    // Goes through the check itself rather than comparing with a fixed text, so the test does not
    // depend on how the hash is written.
    EXPECT_TRUE(verifyPassword(QStringLiteral("Tajne haslo"), hash));
    // A line break alone is an empty password.
    EXPECT_EQ(RunCli(words("haslo"), QStringLiteral("\n")).code, kExitBadInput);
}

TEST(LomiraCli, TheProgramAnswersOnItsStreamsWithItsExitCodes) {
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the program at an empty settings folder. Otherwise a level chosen by the user who
    // runs the tests could change the critical values expected below.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    process.setProcessEnvironment(environment);

    process.start(QStringLiteral(LOMIRA_CLI_PATH), {QStringLiteral("kryt"), QStringLiteral("f"),
                                                    QStringLiteral("10"), QStringLiteral("10")});
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray("F(10,10; 0,95) = 2,98\n"));

    process.start(QStringLiteral(LOMIRA_CLI_PATH),
                  {QStringLiteral("odrzuty"), QStringLiteral("--test"), QStringLiteral("dixon"),
                   QStringLiteral("--json"), QStringLiteral("-")});
    process.write("1 2 3 100\n");
    // The program reads standard input up to its end. With the channel left open it would keep
    // waiting, and waitForFinished would run into its timeout.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0);
    const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    EXPECT_EQ(json.value(QStringLiteral("odrzucone")).toArray(), QJsonArray({100}));
    EXPECT_DOUBLE_EQ(json.value(QStringLiteral("srednia")).toDouble(), 2);

    // The table is named but the number is missing, so the usage text is expected on standard
    // error.
    process.start(QStringLiteral(LOMIRA_CLI_PATH), {QStringLiteral("kryt"), QStringLiteral("t")});
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(
        QString::fromUtf8(process.readAllStandardError()).contains(QStringLiteral("Użycie")));
}

TEST(LomiraCli, StandardErrorCarriesOnlyTheProgramsOwnMessage) {
    // Without a runtime folder Qt would note it in English on every run.
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    // Takes the runtime folder away even where the system sets one, so that the situation in which
    // Qt would speak up arises on every machine.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Logging rules from outside could silence Qt's message and let the test pass for the wrong
    // reason.
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    process.setProcessEnvironment(environment);

    process.start(QStringLiteral(LOMIRA_CLI_PATH), words("kryt t 5"));
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), kExitOk);
    // Compared as a whole, not with contains: a single extra line from a library has to fail the
    // test.
    EXPECT_EQ(process.readAllStandardError(), QByteArray());

    process.start(QStringLiteral(LOMIRA_CLI_PATH), words("kryt t abc"));
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), kExitBadInput);
    // On bad input the program's own message must stand alone as well, in UTF-8 and with one line
    // break at its end.
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              QStringLiteral("Liczba stopni swobody musi być liczbą całkowitą, a nie: abc\n"));
}

} // namespace
