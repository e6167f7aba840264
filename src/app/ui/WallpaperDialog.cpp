/*
 * Lets the user pick a wallpaper file and how it is laid out, and saves the choice.
 * EditWallpaper() runs the dialog; accept() checks the picture and writes the settings file, and
 * only an accepted dialog has its values copied to the running settings. An empty file name means
 * no wallpaper throughout, which is what the clear button relies on.
 */
#include "app/ui/WallpaperDialog.h"

#include "app/core/AppContext.h"
#include "base/IniFile.h"
#include "base/Prompt.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace lomira {

namespace {

const QString kSection = QStringLiteral("TAPETA");
const QString kTitle = QStringLiteral("Tapeta");

} // namespace

WallpaperDialog::WallpaperDialog(const QString& file, bool stretched, QString userSettingsFile,
                                 Prompt& prompt, QWidget* parent)
    : QDialog(parent)
    , m_userSettingsFile(std::move(userSettingsFile))
    , m_prompt(prompt) {
    setWindowTitle(kTitle);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Plik z obrazem"), this));
    auto* fileRow = new QHBoxLayout;
    m_file = new QLineEdit(file, this);
    m_file->setMinimumWidth(320);
    auto* browseButton = new QPushButton(QStringLiteral("..."), this);
    browseButton->setMaximumWidth(30);
    connect(browseButton, &QPushButton::clicked, this, &WallpaperDialog::browse);
    auto* clearButton = new QPushButton(QStringLiteral("Bez tapety"), this);
    connect(clearButton, &QPushButton::clicked, m_file, &QLineEdit::clear);
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browseButton);
    fileRow->addWidget(clearButton);
    layout->addLayout(fileRow);
    m_stretch = new QCheckBox(QStringLiteral("Rozciągnięta na całe okno"), this);
    m_stretch->setChecked(stretched);
    layout->addWidget(m_stretch);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Trimmed, so a field holding nothing but spaces also counts as no wallpaper.
QString WallpaperDialog::file() const {
    return m_file->text().trimmed();
}

bool WallpaperDialog::stretched() const {
    return m_stretch->isChecked();
}

void WallpaperDialog::browse() {
    // The result is empty when no file was chosen, and the field then keeps its text.
    const std::optional<QString> chosen = m_prompt.chooseOpenFile(
        kTitle, file(),
        QStringLiteral("Obrazy|*.bmp;*.jpg;*.jpeg;*.png;*.gif|Wszystkie pliki|*.*"));
    if (chosen)
        m_file->setText(*chosen);
}

void WallpaperDialog::accept() {
    const QString chosen = file();
    // An empty name skips the check, as having no wallpaper is a valid choice. QFileInfo rules out
    // folders and missing files; canRead() then looks for a supported image format without
    // decoding the whole picture.
    if (!chosen.isEmpty() && !(QFileInfo(chosen).isFile() && QImageReader(chosen).canRead())) {
        m_prompt.warning(kTitle, QStringLiteral("Nie można odczytać obrazu z pliku ") + chosen +
                                     QStringLiteral("\nTapeta została usunięta"));
        // Clearing does not stop the saving: the code below goes on to store an empty name and
        // closes the window, as the warning announced.
        m_file->clear();
    }
    IniFile ini(m_userSettingsFile);
    // file() is read again rather than `chosen`, which still holds a rejected name. If the first
    // write fails the second is not tried, and the window stays open.
    if (!ini.writeString(kSection, QStringLiteral("PLIK"), file()) ||
        !ini.writeBool(kSection, QStringLiteral("ROZCIAGNIETA"), stretched())) {
        m_prompt.settingsNotWritten(m_userSettingsFile);
        return;
    }
    QDialog::accept();
}

bool EditWallpaper(AppContext& context, QWidget* parent) {
    const StartupSettings& settings = context.startupSettings();
    WallpaperDialog dialog(settings.wallpaperFile, settings.wallpaperStretched,
                           context.userSettingsFile(), context.prompt(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Runs after accept() has written the file, and reads the dialog again, so a picture rejected
    // there arrives here as an empty name.
    context.changeSettings([&dialog](StartupSettings& s) {
        s.wallpaperFile = dialog.file();
        s.wallpaperStretched = dialog.stretched();
    });
    // True tells the caller that the settings were replaced; a cancelled dialog leaves them
    // untouched and gives false.
    return true;
}

} // namespace lomira
