/*
 * Checks how words on a command line are told apart from options, and how four built programs
 * answer on the command line. The first test calls LooksLikeOption directly. The second starts a
 * program in an empty working folder with its own settings and data folders, then compares the
 * exit code, the text on the matching stream and the folder, which must stay empty.
 */
#include "base/CommandLine.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

// The exit code also chooses the stream to search, so a help case needs 0 and a refusal a code
// other than 0. The text may stand anywhere in the output.
struct ProgramCase {
    const char* name;
    const char* program;
    QStringList arguments;
    int exitCode;
    const char* output; // expected in stdout, or in stderr when the code is not 0
};

void PrintTo(const ProgramCase& c, std::ostream* os) {
    *os << c.name;
}

class EveryProgram : public ::testing::TestWithParam<ProgramCase> {};

} // namespace

// A leading dash isn't enough: "-" alone means standard input, and "-5" and "-2,5" are numbers.
// "--" does count as an option, while "/B" doesn't.
TEST(CommandLine, OptionLikeWordsAreNeitherStandardInputNorNumbers) {
    const std::pair<const char*, bool> cases[] = {{"--help", true}, {"-x", true},  {"--", true},
                                                  {"-", false},     {"-5", false}, {"-2,5", false},
                                                  {"plik", false},  {"/B", false}};
    for (const auto& [word, option] : cases)
        EXPECT_EQ(LooksLikeOption(QString::fromUtf8(word)), option) << word;
}

TEST_P(EveryProgram, AnswersHelpAndRefusesUnknownOptionsWithoutMakingAnyFile) {
    const ProgramCase& c = GetParam();
    QTemporaryDir home;
    QTemporaryDir work;
    QProcess process;
    // Starts from the full environment, so that the program still finds its libraries, and then
    // replaces the folders. The two folders named here don't exist yet.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    // The usage of the desktop program needs no display: a platform that does
    // not exist would end it at once if it opened a window.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       c.exitCode == 0 ? QStringLiteral("brak") : QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(work.path());
    process.start(QString::fromUtf8(c.program), c.arguments);
    // A program that hangs is killed after 60 seconds and waited for, so that it's gone before its
    // temporary folders are removed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        FAIL() << "still running";
    }
    // The exit code has a meaning only after a normal exit, so a crash is looked for first.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), c.exitCode);
    const QString text = QString::fromUtf8(c.exitCode == 0 ? process.readAllStandardOutput()
                                                           : process.readAllStandardError());
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.output))) << text.toStdString();
    // Hidden entries are included so that a dot file left behind is noticed too.
    EXPECT_TRUE(QDir(work.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// In "cliOptionForAFile" the word "-x" stands where "odrzuty" expects its file, and it must be
// reported as an unknown option, not opened as a file. Options also differ between programs:
// "--baza" is unknown to lomira-zapelnij.
INSTANTIATE_TEST_SUITE_P(
    Programs, EveryProgram,
    ::testing::Values(
        ProgramCase{"csHelp", LOMIRA_CS_PATH, {QStringLiteral("--help")}, 0, "Użycie: lomira_cs"},
        ProgramCase{"csUnknown",
                    LOMIRA_CS_PATH,
                    {QStringLiteral("--nieznana")},
                    2,
                    "Nieznana opcja: --nieznana"},
        ProgramCase{
            "cliHelp", LOMIRA_CLI_PATH, {QStringLiteral("--help")}, 0, "Użycie: lomira-cli"},
        ProgramCase{"cliUnknown",
                    LOMIRA_CLI_PATH,
                    {QStringLiteral("--nieznana")},
                    2,
                    "Nieznana opcja: --nieznana"},
        ProgramCase{"cliOptionForAFile",
                    LOMIRA_CLI_PATH,
                    {QStringLiteral("odrzuty"), QStringLiteral("--test"), QStringLiteral("dixon"),
                     QStringLiteral("-x")},
                    2,
                    "Nieznana opcja: -x"},
        ProgramCase{"makedbHelp",
                    LOMIRA_MAKEDB_PATH,
                    {QStringLiteral("--help")},
                    0,
                    "Użycie: lomira-makedb"},
        ProgramCase{
            "makedbUnknown", LOMIRA_MAKEDB_PATH, {QStringLiteral("-x")}, 2, "Nieznana opcja: -x"},
        ProgramCase{"zapelnijHelp",
                    LOMIRA_ZAPELNIJ_PATH,
                    {QStringLiteral("--help")},
                    0,
                    "Użycie: lomira-zapelnij"},
        ProgramCase{"zapelnijUnknown",
                    LOMIRA_ZAPELNIJ_PATH,
                    {QStringLiteral("--baza"), QStringLiteral("lab.baza")},
                    2,
                    "Nieznana opcja: --baza"}),
    [](const ::testing::TestParamInfo<ProgramCase>& param) {
        // Gives the tests readable names in place of index numbers.
        return std::string(param.param.name);
    });
