/*
 * Builds the backup window and runs its actions: an engine backup proven by a restore, the same
 * backup through gbak, a script that calls gbak, and the mailing of an archive. The two path
 * fields are the shared state: an action reads them when it starts, and the browse, USB, public
 * folder and date helpers serve to fill them in. Both backups and the script first pass
 * CheckArchiveName, and the archive goes into the settings file after the work has succeeded. The
 * last-backup label is then read back from that file. The work is called directly from the button
 * or menu handler, so a callback keeps the window painted meanwhile.
 */
#include "exchange/ui/TfrmBackup.h"

#include "base/IniFile.h"
#include "base/Prompt.h"
#include "exchange/archive/ArchiveMail.h"
#include "exchange/archive/BackupSettings.h"
#include "exchange/archive/BackupTarget.h"
#include "exchange/archive/CheckedBackup.h"
#include "exchange/archive/GbakBackup.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QToolButton>

namespace lomira {

namespace {

// One title shared by the file dialogs for the database, the archive and the script.
const QString kChooseFile = QStringLiteral("Wybierz nazwę pliku");
const QString kGbakKey = QStringLiteral("GBAK");
const QString kSection = QStringLiteral("BACKUP");

// Keeps the window painting while the engine or gbak works.
void keepPainting() {
    // Leaving out user input means a click or key press cannot start another action while a backup
    // is still on the call stack. Qt holds such events back and delivers them when the normal loop
    // runs again.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Lives as long as the work does: the constructor disables the button and sets the cursor, the
// destructor undoes both on every way out of the block, an exception included. Callers open an
// inner block for it, so that the cursor and button are back before a message box appears.
class WaitCursor {
public:
    explicit WaitCursor(QWidget* button)
        : m_button(button) {
        m_button->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor() {
        QApplication::restoreOverrideCursor();
        m_button->setEnabled(true);
    }
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. A copy would
    // restore twice for one set.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QWidget* m_button;
};

} // namespace

// The setup is moved into m_setup, so the body must read the member and not the parameter. The
// prompt is held by reference and has to outlive the window.
TfrmBackup::TfrmBackup(BackupWindowSetup setup, Prompt& prompt, ShowHelp showHelp,
                       QWidget* parent)
    : QDialog(parent)
    , m_setup(std::move(setup))
    , m_prompt(prompt) {
    setWindowTitle(QStringLiteral("Archiwizacja bazy"));
    const BackupSettings settings =
        ReadBackupSettings(IniFile(m_setup.settingsFile), m_setup.defaultDatabase);

    auto* grid = new QGridLayout(this);
    m_database = new QLineEdit(settings.database, this);
    m_database->setObjectName(QStringLiteral("BazaEd"));
    auto* browseDatabase = new QToolButton(this);
    browseDatabase->setText(QStringLiteral("..."));
    connect(browseDatabase, &QToolButton::clicked, this, &TfrmBackup::chooseDatabase);
    grid->addWidget(new QLabel(QStringLiteral("Plik bazy danych"), this), 0, 0, 1, 2);
    grid->addWidget(m_database, 1, 0);
    grid->addWidget(browseDatabase, 1, 1);

    m_archive = new QLineEdit(settings.archive, this);
    m_archive->setObjectName(QStringLiteral("DestEd"));
    // This policy replaces the line edit's built-in menu: a right click now sends the signal
    // below.
    m_archive->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_archive, &QLineEdit::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Wstaw folder publiczny"), this,
                       &TfrmBackup::wstawFolderPubliczny);
        menu.addAction(QStringLiteral("Dodaj datę do nazwy pliku"), this, &TfrmBackup::dodajDate);
        // The signal gives the point in the field's own coordinates, while a menu opens at screen
        // coordinates. exec returns after the menu has closed, so the menu can live on the stack.
        menu.exec(m_archive->mapToGlobal(at));
    });
    auto* browseArchive = new QToolButton(this);
    browseArchive->setText(QStringLiteral("..."));
    connect(browseArchive, &QToolButton::clicked, this, &TfrmBackup::chooseArchive);
    grid->addWidget(new QLabel(QStringLiteral("Archiwizować bazę do pliku:"), this), 2, 0, 1, 2);
    grid->addWidget(m_archive, 3, 0);
    grid->addWidget(browseArchive, 3, 1);

