/*
 * Tests how a database is archived and how the archive's name, script, mail and settings are
 * formed. The Archive fixture fills a temporary Firebird database with three studies; its tests
 * back that up through the service or through gbak and then compare rows, files or error texts.
 * The plain tests further down work without the fixture: they pass fixed paths, dates and
 * temporary folders to the functions and compare the strings or file contents that come back.
 * Where a result's value or error is read next, an ASSERT comes first, because its failure ends
 * the test while EXPECT lets it run on.
 */
#include "EngineAdministrator.h"
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "base/IniFile.h"
#include "db/WriteTransaction.h"
#include "exchange/archive/ArchiveMail.h"
#include "exchange/archive/BackupSettings.h"
#include "exchange/archive/BackupTarget.h"
#include "exchange/archive/CheckedBackup.h"
#include "exchange/archive/GbakBackup.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::test;

namespace {

// Turns each study into one ID/TYP/SYMBOL string, so that two databases can be compared as plain
// lists. ORDER BY is needed because SQL promises no row order, and a restored table may hand out
// its rows differently.
QStringList studyRows(TDataM& db) {
    QStringList rows;
    QSqlQuery query = db.select(
        SqlStatement(QStringLiteral("SELECT ID, TYP, SYMBOL FROM BADANIA ORDER BY ID")));
    while (query.next())
        rows << QStringLiteral("%1/%2/%3").arg(query.value(0).toInt()).arg(query.value(1).toInt())
                    .arg(query.value(2).toString());
    return rows;
}

class Archive : public ::testing::Test {
protected:
    // The studies point at WSKAZNIKI 3, METODYKI 4 and OSOBY 2, and the METODYKI row itself at
    // WSKAZNIKI 3, so the rows referred to go in first.
    void SetUp() override {
        db = source.connect(prompt);
        WriteTransaction write(*db);
        db->execute(SqlStatement(QStringLiteral("INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (3, 'Azotany')")));
        db->execute(SqlStatement(QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (4, 3, 'UV')")));
        db->execute(SqlStatement(QStringLiteral("INSERT INTO OSOBY (ID, NAZWISKO) VALUES (2, 'Nowak')")));
        // TYP is the ID modulo 7, so IDs 7, 8 and 11 get 0, 1 and 4, which the restore test
        // expects literally. The letter ł lies outside Latin-1, so a lossy character conversion on
        // the way through the archive would show in SYMBOL.
        for (int id : {7, 8, 11})
            db->execute(SqlStatement(QStringLiteral("INSERT INTO BADANIA (ID, TYP, ID_WSK, ID_METODY, "
                                                    "ID_OSOBY, SYMBOL) VALUES (:ID, :TYP, 3, 4, 2, :S)"))
                            .bind(QStringLiteral("ID"), id)
                            .bind(QStringLiteral("TYP"), id % 7)
                            .bind(QStringLiteral("S"), QStringLiteral("Próba ł %1").arg(id)));
        // A backup reads in a transaction of its own and sees only committed rows; without this
        // commit it would find no studies at all.
        write.commit();
    }

    QString archivePath(const QString& name) const { return source.folder() + QLatin1Char('/') + name; }

    // Members are destroyed in reverse order: the connection goes first, then the temporary
    // database it is open on, then the prompt it was given. Moving db above the others would turn
    // that round.
    ScriptedPrompt prompt;
    TempDatabase source;
    std::unique_ptr<TDataM> db;
};

// Makes the backup while db stays connected, then restores the archive a second time by hand, so
// the rows are checked independently of what the report claims.
TEST_F(Archive, BackupOfAnOpenDatabaseRestoresTheSameStudies) {
    ASSERT_TRUE(db->isConnected());
    // The space and the letter ę check that the archive name reaches the engine in one piece and
    // in the right encoding.
    const QString archive = archivePath(QStringLiteral("kopia z odstępem.fbk"));
    int polls = 0;
    // The source is passed in double quotes, as a user may paste it; the report must return the
    // bare path. The callback only counts its calls. Their number depends on how long the work
    // takes, so the test asks for more than zero and nothing exact.
    const Result<BackupReport> made = MakeCheckedBackup(
        {QLatin1Char('"') + source.path() + QLatin1Char('"'), archive, EngineAdministrator()},
        [&polls] { ++polls; });
    ASSERT_TRUE(made.ok()) << made.error().toStdString();
    EXPECT_EQ(made->archive, archive);
    EXPECT_EQ(made->source, source.path());
    EXPECT_EQ(made->restoredStudies, 3);
    EXPECT_TRUE(made->leftover.isEmpty()) << made->leftover.toStdString();
    EXPECT_GT(polls, 0);
    EXPECT_TRUE(QFile::exists(archive));

    const QString restoredPath = archivePath(QStringLiteral("odtworzona.fdb"));
    const DatabaseLocation restoredLocation = DatabaseLocation::parse(restoredPath);
    // The restore goes to a new file beside the source, so the open original stays untouched and
    // both can be queried below.
    ASSERT_TRUE(FirebirdService(restoredLocation, EngineAdministrator()).restore(archive, {}).ok());
    DatabaseSettings settings = source.settings();
    settings.path = restoredPath;
    TDataM restored(prompt, source.folder());
    ASSERT_TRUE(restored.connectTo(settings).ok());
    EXPECT_EQ(studyRows(restored), studyRows(*db));
    // Comparing the two databases alone would also pass if both lists were empty; the literal list
    // rules that out and fixes the IDs, types and Polish letters.
    EXPECT_EQ(studyRows(restored),
              (QStringList{QStringLiteral("7/0/Próba ł 7"), QStringLiteral("8/1/Próba ł 8"),
                           QStringLiteral("11/4/Próba ł 11")}));
}

// Each case must be turned down with its own message: a wildcard in the name, a name of which
// nothing is left once blanks and quotes are taken away, and the database's own path, where an
// archive would overwrite the data.
TEST_F(Archive, RefusedNamesWriteNothing) {
    const struct {
        QString archive;
        const char* message;
    } cases[] = {
        {archivePath(QStringLiteral("kopia*.fbk")), "Nazwa pliku nie może zawierać \"*\""},
        {QStringLiteral("  \"\" "), "Podaj nazwę pliku archiwum."},
        {source.path(), "Plik archiwum nie może być plikiem archiwizowanej bazy danych."},
    };
    for (const auto& refused : cases) {
        const Result<BackupReport> made =
            MakeCheckedBackup({source.path(), refused.archive, EngineAdministrator()});
        ASSERT_FALSE(made.ok());
        EXPECT_EQ(made.error(), QString::fromUtf8(refused.message));
    }
    // The last case aimed the archive at the live database, so the three studies must still be
    // readable through the open connection.
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM BADANIA")), 3);
}

TEST_F(Archive, EngineFailureIsToldInPolish) {
    const Result<BackupReport> made =
        MakeCheckedBackup({source.folder() + QStringLiteral("/brak.baza"),
                           archivePath(QStringLiteral("a.fbk")), EngineAdministrator()});
    ASSERT_FALSE(made.ok());
    // Only the opening sentence is compared, since the details after it may differ with the engine
    // and the path.
    EXPECT_TRUE(made.error().startsWith(QStringLiteral("Archiwizacja bazy danych nie powiodła się.")))
        << made.error().toStdString();
    // A failed backup must not leave a file behind that could pass for a usable archive.
    EXPECT_FALSE(QFile::exists(archivePath(QStringLiteral("a.fbk"))));
}

TEST_F(Archive, GbakBacksUpAClosedDatabaseAndReportsItsFailure) {
    // Destroying the TDataM closes its connection, so gbak meets a database that this test no
    // longer holds open.
    db.reset();
    const QString gbak = FindGbak(QString());
    // A machine without gbak fails here, with the path that was tried, rather than further down
    // with a less telling message.
    ASSERT_TRUE(IsGbakProgram(gbak)) << gbak.toStdString();
    const QString archive = archivePath(QStringLiteral("gbak kopia.fbk"));
    const DatabaseLocation location = DatabaseLocation::parse(source.path());
    const Status made = RunGbakBackup(gbak, location, archive, EngineAdministrator(), {});
    ASSERT_TRUE(made.ok()) << made.error().toStdString();
    EXPECT_TRUE(QFile::exists(archive));

    // The same call with a database file that does not exist: the failure of the gbak process has
    // to come back as a Status with a Polish opening sentence.
    const Status failed =
        RunGbakBackup(gbak, DatabaseLocation::parse(archivePath(QStringLiteral("brak.baza"))),
                      archivePath(QStringLiteral("b.fbk")), EngineAdministrator(), {});
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().startsWith(QStringLiteral("Archiwizacja programem gbak nie powiodła się.")));
}

TEST(GbakForms, ScriptQuotesPathsAndHoldsNoPassword) {
    // Inside single quotes the shell knows no escape, so an apostrophe has to close the quotes,
    // follow as \' and open them again: it's.fbk becomes 'it'\''s.fbk'. The space in the database
    // path needs nothing beyond the quotes.
    const QString local = GbakScript(QStringLiteral("/usr/bin/gbak"),
                                     DatabaseLocation::parse(QStringLiteral("/dane/moja baza.fdb")),
                                     QStringLiteral("/kopie/it's.fbk"), QStringLiteral("SYSDBA"));
    EXPECT_EQ(local, QStringLiteral("#!/bin/sh\necho archiwizacja bazy danych\n"
                                    "'/usr/bin/gbak' -b -user 'SYSDBA' '/dane/moja baza.fdb' "
                                    "'/kopie/it'\\''s.fbk'\n"));
    // A path with a host adds -fetch_password stdin, which makes gbak read the password from
    // standard input. The script therefore never has to contain it, and the local form above has
    // no such switch.
    const QString remote = GbakScript(QStringLiteral("/usr/bin/gbak"),
                                      DatabaseLocation::parse(QStringLiteral("serwer:/dane/l.fdb")),
                                      QStringLiteral("/kopie/l.fbk"), QStringLiteral("SYSDBA"));
    EXPECT_TRUE(remote.contains(QStringLiteral(" -fetch_password stdin 'serwer:/dane/l.fdb' ")));
    EXPECT_FALSE(remote.contains(kDefaultAdministratorPassword));
    // These arguments go to the process as a list and not through a shell, so \"/a b.fdb\" stays
    // unquoted and is still one argument. Quotes added here would become part of the file name.
    EXPECT_EQ(GbakBackupArguments(DatabaseLocation::parse(QStringLiteral("/a b.fdb")),
                                  QStringLiteral("/c.fbk"), QStringLiteral("SYSDBA")),
              (QStringList{QStringLiteral("-b"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                           QStringLiteral("/a b.fdb"), QStringLiteral("/c.fbk")}));
    // An existing program is not enough; it must be recognised as gbak.
    EXPECT_FALSE(IsGbakProgram(QStringLiteral("/bin/sh")));
}

TEST(BackupTargets, DateOnceBeforeTheExtensionAndPublicFolder) {
    const QString date = QStringLiteral("10-05-2024");
    // The date goes before the extension, or at the end if there is none. The dot in /kopie.d
    // belongs to a folder and must not be taken for the start of an extension. The last name
    // already holds the date and stays as it is.
    const struct {
        const char* archive;
        const char* named;
    } cases[] = {{"/kopie/lomira.fbk", "/kopie/lomira10-05-2024.fbk"},
                 {"/kopie/lomira", "/kopie/lomira10-05-2024"},
                 {"/kopie.d/lomira", "/kopie.d/lomira10-05-2024"},
                 {"/kopie/lomira10-05-2024.fbk", "/kopie/lomira10-05-2024.fbk"}};
    for (const auto& c : cases) {
        const QString once = WithDateInName(QString::fromUtf8(c.archive), date);
        EXPECT_EQ(once, QString::fromUtf8(c.named));
        // Applying the date again must change nothing, so repeated use cannot pile up dates in the
        // name.
        EXPECT_EQ(WithDateInName(once, date), once);
    }
    // A slash, backslash or colon would split the name into folders or be refused by some file
    // systems. The pattern is escaped twice, once for C++ and once for the regular expression.
    EXPECT_FALSE(DateForFileName(QDate(2024, 5, 10)).contains(QRegularExpression(QStringLiteral("[/\\\\:]"))));
    // Only the base name of the database survives: quotes and folder are dropped, .baza becomes
    // .fbk, and the chosen folder goes in front.
    EXPECT_EQ(PublicFolderArchive(QStringLiteral("/home/ewa/Publiczny"), QStringLiteral("\"/lab/Bazy/lomira.baza\"")),
              QStringLiteral("/home/ewa/Publiczny/lomira.fbk"));
    EXPECT_EQ(ArchiveOnVolume({QStringLiteral("/media/ewa/USB"), QStringLiteral("USB")},
                              QStringLiteral("/lab/lomira.baza")),
              QStringLiteral("/media/ewa/USB/lomira.fbk"));
}

// Builds a small imitation of the Linux sysfs tree, so the check needs no real device. As in the
// real one, class/block holds symbolic links whose targets lie under the controller, and here only
// the target of sdb1 passes through usb2.
TEST(BackupTargets, UsbDevicesAreTheOnesBehindAUsbController) {
    QTemporaryDir sys;
    QDir root(sys.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("devices/pci0000:00/usb2/2-1/host6/block/sdb/sdb1")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("devices/pci0000:00/ata1/host0/block/sda/sda1")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("class/block")));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("devices/pci0000:00/usb2/2-1/host6/block/sdb/sdb1")),
                            root.filePath(QStringLiteral("class/block/sdb1"))));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("devices/pci0000:00/ata1/host0/block/sda/sda1")),
                            root.filePath(QStringLiteral("class/block/sda1"))));
    const QString block = root.filePath(QStringLiteral("class/block"));
    EXPECT_TRUE(IsUsbBlockDevice(QStringLiteral("/dev/sdb1"), block));
    EXPECT_FALSE(IsUsbBlockDevice(QStringLiteral("/dev/sda1"), block));
    // sdc1 has no entry in the tree and tmpfs is no device path at all; both must give false, not
    // an error.
    EXPECT_FALSE(IsUsbBlockDevice(QStringLiteral("/dev/sdc1"), block));
    EXPECT_FALSE(IsUsbBlockDevice(QStringLiteral("tmpfs"), block));
}

