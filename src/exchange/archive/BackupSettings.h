#pragma once

#include <QDateTime>
#include <QString>

namespace lomira {

class IniFile;

// The BACKUP section of the user settings file: what the backup window proposes
// and when the last confirmed backup was made.
struct BackupSettings {
    QDateTime lastBackup; // invalid: never
    QString database;
    QString archive;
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

QString WithExtension(const QString& path, const QString& extension);

} // namespace lomira
