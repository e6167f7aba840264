/*
 * Drives the backup window and the commands around it without a user: the tests fill its fields,
 * call its slots directly and queue answers in a scripted prompt, which records what was shown.
 * The fixture's temporary context supplies a fresh database, the settings file and the remembered
 * mail address. Windows and commands share that context, so what one records, such as the last
 * archive or an address, can be checked in the next. An expected question needs its answer queued
 * before the call that asks it.
 */
#include "EngineAdministrator.h"
#include "TempAppContext.h"
#include "app/ui/DatabaseToolsCommands.h"
#include "base/IniFile.h"
#include "db/TDataM.h"
#include "exchange/archive/BackupSettings.h"
#include "exchange/archive/BackupTarget.h"
#include "exchange/ui/TfrmBackup.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::test;

namespace {

class BackupWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp.connectFreshDatabase()); }

    // The values are given by position and must follow the order of BackupWindowSetup's fields.
    // The last one is a pointer into the context, so an address typed in one window outlives it
    // and reaches the next.
    BackupWindowSetup setup() {
        return {temp.context().databaseSettings().path,
                temp.context().userSettingsFile(),
                temp.folders().ProgramFolder(),
                temp.filePath(QStringLiteral("Publiczny")),
                QStringLiteral("Lomira"),
                EngineAdministrator(),
                &temp.context().archiveMailAddress()};
    }
    // Opens the settings file anew at each call, so the tests see what the window has really
    // stored there.
    QString recordedDate() {
        return IniFile(temp.context().userSettingsFile())
            .readString(QStringLiteral("BACKUP"), QStringLiteral("DATE"), QString());
    }

    TempAppContext temp;
};

TEST_F(BackupWindow, BacksUpTheProgramsOpenDatabaseAndShowsTheDateOnlyAfterward) {
    ASSERT_TRUE(temp.context().dataModule()->isConnected());
    // These tests do not look at what the window passes to its callback, so an empty one is
    // enough.
    TfrmBackup window(setup(), temp.prompt(), [](const QString&) {});
    EXPECT_EQ(window.BazaEd()->text(), temp.context().databaseSettings().path);
    EXPECT_EQ(window.DestEd()->text(),
              WithExtension(temp.context().databaseSettings().path, QStringLiteral(".fbk")));
    EXPECT_TRUE(window.LastBackupLabel()->text().isEmpty());

    // First a name that must be refused: archiwizuj returns false, no date is recorded, and the
    // prompt shows the reason. A date stored here would claim a backup that was never made.
    window.DestEd()->setText(temp.filePath(QStringLiteral("kopia*.fbk")));
    EXPECT_FALSE(window.archiwizuj());
    EXPECT_TRUE(recordedDate().isEmpty());
    EXPECT_EQ(temp.prompt().shown().back().text, QStringLiteral("Nazwa pliku nie może zawierać \"*\""));

    // The quoted path with a blank must produce a file under the name without quotes.
    window.DestEd()->setText(QLatin1Char('"') + temp.filePath(QStringLiteral("kopia bazy.fbk")) +
                             QLatin1Char('"'));
    ASSERT_TRUE(window.archiwizuj()) << temp.prompt().messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFile::exists(temp.filePath(QStringLiteral("kopia bazy.fbk"))));
    EXPECT_EQ(temp.prompt().shown().back().caption, QStringLiteral("Gotowe"));
    EXPECT_FALSE(recordedDate().isEmpty());
    // The backup has only just been made, so its age rounds to 0 hours; the two blanks before
    // \"temu\" belong to the text.
    EXPECT_TRUE(window.LastBackupLabel()->text().startsWith(QStringLiteral("Ostatnia archiwizacja: 0 godzin  temu (")));

    // The next opening proposes the archive made last.
    TfrmBackup again(setup(), temp.prompt(), [](const QString&) {});
    // The proposal now comes from the recorded archive, no longer from the database name, and it
    // is stored without the quotes typed above.
    EXPECT_EQ(again.DestEd()->text(), temp.filePath(QStringLiteral("kopia bazy.fbk")));
}

