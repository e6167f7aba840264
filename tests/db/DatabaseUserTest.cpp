/*
 * Checks the rules for the database user that lomira-makedb can create. DatabaseUserName and
 * CheckDatabaseUser are called directly for the name, the password and the kind of database
 * location. The maker program is then run as a separate process, once for each MakeDbCase, to see
 * that the same refusals reach its exit code and error output and that no database file is left
 * behind.
 */
#include "db/DatabaseUser.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

TEST(DatabaseUserName, IsAPlainIdentifierInCapitalsOtherThanTheAdministrator) {
    // Outer spaces are dropped and letters turned into capitals. Digits, an underscore and a
    // dollar sign may follow the first letter, and one letter is enough.
    const std::pair<const char*, const char*> accepted[] = {
        {"laboratorium", "LABORATORIUM"}, {" Lab_1$ ", "LAB_1$"}, {"a", "A"}};
    for (const auto& [text, name] : accepted) {
        const Result<QString> result = DatabaseUserName(QString::fromUtf8(text));
        ASSERT_TRUE(result) << text;
        EXPECT_EQ(*result, QString::fromUtf8(name));
    }
    // Refused are an empty name, a leading digit, characters that cannot stand in a plain
    // identifier, letters outside ASCII, the administrator's name even in small letters, and a
    // name of 32 characters.
    const char* refused[] = {"",
                             "1lab",
                             "lab;DROP USER SYSDBA",
                             "lab\"x",
                             "łódź",
                             "sysdba",
                             "abcdefghijabcdefghijabcdefghijab"};
    for (const char* text : refused)
        EXPECT_FALSE(DatabaseUserName(QString::fromUtf8(text))) << text;
}

TEST(CheckDatabaseUser, NeedsAPasswordAndADatabaseOnAServer) {
    // A server location has a host, with or without a port, and a colon before the path. The
    // location refused below is a bare path.
    const QString server = QStringLiteral("serwer/3050:/srv/lomira/lomira.baza");
    EXPECT_TRUE(CheckDatabaseUser(server, {QStringLiteral("lab"), QStringLiteral("tajne")}));
    EXPECT_TRUE(CheckDatabaseUser(QStringLiteral("localhost:/srv/l.baza"),
                                  {QStringLiteral("lab"), QStringLiteral("tajne")}));
    EXPECT_EQ(CheckDatabaseUser(server, {QStringLiteral("lab"), QString()}).error(),
              QStringLiteral("Hasło użytkownika bazy nie może być puste."));
    EXPECT_TRUE(CheckDatabaseUser(QStringLiteral("/srv/lomira/lomira.baza"),
                                  {QStringLiteral("lab"), QStringLiteral("tajne")})
                    .error()
                    .startsWith(QStringLiteral("Użytkownika bazy tworzy się tylko w bazie na "
                                               "serwerze")));
    // The name rule applies here too: a good password and a server location do not make up for the
    // administrator's name.
    EXPECT_FALSE(CheckDatabaseUser(server, {QStringLiteral("SYSDBA"), QStringLiteral("tajne")}));
}

// lomira-makedb takes the user's password from the standard input or the environment and
// refuses a user it cannot make before it makes any database file.
struct MakeDbCase {
    // Becomes the last part of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    const char* name;
    QStringList arguments; // the database file in the work folder is appended
    const char* standardInput;
    const char* passwordVariable; // nullptr: not set
    // A part of the expected error output, not the whole of it.
    const char* message;
};

class MakeDbUser : public ::testing::TestWithParam<MakeDbCase> {};

TEST_P(MakeDbUser, IsRefusedWithoutMakingTheDatabase) {
    const MakeDbCase& c = GetParam();
    // A new, empty folder for each case, so a database file found at the end could only come from
    // this run.
    QTemporaryDir work;
    const QString database = work.filePath(QStringLiteral("lomira.baza"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A value inherited from the shell that runs the tests would otherwise supply a password to
    // cases that mean to give none in the environment.
    environment.remove(QStringLiteral("LOMIRA_HASLO_UZYTKOWNIKA"));
    if (c.passwordVariable != nullptr)
        environment.insert(QStringLiteral("LOMIRA_HASLO_UZYTKOWNIKA"),
                           QString::fromUtf8(c.passwordVariable));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(LOMIRA_MAKEDB_PATH), QStringList(c.arguments) << database);
    process.write(c.standardInput);
    // Closing the channel gives the program an end of input after the written text, so it cannot
    // wait for more. With an empty standardInput it meets the end at once.
    process.closeWriteChannel();
    // Fails also when the program could not be started, and stops the test there, since an exit
    // code would then mean nothing.
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(errors.contains(QString::fromUtf8(c.message))) << errors.toStdString();
    // The password must not be repeated in the error output, not even when it was given on the
    // command line, where the message names just the unknown option.
    EXPECT_FALSE(errors.contains(QStringLiteral("tajne"))) << errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(database));
}

// The database is a local file in each case, yet EmptyPassword and BadName expect their own
// messages, so the password and the name must be checked before the location. The line end after a
// password is not part of it: a lone line end counts as an empty password.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakeDbUser,
    testing::Values(MakeDbCase{"PasswordFromInputButAFile",
                               {QStringLiteral("--uzytkownik"), QStringLiteral("lab")},
                               "tajne\n",
                               nullptr,
                               "Użytkownika bazy tworzy się tylko w bazie na serwerze"},
                    MakeDbCase{"PasswordFromTheEnvironmentButAFile",
                               {QStringLiteral("--uzytkownik"), QStringLiteral("lab")},
                               "",
                               "tajne",
                               "Użytkownika bazy tworzy się tylko w bazie na serwerze"},
                    MakeDbCase{"EmptyPassword",
                               {QStringLiteral("--uzytkownik"), QStringLiteral("lab")},
                               "\n",
                               nullptr,
                               "Hasło użytkownika bazy nie może być puste."},
                    MakeDbCase{"BadName",
                               {QStringLiteral("--uzytkownik"), QStringLiteral("lab;x")},
                               "tajne\n",
                               nullptr,
                               "Nazwa użytkownika bazy \"lab;x\" jest niedozwolona"},
                    MakeDbCase{"UserOnlyWithoutAUser",
                               {QStringLiteral("--tylko-uzytkownik")},
                               "",
                               nullptr,
                               "Użycie: lomira-makedb"},
                    MakeDbCase{"PasswordOnTheCommandLine",
                               {QStringLiteral("--uzytkownik"), QStringLiteral("lab"),
                                QStringLiteral("--haslo"), QStringLiteral("tajne")},
                               "",
                               nullptr,
                               "Nieznana opcja: --haslo"}),
    [](const testing::TestParamInfo<MakeDbCase>& row) { return std::string(row.param.name); });

} // namespace
