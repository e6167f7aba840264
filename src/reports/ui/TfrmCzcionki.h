#pragma once

#include "reports/script/ProgramFonts.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace lomira {

class IniFile;
class Prompt;

// Asks for a font, starting from the given name; nothing when the user cancels.
using FontChooser = std::function<std::optional<QString>(QWidget* parent, const QString& current)>;

// The font dialog of the platform.
std::optional<QString> ChooseFontWithDialog(QWidget* parent, const QString& current);

// "Stosowane w programie czcionki - zmiana ustawień": the four program fonts,
// each with a button that chooses it and its name written in it.
class TfrmCzcionki : public QDialog {
    Q_OBJECT
public:
    TfrmCzcionki(const ProgramFonts& fonts, FontChooser chooser, QWidget* parent = nullptr);

    const ProgramFonts& fonts() const { return m_fonts; }
    // The buttons in order: the four fonts, "Przywróć &domyślne", OK, "&Anuluj".
    QPushButton* button(int index) const;
    QLabel* nameLabel(int index) const;

private:
    QString& font(int index);
    void choose(int index);
    void restoreDefaults();
    void showNames();

    ProgramFonts m_fonts;
    FontChooser m_chooser;
    std::array<QPushButton*, 7> m_buttons{};
    std::array<QLabel*, 4> m_labels{};
};

// The main window's "&Czcionki": on OK the fonts are given back and written to
// the user settings file (a failure to write is shown); true when closed with OK.
bool EditProgramFonts(QWidget* parent, Prompt& prompt, IniFile& userSettings, ProgramFonts& fonts,
                      const FontChooser& chooser = ChooseFontWithDialog);

} // namespace lomira