TEST(ArchiveMailForms, SubjectArgumentsAndAMissingArchive) {
    // The quotes around the program name are removed, and two blanks stand before the ISO date.
    EXPECT_EQ(ArchiveMailSubject(QStringLiteral("\"Lomira c/s\""), QDate(2024, 5, 10)),
              QStringLiteral("Archiwum programu Lomira c/s  2024-05-10"));
    // The address comes last, after the options, and the path with a blank remains a single
    // argument.
    EXPECT_EQ(ArchiveMailArguments(QStringLiteral("lab@example.org"), QStringLiteral("T"),
                                   QStringLiteral("/kopie/a b.fbk")),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("T"),
                           QStringLiteral("--attach"), QStringLiteral("/kopie/a b.fbk"),
                           QStringLiteral("lab@example.org")}));
    const Status sent = SendArchiveByMail(QStringLiteral("lab@example.org"), QStringLiteral("T"),
                                          QStringLiteral("/brak/kopia.fbk"));
    ASSERT_FALSE(sent.ok());
    EXPECT_EQ(sent.error(), QStringLiteral("Nie znaleziono pliku /brak/kopia.fbk"));
}

TEST(DatabaseLocationParse, HostsAndLocalFiles) {
    // A colon separates a host only in some places. \"serwer/3051:\" is a host with its port, but
    // in \"C:\\Bazy\" the single letter is a drive, and in \"/dane/a:b.fdb\" the path already
    // begins with a slash, so the colon belongs to the file name.
    const struct {
        const char* path;
        const char* host;
        const char* file;
    } cases[] = {{"/srv/lab/lomira.baza", "", "/srv/lab/lomira.baza"},
                 {"serwer:/srv/lomira.fdb", "serwer", "/srv/lomira.fdb"},
                 {"serwer/3051:/srv/lomira.fdb", "serwer/3051", "/srv/lomira.fdb"},
                 {"C:\\Bazy\\lomira.baza", "", "C:\\Bazy\\lomira.baza"},
                 {"/dane/a:b.fdb", "", "/dane/a:b.fdb"}};
    for (const auto& c : cases) {
        const DatabaseLocation location = DatabaseLocation::parse(QString::fromUtf8(c.path));
        EXPECT_EQ(location.host, QString::fromUtf8(c.host)) << c.path;
        EXPECT_EQ(location.file, QString::fromUtf8(c.file)) << c.path;
        // Putting host and file together again must give exactly the text that was parsed.
        EXPECT_EQ(location.connectionPath(), QString::fromUtf8(c.path));
    }
}