    m_lastBackup = new QLabel(this);
    grid->addWidget(m_lastBackup, 4, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    grid->addLayout(buttons, 5, 0, 1, 2);
    // Buttons stand from left to right in the order of these calls, so moving a call moves its
    // button.
    const auto add = [this, buttons](const QString& caption, const QString& hint) {
        QPushButton* button = addButton(caption, hint);
        buttons->addWidget(button);
        return button;
    };
    connect(add(QStringLiteral("USB"), QStringLiteral("Szukaj dysków USB")), &QPushButton::clicked,
            this, &TfrmBackup::szukajUsb);
    // Kept in a member because both backup routes disable it while they work, also the gbak one
    // that is started from the menu.
    m_backupButton = add(QStringLiteral("Archiwizuj"), QString());
    connect(m_backupButton, &QPushButton::clicked, this, &TfrmBackup::archiwizuj);
    QPushButton* advanced = add(QStringLiteral(".."), QStringLiteral("Zaawansowane"));
    auto* menu = new QMenu(advanced);
    menu->addAction(QStringLiteral("Lokalizacja pliku konfiguracji"), this, [this] {
        m_prompt.information(QStringLiteral("Plik konfiguracji:\n") + m_setup.settingsFile);
    });
    menu->addAction(QStringLiteral("Utwórz kopię pliku konfiguracji"), this, [this] {
        // The settings file's own name is proposed. A cancelled dialog gives no value and nothing
        // is copied.
        const std::optional<QString> target = m_prompt.chooseSaveFile(
            QStringLiteral("Zapisz plik jako:"), QFileInfo(m_setup.settingsFile).fileName(),
            QStringLiteral("Pliki ini|*.ini"), QStringLiteral("ini"));
        if (!target)
            return;
        if (const Status copied = CopySettingsFileTo(m_setup.settingsFile, *target); !copied)
            m_prompt.error(QStringLiteral("Błąd"), copied.error());
    });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Archiwizacja z linii poleceń"), this,
                    &TfrmBackup::archiwizacjaGbak);
    menu->addAction(QStringLiteral("Zapisz jako plik wsadowy"), this,
                    &TfrmBackup::zapiszPlikWsadowy);
    advanced->setMenu(menu);
    connect(add(QStringLiteral("Wyślij przez e-mail"), QStringLiteral("Wysyła archiwum przez e-mail")),
            &QPushButton::clicked, this, &TfrmBackup::wyslijEmail);
    connect(add(QStringLiteral("Zamknij"), QString()), &QPushButton::clicked, this,
            &QDialog::reject);
    // The callback is captured by copy: the constructor's parameter is gone by the time the button
    // is clicked.
    connect(add(QStringLiteral("&Pomoc"), QString()), &QPushButton::clicked, this,
            [showHelp] { showHelp(QStringLiteral("archiwizacja.html")); });
    showLastBackup();
}

QPushButton* TfrmBackup::addButton(const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption, this);
    // Push buttons in a QDialog are auto-default, so Enter in a path field would press one of
    // them. Turning this off keeps Enter from starting an action by accident.
    button->setAutoDefault(false);
    button->setToolTip(hint);
    return button;
}

// Reads the settings file again instead of a remembered value, so the label follows what was
// really recorded. Called when the window is built and after a successful backup by either route.
void TfrmBackup::showLastBackup() {
    const BackupSettings settings =
        ReadBackupSettings(IniFile(m_setup.settingsFile), m_setup.defaultDatabase);
    m_lastBackup->setText(LastBackupText(settings.lastBackup, QDateTime::currentDateTime()));
}

void TfrmBackup::chooseDatabase() {
    const std::optional<QString> path = m_prompt.chooseOpenFile(
        kChooseFile, WithoutQuotes(m_database->text()),
        QStringLiteral("Wszystkie pliki|*|Bazy Firebird|*.fb;*.fdb;*.baza|Bazy InterBase "
                       "*.GDB|*.gdb|Bazy Ferlant FB|*.ferlant"));
    // A cancelled dialog leaves the typed path as it was.
    if (path)
        m_database->setText(*path);
}

void TfrmBackup::chooseArchive() {
    const std::optional<QString> path = m_prompt.chooseSaveFile(
        kChooseFile, WithoutQuotes(m_archive->text()),
        QStringLiteral("Archiwa Firebird *.FBK|*.fbk|Archiwa InterBase *.GBK|*.gbk"),
        QStringLiteral("fbk"));
    if (path)
        m_archive->setText(*path);
}

