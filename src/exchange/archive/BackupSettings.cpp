/*
 * Keeps the backup window's settings in the BACKUP section of an ini file, words the age of the
 * last backup and the reminder, and copies the settings file. ReadBackupSettings yields a struct
 * whose invalid lastBackup stands for "never"; LastBackupText and BackupReminderQuestion both rest
 * on that. The current time is passed in by the caller, so the texts depend on their arguments
 * alone.
 */
#include "exchange/archive/BackupSettings.h"

#include "base/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

namespace lomira {

namespace {

const QString kSection = QStringLiteral("BACKUP");
const QString kDate = QStringLiteral("DATE");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Older settings files keep the date as a day count from 1899-12-30.
QDateTime readDate(const QString& text) {
    // The current format is tried first and the day count second. Text that fits neither,
    // including an empty one, gives an invalid date, which the callers take as "never".
    const QDateTime written = QDateTime::fromString(text, kDateFormat);
    if (written.isValid())
        return written;
    bool isNumber = false;
    const double days =
        QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&isNumber);
    if (!isNumber || days <= 0)
        return {};
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    // Going through milliseconds keeps the fraction of the day. The product is far beyond 32 bits:
    // 45413.5 days are 3923726400000 ms.
    return epoch.addMSecs(static_cast<qint64>(std::llround(days * 86400000.0)));
}

} // namespace

QString WithExtension(const QString& path, const QString& extension) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // Only a dot after the last separator starts an extension: "/data/base.fdb" becomes
    // "/data/base.fbk", but "/data.old/base" becomes "/data.old/base.fbk". With neither dot nor
    // separator both are -1 and the extension is appended.
    const qsizetype slash =
        qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return (dot > slash ? path.left(dot) : path) + extension;
}

BackupSettings ReadBackupSettings(const IniFile& settings, const QString& defaultDatabase) {
    BackupSettings read;
    read.lastBackup = readDate(settings.readString(kSection, kDate, QString()));
    read.database = settings.readString(kSection, QStringLiteral("DATABASE"), defaultDatabase);
    // The default follows `defaultDatabase`, not the DATABASE entry read above, even when the two
    // differ.
    read.archive = settings.readString(kSection, QStringLiteral("FILENAME"),
                                       WithExtension(defaultDatabase, QStringLiteral(".fbk")));
    read.reminderDays = settings.readInteger(kSection, QStringLiteral("PRZYPOMNIENIE_DNI"),
                                             BackupSettings::kDefaultReminderDays);
    return read;
}

bool WriteConfirmedBackup(IniFile& settings, const QString& archive, const QString& source,
                          const QDateTime& when) {
    // The chain stops at the first write that fails. DATE comes last, so the backup does not count
    // as recent unless its archive and source were recorded.
    return WriteArchiveName(settings, archive) &&
           settings.writeString(kSection, QStringLiteral("SOURCE"), source) &&
           settings.writeString(kSection, kDate, when.toString(kDateFormat));
}

bool WriteArchiveName(IniFile& settings, const QString& archive) {
    return settings.writeString(kSection, QStringLiteral("FILENAME"), archive);
}

QString LastBackupText(const QDateTime& lastBackup, const QDateTime& now) {
    if (!lastBackup.isValid())
        return QString();
    // Under one day the age is given in hours, so 0.5 gives 12 "godzin"; from one day on it is in
    // days, so 2.5 gives 2 "dni".
    const double days = static_cast<double>(lastBackup.msecsTo(now)) / 86400000.0;
    // Halves go to the even number, as the label has always counted.
    const QString age =
        days < 1.0 ? QString::number(std::nearbyint(days * 24.0)) + QStringLiteral(" godzin ")
                   : QString::number(std::nearbyint(days)) + QStringLiteral(" dni");
    return QStringLiteral("Ostatnia archiwizacja: ") + age + QStringLiteral(" temu (") +
           lastBackup.toString(QStringLiteral("yyyy-MM-dd hh:mm")) + QStringLiteral(").");
}

std::optional<QString> BackupReminderQuestion(const BackupSettings& settings,
                                              const QDateTime& now) {
    // Tested before the date, so 0 or less silences the question even when no backup was ever
    // made.
    if (settings.reminderDays <= 0)
        return std::nullopt;
    const QString question = QStringLiteral("\nZarchiwizować bazę danych teraz?");
    if (!settings.lastBackup.isValid())
        return QStringLiteral("Baza danych nie była jeszcze archiwizowana.") + question;
    // With 7 days, a backup of 1 May 10:20 brings the question from 8 May 10:20 on, that moment
    // included.
    if (settings.lastBackup.addDays(settings.reminderDays) > now)
        return std::nullopt;
    return LastBackupText(settings.lastBackup, now) + question;
}

Status CopySettingsFileTo(const QString& settingsFile, const QString& target) {
    // The canonical path resolves links, so a target that is a link to the settings file is
    // recognised below. It is empty for a file that does not exist, which is why a new target
    // cannot match.
    const QString source = QFileInfo(settingsFile).canonicalFilePath();
    if (source.isEmpty())
        return Status::failure(QStringLiteral("Nie znaleziono pliku konfiguracji ") + settingsFile);
    // Removing the target first would remove the only copy.
    if (QFileInfo(target).canonicalFilePath() == source)
        return success();
    // Written beside the target and moved over it once whole, so that a copy that fails
    // leaves an earlier copy as it was.
    QFile in(source);
    QSaveFile out(target);
    const bool copied = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
    const QByteArray content = copied ? in.readAll() : QByteArray();
    // commit comes last, after the read and the full write have succeeded. Without it QSaveFile
    // discards its temporary file and the target is not touched.
    if (!copied || in.error() != QFileDevice::NoError || out.write(content) != content.size() ||
        !out.commit())
        return Status::failure(
            QStringLiteral("Nie można skopiować pliku konfiguracji do %1").arg(target));
    return success();
}

} // namespace lomira
