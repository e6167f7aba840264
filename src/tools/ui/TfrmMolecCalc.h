#pragma once

#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QTimer;

namespace lomira {

// What the molar-mass window hands back to its caller.
struct TWynikOblCalc {
    double Mcz = 0;    // the last molar mass; 0 when the formula gave none
    double Mnozn = 0;  // the last carbon multiplier C/Mcz; 0 without one
    QString wzor;      // the formula as typed
    bool Ok = false;   // closed with the close/OK button
};

// "Kalkulator masy cząsteczkowej": recomputes the molar mass and its report
// shortly after each edit of the formula. With `Oblicz_LZO` it also shows the
// carbon multiplier; in OK mode it is a chooser with "OK" and "&Anuluj".
class TfrmMolecCalc : public QDialog {
    Q_OBJECT
public:
    using HelpOpener = std::function<void()>;

    TfrmMolecCalc(bool Oblicz_LZO, bool okMode, const QString& formula, QChar decimalSeparator,
                  HelpOpener showHelp, QWidget* parent = nullptr);

    // Computes the formula now, as the timer does after an edit.
    void Oblicz();

    TWynikOblCalc wynik() const;
    QString reportText() const;
    QString massText() const;
    QString carbonText() const;
    bool carbonShown() const;
    bool reportCopyShown() const;
    void setFormula(const QString& formula);
    // What the report's copy button puts on the clipboard.
    QString reportForClipboard() const;

private:
    bool m_Oblicz_LZO;
    QChar m_separator;
    bool m_zmieniono = false;
    double m_Mcz = 0;
    double m_Mnozn = 0;
    QLineEdit* m_FormEd = nullptr;
    QPlainTextEdit* m_Memo1 = nullptr;
    QToolButton* m_KopiujRapBtn = nullptr;
    QLabel* m_MasaLbl = nullptr;
    QGroupBox* m_LZOGb = nullptr;
    QLabel* m_LZOLbl = nullptr;
    QTimer* m_timer = nullptr;
};

// Opens the window modally and returns what it computed; the main window's
// command passes no carbon multiplier, no OK mode and no formula.
TWynikOblCalc KalkulatorMasy(bool Oblicz_LZO, bool okMode, const QString& formula,
                             QChar decimalSeparator, TfrmMolecCalc::HelpOpener showHelp,
                             QWidget* parent = nullptr);

} // namespace lomira