// Checks the names, makes the backup under a wait cursor, records it, then reports. A refused name
// or a failed backup ends here with a message and leaves the settings file as it was, so the label
// keeps showing the earlier backup.
bool TfrmBackup::archiwizuj() {
    const BackupRequest request{m_database->text(), m_archive->text(), m_setup.account};
    if (const Status named = CheckArchiveName(request); !named) {
        m_prompt.warning(QStringLiteral("Archiwizacja bazy"), named.error());
        return false;
    }
    // Declared outside the block so that the result outlives the wait cursor. It starts as a
    // failure, so it cannot read as success before the backup has answered.
    Result<BackupReport> made = Result<BackupReport>::failure(QString());
    {
        const WaitCursor busy(m_backupButton);
        made = MakeCheckedBackup(request, keepPainting);
    }
    if (!made) {
        m_prompt.error(QStringLiteral("Błąd archiwizacji"), made.error());
        return false;
    }
    IniFile settings(m_setup.settingsFile);
    // The paths come from the report and not from the fields, so what is recorded is what the
    // backup says it read and wrote.
    const bool recorded = WriteConfirmedBackup(settings, made->archive, made->source,
                                               QDateTime::currentDateTime());
    QString text = QStringLiteral("Archiwum zapisano w pliku %1.\nSprawdzono odtworzenie bazy "
                                  "z archiwum: %2 badań.")
                       .arg(made->archive)
                       .arg(made->restoredStudies);
    // The archive exists by now, so a leftover or an unwritten date is added to the good news as
    // its own paragraph and not shown as an error.
    if (!made->leftover.isEmpty())
        text += QStringLiteral("\n\n") + made->leftover;
    if (!recorded)
        text += QStringLiteral("\n\nNie można zapisać daty archiwizacji w pliku ") + settings.path();
    m_prompt.showMessage(MessageIcon::Information, QStringLiteral("Gotowe"), text);
    showLastBackup();
    return true;
}

void TfrmBackup::wstawFolderPubliczny() {
    // Replaces the whole archive field. The new path is built from the public folder and the
    // database field, so the database should be chosen first.
    m_archive->setText(PublicFolderArchive(m_setup.publicFolder, m_database->text()));
}

void TfrmBackup::dodajDate() {
    // Only the text in the field changes, so the user sees the dated name and can still edit it
    // before a backup is made.
    m_archive->setText(WithDateInName(m_archive->text(), DateForFileName(QDate::currentDate())));
}

// Looks for drives anew at each click, so a drive plugged in while the window is open can be
// found. No drive gives a message, one drive a yes/no question, and several a list to pick from.
void TfrmBackup::szukajUsb() {
    const QList<RemovableVolume> volumes = UsbVolumes();
    if (volumes.isEmpty()) {
        m_prompt.showMessage(MessageIcon::Information, QStringLiteral("Opcja niedostępna"),
                             QStringLiteral("Nie wykryto portów USB"));
        return;
    }
    if (volumes.size() == 1) {
        const RemovableVolume& volume = volumes.front();
        if (m_prompt.askYesNo(QStringLiteral("Potwierdzenie"),
                              QStringLiteral("Wstawić dysk ") + volume.rootPath +
                                  QStringLiteral(" jako docelowy")))
            m_archive->setText(ArchiveOnVolume(volume, m_database->text()));
        return;
    }
    QStringList names;
    for (const RemovableVolume& volume : volumes)
        names << volume.rootPath;
    // The names go in the same order as the volumes, so the returned index picks the volume
    // directly. Index 0 is passed as the starting choice.
    const std::optional<int> chosen = m_prompt.chooseItem(
        QStringLiteral("Potwierdzenie"), QStringLiteral("Wykryto dyski USB; wybierz docelowy:"),
        names, 0);
    // A cancelled choice has no value, and QList::at must not be given an index out of range: with
    // three drives, 0 to 2 are taken and anything else leaves the field alone.
    if (chosen && *chosen >= 0 && *chosen < volumes.size())
        m_archive->setText(ArchiveOnVolume(volumes.at(*chosen), m_database->text()));
}

// Tries the stored path through FindGbak first and asks the user when that finds nothing. A
// cancelled dialog or a program refused by IsGbakProgram returns an empty string without a
// message, and both callers then stop quietly.
QString TfrmBackup::gbakProgram() {
    IniFile settings(m_setup.settingsFile);
    QString gbak = FindGbak(settings.readString(kSection, kGbakKey, QString()));
    if (gbak.isEmpty()) {
        const std::optional<QString> chosen = m_prompt.chooseOpenFile(
            QStringLiteral("Podaj lokalizację pliku gbak"), QStringLiteral("/usr/bin/gbak"),
            QStringLiteral("gbak|gbak"));
        if (!chosen || !IsGbakProgram(*chosen))
            return QString();
        gbak = *chosen;
    }
    // Written whether the program was found or picked, so the next call starts from this path and
    // need not ask again while FindGbak accepts it.
    settings.writeString(kSection, kGbakKey, gbak);
    return gbak;
}

