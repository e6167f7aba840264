/*
 * Lets the user type or pick the path of a database file, open its folder and copy the file. The
 * path field is the single source of the path: each action reads it through path(), and each
 * change of its text decides anew whether the copy button is shown. EditDatabaseLocation() wraps
 * the dialog in one modal call and returns the confirmed text.
 */
#include "app/ui/DatabaseLocationDialog.h"

#include "base/Prompt.h"
#include "app/ui/PolishDialogTexts.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace lomira {

namespace {

// Starts with a bar because it is appended straight to the caller's filter. A caller's
// "Baza|*.fdb" becomes "Baza|*.fdb|Pliki baz danych FireBird|*.fb" and so on, so that filter
// should not end with a bar of its own.
const QString kDatabaseFilters = QStringLiteral(
    "|Pliki baz danych FireBird|*.fb|Pliki baz danych InterBase|*.gdb|Wszystkie pliki|*.*");

} // namespace

// Judges the form of the path and does not look at the disk. On Linux "/srv/base.fdb" passes,
// while "host:/srv/base.fdb" fails on both conditions; an empty or relative path fails because it
// is not absolute.
bool isLocalDatabasePath(const QString& path) {
    return QFileInfo(path).isAbsolute() && !path.contains(QLatin1Char(':'));
}

DatabaseLocationDialog::DatabaseLocationDialog(Prompt& prompt, const QString& title,
                                               const QString& filter,
                                               const QString& defaultExtension, const QString& path,
                                               QWidget* parent)
    : QDialog(parent)
    , m_prompt(prompt)
    , m_filter(filter + kDatabaseFilters)
    , m_defaultExtension(defaultExtension)
    , m_pathEdit(new QLineEdit(path, this))
    , m_copyButton(new QPushButton(QStringLiteral("Kopiuj plik"), this)) {
    setWindowTitle(title);
    m_pathEdit->setMinimumWidth(420);
    auto* browseButton = new QPushButton(QStringLiteral("..."), this);
    browseButton->setToolTip(QStringLiteral("Wybierz plik bazy danych"));
    auto* folderButton = new QPushButton(QStringLiteral("Pokaż w menedżerze plików"), this);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_pathEdit);
    pathRow->addWidget(browseButton);
    auto* actionRow = new QHBoxLayout;
    actionRow->addWidget(folderButton);
    actionRow->addWidget(m_copyButton);
    actionRow->addStretch();

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(dialog_texts::kOk, QDialogButtonBox::AcceptRole);
    buttons->addButton(dialog_texts::kCancel, QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Ścieżka do pliku bazy danych:"), this));
    layout->addLayout(pathRow);
    layout->addLayout(actionRow);
    layout->addWidget(buttons);

    connect(browseButton, &QPushButton::clicked, this, &DatabaseLocationDialog::browse);
    connect(folderButton, &QPushButton::clicked, this, &DatabaseLocationDialog::showFolder);
    connect(m_copyButton, &QPushButton::clicked, this, &DatabaseLocationDialog::copyFile);
    connect(m_pathEdit, &QLineEdit::textChanged, this, &DatabaseLocationDialog::updateCopyButton);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The initial path was set in the initializer list, before textChanged was connected, so the
    // button's first state has to be worked out here.
    updateCopyButton();
}

// Spaces around the typed text are dropped here, so the copy test, the folder view and the
// returned result all work with the same trimmed path.
QString DatabaseLocationDialog::path() const {
    return m_pathEdit->text().trimmed();
}

void DatabaseLocationDialog::updateCopyButton() {
    m_copyButton->setVisible(isLocalDatabasePath(path()));
}

void DatabaseLocationDialog::browse() {
    // Setting the text emits textChanged when the path differs, which also updates the copy
    // button. A cancelled choice leaves the field as it was.
    if (const auto chosen = m_prompt.chooseOpenFile(windowTitle(), path(), m_filter))
        m_pathEdit->setText(*chosen);
}

void DatabaseLocationDialog::showFolder() {
    // Opens the folder part of the path: for "/srv/db/base.fdb" that is "/srv/db".
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path()).absolutePath()));
}

void DatabaseLocationDialog::copyFile() {
    const QString source = path();
    // The save dialog starts at the source path and gets the source's own suffix, "fdb" for
    // "base.fdb", as its extension argument.
    const auto target = m_prompt.chooseSaveFile(QStringLiteral("Zapisz plik bazy danych jako..."),
                                                source, m_filter, QFileInfo(source).suffix());
    if (!target)
        return;
    // QFile::copy never overwrites an existing target.
    if (!QFile::copy(source, *target)) {
        // An existing target also ends here, so choosing the name of a present file gives this
        // message and leaves that file unchanged.
        m_prompt.error(QStringLiteral("Błąd"), QStringLiteral("Nie można skopiować pliku: ") +
                                                   source + QStringLiteral(" do ") + *target);
        return;
    }
    m_prompt.information(QStringLiteral("Plik został skopiowany pod nazwą: \"") + *target +
                         QLatin1Char('"'));
}

std::optional<QString> EditDatabaseLocation(Prompt& prompt, const QString& title,
                                            const QString& filter, const QString& defaultExtension,
                                            const QString& path) {
    DatabaseLocationDialog dialog(prompt, title, filter, defaultExtension, path);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The text is returned without a check that the file exists. A confirmed empty field gives an
    // empty string, which callers must tell apart from the nullopt of a cancelled dialog.
    return dialog.path();
}

} // namespace lomira