TEST_F(BackupWindow, TargetCommandsChangeOnlyTheArchiveField) {
    TfrmBackup window(setup(), temp.prompt(), [](const QString&) {});
    window.BazaEd()->setText(QStringLiteral("/lab/Bazy/lomira.baza"));
    window.wstawFolderPubliczny();
    // The folder comes from the setup and the name from the database field: lomira.baza turns into
    // lomira.fbk.
    EXPECT_EQ(window.DestEd()->text(), temp.filePath(QStringLiteral("Publiczny/lomira.fbk")));
    window.dodajDate();
    const QString dated = window.DestEd()->text();
    EXPECT_EQ(dated, temp.filePath(QStringLiteral("Publiczny/lomira")) +
                         DateForFileName(QDate::currentDate()) + QStringLiteral(".fbk"));
    // A second press on the same day must not add the date again.
    window.dodajDate();
    EXPECT_EQ(window.DestEd()->text(), dated);
    EXPECT_EQ(window.BazaEd()->text(), QStringLiteral("/lab/Bazy/lomira.baza"));
}

TEST_F(BackupWindow, BrowsingOffersEveryKindOfDatabaseAndCancellingKeepsTheFields) {
    TfrmBackup window(setup(), temp.prompt(), [](const QString&) {});
    const QString database = window.BazaEd()->text();
    const QString archive = window.DestEd()->text();
    // An empty answer stands for a cancelled dialog. Both dialogs are cancelled first, and the
    // fields must keep their text.
    temp.prompt().answer(std::nullopt);
    window.chooseDatabase();
    temp.prompt().answer(std::nullopt);
    window.chooseArchive();
    EXPECT_EQ(window.BazaEd()->text(), database);
    EXPECT_EQ(window.DestEd()->text(), archive);

    temp.prompt().answer(QStringLiteral("/lab/stara.ferlant"));
    window.chooseDatabase();
    temp.prompt().answer(QStringLiteral("/lab/kopia.gbk"));
    window.chooseArchive();
    EXPECT_EQ(window.BazaEd()->text(), QStringLiteral("/lab/stara.ferlant"));
    EXPECT_EQ(window.DestEd()->text(), QStringLiteral("/lab/kopia.gbk"));
    const auto& shown = temp.prompt().shown();
    // Four dialogs were shown: entries 0 and 1 are the cancelled ones, 2 is the database choice
    // and 3 the archive choice. The indexes below rely on this order.
    ASSERT_EQ(shown.size(), 4u);
    for (const char* kind :
         {"Bazy Firebird|", "Bazy InterBase *.GDB|*.gdb", "Bazy Ferlant FB|*.ferlant"})
        EXPECT_TRUE(shown[2].filter.contains(QString::fromLatin1(kind))) << kind;
    // The dialog starts from the field's content at that moment, which the earlier cancelling left
    // unchanged.
    EXPECT_EQ(shown[2].text, database);
    EXPECT_TRUE(shown[3].filter.contains(QStringLiteral("*.gbk")));
    EXPECT_EQ(shown[3].kind, QStringLiteral("save"));
}

TEST_F(BackupWindow, MailOfAMissingArchiveIsRefusedBeforeAskingTheAddress) {
    TfrmBackup window(setup(), temp.prompt(), [](const QString&) {});
    window.DestEd()->setText(temp.filePath(QStringLiteral("brak.fbk")));
    window.wyslijEmail();
    // One entry means that only the message appeared; a question for the address would have made
    // it two.
    ASSERT_EQ(temp.prompt().shown().size(), 1u);
    EXPECT_EQ(temp.prompt().shown().front().text,
              QStringLiteral("Nie znaleziono pliku ") + temp.filePath(QStringLiteral("brak.fbk")));
}

