#pragma once

#include "reports/templates/OpenWithAssociatedApplication.h"
#include "tools/ExpressionSheet.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QSlider;

namespace lomira {

class Prompt;

// "Obliczanie wartości wyrażeń matematycznych": evaluates the lines of the
// memo, shows the last value and the named intermediate values, and keeps the
// history of every evaluation while the window is open. The result format
// (decimals, scientific form) is the caller's and outlives the window.
class TfrmParser : public QDialog {
    Q_OBJECT
public:
    using HelpOpener = std::function<void()>;

    // `reportFolder` receives "raport_z_obliczeń.txt"; `open` shows it.
    TfrmParser(ResultFormat& format, Prompt& prompt, QString reportFolder, UrlOpener open,
               HelpOpener showHelp, QWidget* parent = nullptr);

    // "Oblicz", "Czyść" and "Raport".
    void Oblicz();
    void Czysc();
    void Raport();

    void setExpressionText(const QString& text);
    QString resultText() const;
    QString intermediateText() const;
    const QStringList& history() const { return m_sheet.history(); }
    QString reportPath() const;

private:
    void setDecimals(int decimals);

    ResultFormat& m_format;
    Prompt& m_prompt;
    QString m_reportFolder;
    UrlOpener m_open;
    ExpressionSheet m_sheet;
    QPlainTextEdit* m_EqMem = nullptr;
    QLabel* m_WynikLbl = nullptr;
    QLabel* m_Posrlbl = nullptr;
    QLabel* m_Preclbl = nullptr;
    QSlider* m_PrecTb = nullptr;
    QCheckBox* m_Ecb = nullptr;
};

} // namespace lomira