TEST(LastBackupText, AgeInHoursBelowADayThenDaysWithHalvesToEven) {
    const QDateTime now(QDate(2024, 5, 10), QTime(12, 0));
    // Halves round to the even neighbour: 90 minutes are 1.5 hours and give 2, but 150 minutes are
    // 2.5 and also give 2, while 210 give 4. Days follow the same rule: 60 hours are 2.5 days and
    // give 2, 84 hours are 3.5 and give 4. The hour texts end in a blank, so two blanks stand
    // before \"temu\".
    const struct {
        qint64 minutesAgo;
        const char* age;
    } cases[] = {{30, "0 godzin "}, {90, "2 godzin "}, {150, "2 godzin "}, {210, "4 godzin "},
                 {60 * 60, "2 dni"}, {60 * 84, "4 dni"}};
    for (const auto& c : cases) {
        const QDateTime last = now.addSecs(-60 * c.minutesAgo);
        EXPECT_EQ(LastBackupText(last, now),
                  QStringLiteral("Ostatnia archiwizacja: ") + QString::fromUtf8(c.age) +
                      QStringLiteral(" temu (") + last.toString(QStringLiteral("yyyy-MM-dd hh:mm")) +
                      QStringLiteral(")."))
            << c.minutesAgo;
    }
    // An invalid date means no backup is known, and the text is then empty.
    EXPECT_EQ(LastBackupText(QDateTime(), now), QString());
}

