/*
 * Asks whether the standard deviation is taken from averaged or from single readings, and stores
 * the answer. The constructor fills the controls from the options in use, options() reads the
 * controls back, and accept() stores what options() returns. The button ids 0 and 1 are the stored
 * source values, so the order of the two items must not change.
 */
#include "app/ui/TfrmJakRSD.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lomira {

TfrmJakRSD::TfrmJakRSD(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context) {
    setWindowTitle(QStringLiteral("Opcje obliczania odchylenia standardowego"));
    const CurveDeviationOptions current = CurrentCurveDeviationOptions(m_context);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Jak obliczać odchylenie standardowe?"), this);
    group->setObjectName(QStringLiteral("JakRg"));
    group->setToolTip(QStringLiteral("Opcja dotyczy wylacznie liczby powtórzeń odcztów >1"));
    auto* groupLayout = new QVBoxLayout(group);
    m_jak = new QButtonGroup(this);
    const QStringList items{QStringLiteral("Z uśrednionych odczytów"),
                            QStringLiteral("Z pojedynczych odczytów")};
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items.at(i), group);
        m_jak->addButton(radio, i);
        groupLayout->addWidget(radio);
    }
    // A source other than 1 selects button 0, so one button is checked from the start.
    m_jak->button(current.source == 1 ? 1 : 0)->setChecked(true);
    layout->addWidget(group);
    m_tylkoKalibr = new QCheckBox(QStringLiteral("Uwzględniaj tylko niepewność kalibracji"), this);
    m_tylkoKalibr->setObjectName(QStringLiteral("TylkoKalibrCb"));
    m_tylkoKalibr->setChecked(current.calibrationOnly);
    // Hidden, but still needed: options() reads the calibration flag from this box.
    m_tylkoKalibr->setVisible(false);
    layout->addWidget(m_tylkoKalibr);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    // accept() is virtual, so this connection reaches the override below.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

CurveDeviationOptions TfrmJakRSD::options() const {
    return {m_jak->checkedId() == 1 ? 1 : 0, m_tylkoKalibr->isChecked()};
}

void TfrmJakRSD::accept() {
    // When storing fails, the window stays open with the choices intact.
    if (StoreCurveDeviationOptions(m_context, options()))
        QDialog::accept();
}

} // namespace lomira
