#pragma once

#include "base/Result.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace lomira {

class IniFile;

// The BACKUP section of the user settings file: what the backup window proposes
// and when the last confirmed backup was made.
struct BackupSettings {
    QDateTime lastBackup; // invalid: never
    QString database;
    QString archive;
    // The start of the program reminds of a backup older than this; 0: never.
    int reminderDays = kDefaultReminderDays;

    static constexpr int kDefaultReminderDays = 7;
};

// `defaultDatabase` is the database of the running program; the archive
// defaults to it with the extension ".fbk".
BackupSettings ReadBackupSettings(const IniFile& settings, const QString& defaultDatabase);
// Only after a backup that was made and restored: DATE, FILENAME and SOURCE.
bool WriteConfirmedBackup(IniFile& settings, const QString& archive, const QString& source,
                          const QDateTime& when);
// The archive name alone, for a backup the program only started.
bool WriteArchiveName(IniFile& settings, const QString& archive);

// "Ostatnia archiwizacja: 3 dni temu (2024-05-01 10:20)."; empty when never.
QString LastBackupText(const QDateTime& lastBackup, const QDateTime& now);

// The question the program start asks an administrator when the last backup
// is older than the reminder allows, or none was ever made; nullopt when no
// reminder is due.
std::optional<QString> BackupReminderQuestion(const BackupSettings& settings, const QDateTime& now);

QString WithExtension(const QString& path, const QString& extension);

// "Utwórz kopię pliku konfiguracji": the settings file copied to `target`,
// replacing a file there; a copy onto the settings file itself leaves it as it is.
Status CopySettingsFileTo(const QString& settingsFile, const QString& target);

} // namespace lomira