TEST(BackupSettingsFile, DefaultsAndTheConfirmedBackup) {
    QTemporaryDir folder;
    // Nothing has been written to this file yet, so the first reading shows the defaults: no date,
    // the given database, and an archive beside it with the extension .fbk.
    IniFile settings(folder.filePath(QStringLiteral("lomira_cs.ini")));
    BackupSettings read = ReadBackupSettings(settings, QStringLiteral("/lab/Bazy/lomira.baza"));
    EXPECT_FALSE(read.lastBackup.isValid());
    EXPECT_EQ(read.database, QStringLiteral("/lab/Bazy/lomira.baza"));
    EXPECT_EQ(read.archive, QStringLiteral("/lab/Bazy/lomira.fbk"));

    const QDateTime when(QDate(2024, 5, 10), QTime(9, 15, 30));
    ASSERT_TRUE(WriteConfirmedBackup(settings, QStringLiteral("/usb/kopia.fbk"),
                                     QStringLiteral("/lab/Bazy/lomira.baza"), when));
    // Another database is passed on purpose: the recorded archive must win over the name that
    // would be derived from /inna.baza. The time is compared to the second.
    read = ReadBackupSettings(settings, QStringLiteral("/inna.baza"));
    EXPECT_EQ(read.lastBackup, when);
    EXPECT_EQ(read.archive, QStringLiteral("/usb/kopia.fbk"));
    EXPECT_EQ(settings.readString(QStringLiteral("BACKUP"), QStringLiteral("SOURCE"), QString()),
              QStringLiteral("/lab/Bazy/lomira.baza"));

    // A day count of the older settings files: 45422.5 is 2024-05-10 12:00.
    ASSERT_TRUE(settings.writeString(QStringLiteral("BACKUP"), QStringLiteral("DATE"),
                                     QStringLiteral("45422,5")));
    // The number is written with a decimal comma and must be read the same under any locale; its
    // half day is noon.
    EXPECT_EQ(ReadBackupSettings(settings, QString()).lastBackup,
              QDateTime(QDate(2024, 5, 10), QTime(12, 0)));
}

