/*
 * Lets the user edit the two limit multipliers and the print choice of the blank card, and stores
 * them on OK. The constructor fills the controls from the options it is given, not from the file.
 * options() turns the controls back into values, and accept() writes exactly those values, so a
 * caller that reads options() after OK gets what was stored.
 */
#include "reports/calibration/ui/TfrmOpcjeKPS.h"

#include "base/IniFile.h"
#include "base/Prompt.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lomira {

namespace {

// These texts are the names under which the values are saved. Changing one leaves the values
// already in a user's file unread.
const QString kLimitsSection = QStringLiteral("obliczenia");
const QString kDetectionKey = QStringLiteral("mnożnik granicy wykrywalności");
const QString kQuantificationKey = QStringLiteral("mnożnik granicy oznaczalności");
const QString kBlankCardSection = QStringLiteral("karta prób ślepych dla stężeń");
const QString kBlankCardKey = QStringLiteral("jak odchylenia");
constexpr int kDecimals = 3;
constexpr double kLargestMultiplier = 1000;

// A multiplier of 0 counts as not given: 0 in the detection field becomes 3, while 0.001, the
// smallest step the field can hold, is kept.
double OrDefault(double value, double fallback) {
    return value == 0 ? fallback : value;
}

} // namespace

TfrmOpcjeKPS::TfrmOpcjeKPS(QString userSettingsFile, Prompt& prompt,
                           const BlankCardOptions& current, QWidget* parent)
    : QDialog(parent)
    , m_userSettingsFile(std::move(userSettingsFile))
    , m_prompt(prompt) {
    setWindowTitle(QStringLiteral("Opcje karty prób ślepych"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    m_wykEd = addMultiplier("wykEd", current.mnoznikWykrywalnosci);
    form->addRow(QStringLiteral("Mnożnik granicy wykrywalności metody"), m_wykEd);
    m_OznEd = addMultiplier("OznEd", current.mnoznikOznaczalnosci);
    form->addRow(QStringLiteral("Mnożnik granicy oznaczalności metody"), m_OznEd);

    auto* print = new QGroupBox(QStringLiteral("Karta prób ślepych dla stężeń"), this);
    auto* printLayout = new QVBoxLayout(print);
    m_druk = new QButtonGroup(this);
    m_druk->setObjectName(QStringLiteral("DrukRg"));
    const QStringList choices{
        QStringLiteral("drukować obliczone stężenia i odchylenie std. dla stężeń"),
        QStringLiteral("drukować odchylenie std. dla absorbancji, granica = mn*Ssp/b")};
    for (int i = 0; i < choices.size(); ++i) {
        auto* radio = new QRadioButton(choices.at(i), print);
        // The id is the position in the list, and checkedId() is saved as drukKPS. Reordering the
        // choices would therefore change the meaning of stored settings.
        m_druk->addButton(radio, i);
        printLayout->addWidget(radio);
    }
    // Any value other than 1 selects the first choice, so one button is always checked and
    // checkedId() does not return -1.
    m_druk->button(current.drukKPS == 1 ? 1 : 0)->setChecked(true);
    layout->addWidget(print);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    // accept is virtual, so OK runs the override below, which saves before it closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QDoubleSpinBox* TfrmOpcjeKPS::addMultiplier(const char* name, double value) {
    auto* edit = new QDoubleSpinBox(this);
    edit->setObjectName(QString::fromLatin1(name));
    // Decimals and range must be set before the value. A spin box rounds and clamps on setValue,
    // and with Qt's default range, which ends at 99.99, a multiplier of 150 would be cut.
    edit->setDecimals(kDecimals);
    edit->setRange(0, kLargestMultiplier);
    edit->setValue(value);
    return edit;
}

BlankCardOptions TfrmOpcjeKPS::options() const {
    const BlankCardOptions defaults;
    // The values are given by position, so their order must follow the fields of BlankCardOptions.
    return {OrDefault(m_wykEd->value(), defaults.mnoznikWykrywalnosci),
            OrDefault(m_OznEd->value(), defaults.mnoznikOznaczalnosci), m_druk->checkedId()};
}

void TfrmOpcjeKPS::accept() {
    const BlankCardOptions chosen = options();
    IniFile settings(m_userSettingsFile);
    // The first write that fails ends the chain. The dialog then stays open with the entries
    // intact, so the user can try again or cancel.
    if (!settings.writeFloat(kLimitsSection, kDetectionKey, chosen.mnoznikWykrywalnosci) ||
        !settings.writeFloat(kLimitsSection, kQuantificationKey, chosen.mnoznikOznaczalnosci) ||
        !settings.writeInteger(kBlankCardSection, kBlankCardKey, chosen.drukKPS)) {
        m_prompt.settingsNotWritten(m_userSettingsFile);
        return;
    }
    QDialog::accept();
}

} // namespace lomira
