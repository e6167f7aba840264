/*
 * Lets the user change the four program fonts in a modal dialog and keeps the result. The dialog
 * works on its own copy of the fonts: a row button passes its index to the chooser, the family
 * that comes back replaces that entry, and the labels are rewritten from the copy.
 * EditProgramFonts hands the copy back and writes the settings only after OK, so a cancelled
 * dialog leaves the caller's fonts as they were.
 */
#include "reports/ui/TfrmCzcionki.h"

#include "base/IniFile.h"
#include "base/MessageBox.h"
#include "reports/ui/ScaleWindow.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lomira {

namespace {

constexpr int kFontRows = 4;
// The row buttons take slots 0 to 3 of the button array, so the three buttons of the box follow
// from 4.
constexpr int kDefaultsButton = 4;
constexpr int kOkButton = 5;
constexpr int kCancelButton = 6;

// The order must match the cases of font(), since one row index picks both the caption and the
// font it changes.
const std::array<QString, kFontRows> kRowCaptions = {
    QStringLiteral("Czcionka typu Arial"), QStringLiteral("Czcionka stałej szerokości"),
    QStringLiteral("Czcionka typu Times New Roman"),
    QStringLiteral("Czcionka z symbolami  - litery greckie")};

} // namespace

std::optional<QString> ChooseFontWithDialog(QWidget* parent, const QString& current) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, QFont(current, 10), parent);
    if (!ok)
        return std::nullopt;
    // Only the family is kept; a size or style picked in the dialog is dropped.
    return chosen.family();
}

TfrmCzcionki::TfrmCzcionki(const ProgramFonts& fonts, FontChooser chooser, QWidget* parent)
    : QDialog(parent)
    , m_fonts(fonts)
    , m_chooser(std::move(chooser)) {
    setWindowTitle(QStringLiteral("Stosowane w programie czcionki - zmiana ustawień"));
    auto* rows = new QGridLayout;
    for (int i = 0; i < kFontRows; ++i) {
        m_buttons[static_cast<std::size_t>(i)] =
            new QPushButton(kRowCaptions[static_cast<std::size_t>(i)], this);
        m_labels[static_cast<std::size_t>(i)] = new QLabel(this);
        rows->addWidget(m_buttons[static_cast<std::size_t>(i)], i, 0);
        rows->addWidget(m_labels[static_cast<std::size_t>(i)], i, 1);
        // The row number is captured by value, so each button still has its own after the loop
        // ends.
        connect(m_buttons[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { choose(i); });
    }
    auto* box = new QDialogButtonBox(this);
    m_buttons[kDefaultsButton] =
        box->addButton(QStringLiteral("Przywróć &domyślne"), QDialogButtonBox::ResetRole);
    m_buttons[kOkButton] = box->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    m_buttons[kCancelButton] =
        box->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    connect(m_buttons[kDefaultsButton], &QPushButton::clicked, this,
            &TfrmCzcionki::restoreDefaults);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addWidget(box);
    showNames();
    ScaleWindow(*this, 0, 0, 1);
}

QPushButton* TfrmCzcionki::button(int index) const {
    return m_buttons.at(static_cast<std::size_t>(index));
}

QLabel* TfrmCzcionki::nameLabel(int index) const {
    return m_labels.at(static_cast<std::size_t>(index));
}

// Returns a reference into m_fonts, so choose() can read the present name and assign through the
// same call. An index other than 0, 1 or 2 gives the symbol font.
QString& TfrmCzcionki::font(int index) {
    switch (index) {
    case 0:
        return m_fonts.arial;
    case 1:
        return m_fonts.courier;
    case 2:
        return m_fonts.times;
    default:
        return m_fonts.symbol;
    }
}

void TfrmCzcionki::choose(int index) {
    if (const auto chosen = m_chooser(this, font(index))) {
        font(index) = *chosen;
        showNames();
    }
}

void TfrmCzcionki::restoreDefaults() {
    // The defaults are those of a newly made ProgramFonts; they stay in the dialog's copy until
    // OK.
    m_fonts = ProgramFonts{};
    showNames();
}

void TfrmCzcionki::showNames() {
    for (int i = 0; i < kFontRows; ++i) {
        QLabel* label = m_labels[static_cast<std::size_t>(i)];
        label->setText(font(i));
        label->setFont(QFont(font(i), 10));
    }
}

bool EditProgramFonts(QWidget* parent, Prompt& prompt, IniFile& userSettings, ProgramFonts& fonts,
                      const FontChooser& chooser) {
    TfrmCzcionki dialog(fonts, chooser, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    fonts = dialog.fonts();
    // The caller's fonts are already replaced here, so a failed write only means they are not kept
    // for the next run, and the result is still true.
    if (!WriteProgramFonts(userSettings, fonts))
        ShowMessageBox(prompt, QStringLiteral("Błąd zapisu ustawień czcionek"),
                       QStringLiteral("Nie można zapisać pliku ustawień ") + userSettings.path() +
                           QStringLiteral("; nowe czcionki obowiązują do końca pracy programu."),
                       kMbOk | kMbIconError);
    return true;
}

} // namespace lomira
