/*
 * Runs the "archiwum" command against a temporary database and checks its exit code, its messages,
 * the archive file and the backup date it records. The fixture keeps its own connection open while
 * the command works on the same database by path. The date goes to the user settings file, so
 * TempUserFolders has to stand in for the real folders during the run. Exit code 0 means a
 * finished backup, 2 bad arguments, and 1 a backup that was refused or failed; in the last two
 * cases the tests also look for side effects that must not be there.
 */
#include "RunCommand.h"
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "TempUserFolders.h"
#include "base/IniFile.h"
#include "db/WriteTransaction.h"
#include "db/persons/PersonsStore.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::test;

namespace {

// The command keeps the date of the last backup in the user settings file, here
// in a folder of the test's own.
class ArchiwumCommand : public ::testing::Test {
protected:
    // Inserts the rows that a BADANIA row points to before that row itself: indicator 3, method 4
    // and person 20. This single BADANIA row is the 1 that the command later reports.
    void SetUp() override {
        db = database.connect(prompt);
        WriteTransaction write(*db);
        db->execute(SqlStatement(QStringLiteral("INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (3, 'Azotany')")));
        db->execute(SqlStatement(QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (4, 3, 'UV')")));
        db->execute(SqlStatement(QStringLiteral("INSERT INTO OSOBY (ID, NAZWISKO) VALUES (20, 'Nowak')")));
        db->execute(SqlStatement(QStringLiteral("INSERT INTO BADANIA (ID, TYP, ID_WSK, ID_METODY, "
                                                "ID_OSOBY) VALUES (5, 0, 3, 4, 20)")));
        // Another connection sees the rows only after the commit; without it the command would not
        // count the BADANIA row.
        write.commit();
    }

    QString archive() const { return database.folder() + QStringLiteral("/kopia.fbk"); }
    // Opens the settings file anew on each call, so it sees what the command has just written. An
    // empty string means that no backup was recorded.
    QString recordedDate() const {
        return IniFile(userFolders.folders().UserSettingsFile())
            .readString(QStringLiteral("BACKUP"), QStringLiteral("DATE"), QString());
    }
    // An administrator "KIEROWNIK" with a password and "LABORANT" with data entry
    // rights, with the login switched on.
    void requireLogin() {
        PersonsStore store(*db);
        PersonEdit boss{QStringLiteral("Anna"), QStringLiteral("Kowalska"), QString(),
                        QStringLiteral("kierownik"), RightsLevel::Administrator,
                        QStringLiteral("tajne-1")};
        PersonEdit worker{QStringLiteral("Jan"), QStringLiteral("Lis"), QString(),
                          QStringLiteral("laborant"), RightsLevel::Editing,
                          QStringLiteral("tajne-2")};
        // A failing ASSERT_TRUE leaves only this helper; the calling test would go on without the
        // accounts.
        ASSERT_TRUE(store.addPerson(boss).ok());
        ASSERT_TRUE(store.addPerson(worker).ok());
        // The first flag switches the login on. It is set last, when an administrator who can pass
        // it already exists.
        store.saveSecurityOptions(SecurityOptions{true, false, false});
    }

    TempUserFolders userFolders;
    ScriptedPrompt prompt;
    TempDatabase database;
    // Declared last so that it is destroyed first: the connection closes before TempDatabase and
    // the prompt it was opened with go away.
    std::unique_ptr<TDataM> db;
};

TEST_F(ArchiwumCommand, BacksUpTheOpenDatabaseAndRecordsTheDateAfterward) {
    // The backup has to work while this connection is open, not only on a database nobody uses.
    ASSERT_TRUE(db->isConnected());
    const CommandOutcome outcome =
        RunCommand(QStringLiteral("archiwum"),
                   {QStringLiteral("--baza"), database.path(), QStringLiteral("--json"), archive()});
    ASSERT_EQ(outcome.code, 0) << outcome.err.toStdString();
    EXPECT_EQ(outcome.json().value(QStringLiteral("archiwum")).toString(), archive());
    EXPECT_EQ(outcome.json().value(QStringLiteral("baza")).toString(), database.path());
    EXPECT_EQ(outcome.json().value(QStringLiteral("badania")).toInt(), 1);
    EXPECT_TRUE(QFile::exists(archive()));
    EXPECT_FALSE(recordedDate().isEmpty());
    // Makes sure the date went to the test's own folder and not into the settings of whoever runs
    // the tests.
    EXPECT_TRUE(userFolders.folders().UserSettingsFile().startsWith(userFolders.root()));

    // Without --json the same result comes as text. A second file name is used because the first
    // archive already exists.
    const CommandOutcome text = RunCommand(
        QStringLiteral("archiwum"),
        {QStringLiteral("--baza"), database.path(), database.folder() + QStringLiteral("/b.fbk")});
    EXPECT_EQ(text.code, 0);
    // Both values go into one arg() call, which fills the places in a single pass, so a percent
    // sign in the first path cannot be taken for a place marker.
    EXPECT_EQ(text.out, QStringLiteral("Archiwum bazy %1 zapisano w pliku %2/b.fbk.\n"
                                       "Sprawdzono odtworzenie: 1 badań.\n")
                            .arg(database.path(), database.folder()));
}

TEST_F(ArchiwumCommand, BadInputIsRefusedWithoutWriting) {
    // The database x.baza is not created by the test, and still the messages speak of the
    // arguments: these are checked before the database is opened. A row with nullptr checks the
    // exit code only.
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{QStringLiteral("kopia.fbk")}, "Brak opcji --baza PLIK_BAZY"},
        {{QStringLiteral("--baza"), QStringLiteral("x.baza")}, "Podaj jeden plik archiwum WYJSCIE.fbk"},
        {{QStringLiteral("--baza"), QStringLiteral("x.baza"), QStringLiteral("a.fbk"),
          QStringLiteral("b.fbk")},
         "Podaj jeden plik archiwum WYJSCIE.fbk"},
        {{QStringLiteral("--baza"), QStringLiteral("x.baza"), QStringLiteral("a*.fbk")},
         "Nazwa pliku nie może zawierać \"*\""},
        {{QStringLiteral("--baza"), QStringLiteral("x.baza"), QStringLiteral("x.baza")},
         "Plik archiwum nie może być plikiem archiwizowanej bazy danych."},
        {{QStringLiteral("--haslo"), QStringLiteral("x")}, nullptr},
    };
    for (const auto& c : cases) {
        const CommandOutcome outcome = RunCommand(QStringLiteral("archiwum"), c.args);
        EXPECT_EQ(outcome.code, 2) << c.args.join(QLatin1Char(' ')).toStdString();
        if (c.message != nullptr) {
            EXPECT_EQ(outcome.err, QString::fromUtf8(c.message) + QLatin1Char('\n'));
        }
    }
    // Checked once after the loop, since a date written by any of the rows would still be there.
    EXPECT_TRUE(recordedDate().isEmpty());
}

// A missing database is told in Polish, not in the engine's English.
TEST_F(ArchiwumCommand, AFailedBackupRecordsNoDate) {
    const QString missing = database.folder() + QStringLiteral("/brak.baza");
    const CommandOutcome outcome = RunCommand(QStringLiteral("archiwum"),
                                              {QStringLiteral("--baza"), missing, archive()});
    // A database that is not there gives 1 here, not the 2 of bad arguments.
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.err, QStringLiteral("Nie można otworzyć bazy danych %1: plik nie istnieje\n")
                               .arg(missing));
    EXPECT_FALSE(QFile::exists(archive()));
    EXPECT_TRUE(recordedDate().isEmpty());
}

TEST_F(ArchiwumCommand, WithLoginOnlyAnAdministratorFromStandardInputMayArchive) {
    requireLogin();
    const QStringList args{QStringLiteral("--baza"), database.path(), archive()};
    // Standard input carries the login name on one line and the password on the next. The rows are
    // a valid login without administrator rights, an administrator with a wrong password, and no
    // input; they all get the same message.
    for (const char* refused : {"laborant\ntajne-2\n", "kierownik\nzłe\n", ""}) {
        const CommandOutcome outcome =
            RunCommand(QStringLiteral("archiwum"), args, QString::fromUtf8(refused));
        EXPECT_EQ(outcome.code, 1) << refused;
        EXPECT_EQ(outcome.err, QStringLiteral("Nie masz uprawnień do tej operacji\n"));
    }
    // Has to come before the permitted run, which writes to the same path.
    EXPECT_FALSE(QFile::exists(archive()));
    const CommandOutcome allowed =
        RunCommand(QStringLiteral("archiwum"), args, QStringLiteral("kierownik\ntajne-1\n"));
    EXPECT_EQ(allowed.code, 0) << allowed.err.toStdString();
    EXPECT_TRUE(QFile::exists(archive()));
}

} // namespace