TEST_F(BackupWindow, TheStartRemindsAnAdministratorOfAnOverdueBackupOnly) {
    const QDateTime now = QDateTime::currentDateTime();
    // The default limit lies between the two ages tried: eight days bring the question, three do
    // not. A limit of 2 makes three days overdue, while 0 switches the reminder off even if no
    // backup was ever made. A viewer is not asked, however old the backup is.
    const struct {
        const char* name;
        int daysAgo;              // -1: never archived
        const char* reminderDays; // nullptr: the default
        bool administrator;
        bool asked;
    } cases[] = {
        {"never archived", -1, nullptr, true, true},
        {"eight days ago", 8, nullptr, true, true},
        {"three days ago", 3, nullptr, true, false},
        {"three days ago, two allowed", 3, "2", true, true},
        {"reminder off", -1, "0", true, false},
        {"viewer", 8, nullptr, false, false},
    };
    // The cases share one context, so each writes both settings and sets the user's rights again;
    // otherwise the values of the case before would still apply.
    for (const auto& c : cases) {
        IniFile settings(temp.context().userSettingsFile());
        settings.writeString(
            QStringLiteral("BACKUP"), QStringLiteral("DATE"),
            c.daysAgo < 0
                ? QString()
                : now.addDays(-c.daysAgo).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        settings.writeString(QStringLiteral("BACKUP"), QStringLiteral("PRZYPOMNIENIE_DNI"),
                             c.reminderDays ? QString::fromLatin1(c.reminderDays) : QString());
        if (c.administrator)
            temp.context().persons().workWithoutLogin();
        else
            temp.context().persons().workViewingOnly();
        // Each case runs with the answer no and then yes, since only yes may open the backup
        // window.
        for (const bool yes : {false, true}) {
            const std::size_t before = temp.prompt().shown().size();
            int opened = 0;
            // An answer is queued only where a question is expected, so none is left over for a
            // later case.
            if (c.asked)
                temp.prompt().answer(yes);
            RemindOfBackup(temp.context(), [&opened] { ++opened; });
            const auto& shown = temp.prompt().shown();
            // The list grows over the whole test, so the count is compared with the one taken just
            // before the call.
            ASSERT_EQ(shown.size(), before + (c.asked ? 1 : 0)) << c.name;
            EXPECT_EQ(opened, c.asked && yes ? 1 : 0) << c.name;
            if (!c.asked)
                continue;
            EXPECT_EQ(shown.back().kind, QStringLiteral("question")) << c.name;
            EXPECT_EQ(shown.back().caption, QStringLiteral("Archiwizacja bazy")) << c.name;
            // The reminder reads the clock itself, a moment after now was taken. Rounding to whole
            // days absorbs that difference, and the date is printed only to the minute, so both
            // texts agree.
            const QString age = c.daysAgo < 0
                                    ? QStringLiteral("Baza danych nie była jeszcze archiwizowana.")
                                    : LastBackupText(now.addDays(-c.daysAgo), now);
            EXPECT_EQ(shown.back().text, age + QStringLiteral("\nZarchiwizować bazę danych teraz?"))
                << c.name;
        }
    }
}

TEST_F(BackupWindow, TheAddressTypedLastIsProposedAgainInTheNextWindow) {
    const QString archive = temp.filePath(QStringLiteral("kopia.fbk"));
    {
        // The content does not matter, but the file must exist, or the window would refuse before
        // asking for the address.
        QFile file(archive);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Without a mail program nothing leaves the test, and the user is told.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", temp.filePath(QStringLiteral("brak")).toUtf8());
    {
        // This window is destroyed at the end of the block, so the address can reach the next one
        // only through the context.
        TfrmBackup window(setup(), temp.prompt(), [](const QString&) {});
        window.DestEd()->setText(archive);
        // The blanks around the address check that it is trimmed before it is remembered.
        temp.prompt().answer(QStringLiteral(" kierownik@lab.example "));
        window.wyslijEmail();
    }
    TfrmBackup again(setup(), temp.prompt(), [](const QString&) {});
    again.DestEd()->setText(archive);
    // Cancelling ends the second attempt at the question, so no further message follows it.
    temp.prompt().answer(std::nullopt);
    again.wyslijEmail();
    qputenv("PATH", path);

    const auto& shown = temp.prompt().shown();
    // The three entries are the first question, the message about the missing mail program, and
    // the second question. The address is therefore remembered even though sending failed.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].initial.isEmpty());
    EXPECT_EQ(shown[1].caption, QStringLiteral("Wyślij przez e-mail"));
    EXPECT_EQ(shown[1].text,
              QStringLiteral("Nie znaleziono programu xdg-email (pakiet xdg-utils)."));
    EXPECT_EQ(shown[2].caption, QStringLiteral("Podaj adres e-mail  "));
    EXPECT_EQ(shown[2].initial, QStringLiteral("kierownik@lab.example"));
}

TEST_F(BackupWindow, OnlyAnAdministratorOpensItOrTheSqlConsole) {
    temp.context().persons().workViewingOnly();
    OpenBackupWindow(temp.context(), nullptr);
    OpenSqlConsole(temp.context(), nullptr);
    // Each command must be refused with exactly one message.
    ASSERT_EQ(temp.prompt().shown().size(), 2u);
    for (const ScriptedPrompt::Shown& shown : temp.prompt().shown())
        EXPECT_EQ(shown.caption, QStringLiteral("Nie masz uprawnień do tej operacji"));
}

} // namespace