// Follows the same steps as archiwizuj but makes no trial restore, which is why the closing
// message speaks of the written file alone and gives no count of studies.
bool TfrmBackup::archiwizacjaGbak() {
    const BackupRequest request{m_database->text(), m_archive->text(), m_setup.account};
    if (const Status named = CheckArchiveName(request); !named) {
        m_prompt.warning(QStringLiteral("Archiwizacja bazy"), named.error());
        return false;
    }
    // Asked before the wait cursor is set, because it may open a file dialog.
    const QString gbak = gbakProgram();
    if (gbak.isEmpty())
        return false;
    const DatabaseLocation source = DatabaseLocation::parse(WithoutQuotes(request.database));
    const QString archive = WithoutQuotes(request.archive);
    Status made = success();
    {
        const WaitCursor busy(m_backupButton);
        made = RunGbakBackup(gbak, source, archive, m_setup.account, keepPainting);
    }
    if (!made) {
        m_prompt.error(QStringLiteral("Błąd archiwizacji"), made.error());
        return false;
    }
    IniFile settings(m_setup.settingsFile);
    WriteConfirmedBackup(settings, archive, source.connectionPath(), QDateTime::currentDateTime());
    m_prompt.showMessage(MessageIcon::Information, QStringLiteral("Gotowe"),
                         QStringLiteral("Archiwum zapisano w pliku %1.").arg(archive));
    showLastBackup();
    return true;
}

// Goes through the name check and the search for gbak before asking where to save, so the file
// dialog does not open for a script that could not be written.
void TfrmBackup::zapiszPlikWsadowy() {
    const BackupRequest request{m_database->text(), m_archive->text(), m_setup.account};
    if (const Status named = CheckArchiveName(request); !named) {
        m_prompt.warning(QStringLiteral("Archiwizacja bazy"), named.error());
        return;
    }
    const QString gbak = gbakProgram();
    if (gbak.isEmpty())
        return;
    const std::optional<QString> path = m_prompt.chooseSaveFile(
        kChooseFile, QDir(m_setup.programFolder).filePath(QStringLiteral("archiwizacja.sh")),
        QStringLiteral("Skrypty|*.sh"), QStringLiteral("sh"));
    if (!path)
        return;
    const QString archive = WithoutQuotes(request.archive);
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed write
    // leaves an earlier script of that name untouched.
    QSaveFile file(*path);
    const QByteArray text = GbakScript(gbak, DatabaseLocation::parse(WithoutQuotes(request.database)),
                                       archive, m_setup.account.user)
                                .toUtf8();
    // The steps run in order and stop at the first failure. The length is compared in UTF-8 bytes,
    // and a short write skips the commit, so the unfinished file is discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        m_prompt.error(QStringLiteral("Błąd zapisu pliku"), *path + QStringLiteral("\n") +
                                                               file.errorString());
        return;
    }
    // Must follow the commit, since the script has its final name only from then on. The existing
    // rights are kept and execution is added for the owner: 0644 becomes 0744.
    QFile::setPermissions(*path, QFile::permissions(*path) | QFileDevice::ExeOwner |
                                     QFileDevice::ExeUser);
    // Only the archive's name: the script has not made a backup yet.
    IniFile settings(m_setup.settingsFile);
    WriteArchiveName(settings, archive);
}

void TfrmBackup::wyslijEmail() {
    const QString archive = WithoutQuotes(m_archive->text());
    // Checked before the address is asked for, so the user does not type one for an archive that
    // is not there.
    if (!QFileInfo::exists(archive)) {
        m_prompt.information(QStringLiteral("Nie znaleziono pliku ") + archive);
        return;
    }
    const std::optional<QString> typed = m_prompt.askText(
        QStringLiteral("Podaj adres e-mail  "),
        QStringLiteral("Podaj adres e-mail, na który będzie wysyłane archiwum \n") + archive,
        m_setup.lastMailAddress ? *m_setup.lastMailAddress : QString());
    if (!typed || typed->trimmed().isEmpty())
        return;
    const QString address = typed->trimmed();
    // Stored through the caller's pointer before sending, so the address is proposed next time
    // even when this attempt fails.
    if (m_setup.lastMailAddress)
        *m_setup.lastMailAddress = address;
    const Status sent = SendArchiveByMail(
        address, ArchiveMailSubject(m_setup.applicationTitle, QDate::currentDate()), archive);
    if (!sent)
        m_prompt.error(QStringLiteral("Wyślij przez e-mail"), sent.error());
}

} // namespace lomira
