/*
 * Moves the two coefficients between text fields and the study: fill() shows them, store() reads
 * them back through ReadNumberField, and the study keeps its values until then. The import button
 * only emits a signal; whoever handles it hands the chosen numbers back through
 * insertCoefficients(). Whether the panel can be used depends on two flags that are set
 * separately.
 */
#include "app/entry/ui/BlankCoefficientsPanel.h"

#include "app/entry/ui/NumberField.h"
#include "model/TLomiraV.h"
#include "base/NumberFormat.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace lomira {

BlankCoefficientsPanel::BlankCoefficientsPanel(Prompt& prompt, QChar decimalSeparator,
                                               QWidget* parent)
    : QGroupBox(parent)
    , m_prompt(prompt)
    , m_decimalSeparator(decimalSeparator)
    , m_b(new QLineEdit(QStringLiteral("1"), this))
    , m_a(new QLineEdit(QStringLiteral("1"), this))
    , m_import(new QPushButton(QStringLiteral("Importuj"), this)) {
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Współczynnik pochylenia (b)"), m_b);
    form->addRow(QStringLiteral("Współczynnik przesunięcia (a)"), m_a);
    form->addRow(m_import);
    connect(m_import, &QPushButton::clicked, this, &BlankCoefficientsPanel::importRequested);
}

void BlankCoefficientsPanel::fill(const TLomiraV& s) {
    m_a->setText(FormatShortest(s.a_do_KPS, m_decimalSeparator));
    m_b->setText(FormatShortest(s.b_do_KPS, m_decimalSeparator));
}

bool BlankCoefficientsPanel::store(TLomiraV& s) const {
    const std::optional<double> a = ReadNumberField(
        *m_a, QStringLiteral("Współczynnik przesunięcia (a)"), m_decimalSeparator, m_prompt);
    // The second field is read only after the first succeeded, so one call reports at most one
    // unreadable field.
    const std::optional<double> b =
        a ? ReadNumberField(*m_b, QStringLiteral("Współczynnik pochylenia (b)"), m_decimalSeparator,
                            m_prompt)
          : std::nullopt;
    if (!a || !b)
        return false;
    // Both values are written only once both are read; a false result leaves the study unchanged.
    s.a_do_KPS = *a;
    s.b_do_KPS = *b;
    return true;
}

void BlankCoefficientsPanel::setActive(bool active) {
    m_active = active;
    updateEnabled();
}

void BlankCoefficientsPanel::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    updateEnabled();
}

void BlankCoefficientsPanel::updateEnabled() {
    // Both conditions are kept as flags, so the two setters may be called in any order without one
    // undoing the other.
    setEnabled(m_active && !m_readOnly);
}

void BlankCoefficientsPanel::insertCoefficients(double a, double b) {
    // QString::number writes a point whatever the locale, hence the replacement. With a comma as
    // separator 0.0123456789 becomes "0,0123457".
    const auto sixDigits = [this](double v) {
        return QString::number(v, 'g', 6).replace(QLatin1Char('.'), m_decimalSeparator);
    };
    m_a->setText(sixDigits(a));
    m_b->setText(sixDigits(b));
}

} // namespace lomira
