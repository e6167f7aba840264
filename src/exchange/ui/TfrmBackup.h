#pragma once

#include "exchange/archive/FirebirdService.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lomira {

class Prompt;

// What the backup window needs from the program that opens it.
struct BackupWindowSetup {
    QString defaultDatabase;  // the database of the running program
    QString settingsFile;     // the user settings file, section BACKUP
    QString programFolder;    // where scripts are proposed
    QString publicFolder;     // the user's public folder
    QString applicationTitle; // for the subject of the e-mail
    ServiceAccount account;   // the engine's administrator, from the database settings
    // The address mailed to last during this run, kept by the caller; none when null.
    QString* lastMailAddress = nullptr;
};

// "Archiwizacja bazy": a backup of a chosen database into a chosen archive, made
// through the engine and proven by a restore; the target chosen on a USB drive,
// in the public folder or with the date in its name; the same with gbak, or kept
// as a script; the archive sent through the user's mail program.
class TfrmBackup : public QDialog {
    Q_OBJECT

public:
    using ShowHelp = std::function<void(const QString& page)>;

    TfrmBackup(BackupWindowSetup setup, Prompt& prompt, ShowHelp showHelp,
               QWidget* parent = nullptr);

    QLineEdit* BazaEd() const { return m_database; }
    QLineEdit* DestEd() const { return m_archive; }
    QLabel* LastBackupLabel() const { return m_lastBackup; }

    // "Archiwizuj": true when the archive was made, restored and recorded.
    bool archiwizuj();
    void wstawFolderPubliczny();
    void dodajDate();
    void szukajUsb();
    // "Archiwizacja z linii poleceń": gbak run and waited for.
    bool archiwizacjaGbak();
    void zapiszPlikWsadowy();
    void wyslijEmail();
    // The browse buttons of the two file fields.
    void chooseDatabase();
    void chooseArchive();

private:
    void showLastBackup();
    // The gbak program, asked for when it cannot be found; empty when none.
    QString gbakProgram();
    QPushButton* addButton(const QString& caption, const QString& hint);

    BackupWindowSetup m_setup;
    Prompt& m_prompt;
    QLineEdit* m_database = nullptr;
    QLineEdit* m_archive = nullptr;
    QLabel* m_lastBackup = nullptr;
    QPushButton* m_backupButton = nullptr;
};

} // namespace lomira