TEST(SettingsFileCopy, ReplacesATargetAndLeavesTheFileItselfWhole) {
    QTemporaryDir folder;
    // ASSERT needs a function returning void, which this lambda is; a failure leaves only the
    // lambda. The file is closed, and its content flushed, when the lambda returns.
    const auto write = [](const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // An unreadable file gives \"(brak)\", so it cannot be mistaken for an empty one.
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(brak)");
    };
    const QString settings = folder.filePath(QStringLiteral("lomira_cs.ini"));
    const QString copy = folder.filePath(QStringLiteral("kopia.ini"));
    write(settings, "[BACKUP]\nFILENAME=/usb/kopia.fbk\n");
    write(copy, "stara kopia");

    ASSERT_TRUE(CopySettingsFileTo(settings, copy).ok());
    EXPECT_EQ(read(copy), read(settings));
    // The same file is named twice, once plainly and once through \"/./\". A copy that opened its
    // target for writing first would empty the source, so both spellings must succeed and leave
    // the content whole. Comparing the path strings alone would miss the second.
    for (const QString& itself : {settings, folder.path() + QStringLiteral("/./lomira_cs.ini")}) {
        ASSERT_TRUE(CopySettingsFileTo(settings, itself).ok());
        EXPECT_EQ(read(settings), QByteArray("[BACKUP]\nFILENAME=/usb/kopia.fbk\n"));
    }
    EXPECT_FALSE(CopySettingsFileTo(folder.filePath(QStringLiteral("brak.ini")), copy).ok());
    // A settings file that cannot be read leaves the earlier copy byte for byte.
    const QByteArray earlier = read(copy);
    // A folder exists under its name but cannot be opened as a file, which gives a read failure
    // without relying on permissions.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.ini")));
    EXPECT_FALSE(CopySettingsFileTo(folder.filePath(QStringLiteral("folder.ini")), copy).ok());
    EXPECT_EQ(read(copy), earlier);
    // The target's folder does not exist, so nothing can be written there, and the message must
    // name the full target path.
    const Status refused =
        CopySettingsFileTo(settings, folder.filePath(QStringLiteral("brak/kopia.ini")));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), QStringLiteral("Nie można skopiować pliku konfiguracji do ") +
                                   folder.filePath(QStringLiteral("brak/kopia.ini")));
}

} // namespace
