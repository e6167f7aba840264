#pragma once

#include <QGroupBox>

class QLineEdit;
class QPushButton;

namespace lomira {

class Prompt;
class TLomiraV;

// The line a blank-sample card converts signals with: "Współczynnik pochylenia
// (b)" and "Współczynnik przesunięcia (a)", typed or imported from a stored curve.
class BlankCoefficientsPanel : public QGroupBox {
    Q_OBJECT
public:
    BlankCoefficientsPanel(Prompt& prompt, QChar decimalSeparator, QWidget* parent = nullptr);

    void fill(const TLomiraV& study);
    // Writes a and b into the study; false (user told) when one is unreadable.
    bool store(TLomiraV& study) const;
    // The coefficients apply only while signals are converted.
    void setActive(bool active);
    void setReadOnly(bool readOnly);
    // "Importuj": a curve's coefficients, each to 6 significant digits.
    void insertCoefficients(double a, double b);

    QLineEdit& a() { return *m_a; }
    QLineEdit& b() { return *m_b; }

Q_SIGNALS:
    void importRequested();

private:
    void updateEnabled();

    Prompt& m_prompt;
    QChar m_decimalSeparator;
    bool m_active = true;
    bool m_readOnly = false;
    QLineEdit* m_b;
    QLineEdit* m_a;
    QPushButton* m_import;
};

} // namespace lomira
