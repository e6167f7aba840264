/*
 * Lets the user set the column options of control cards, which are kept in the user's settings
 * file. The constructor reads the file into the controls, options() turns the controls back into a
 * value, and accept() writes that value and closes the dialog if the write succeeded. Until OK is
 * pressed the file is only read.
 */
#include "app/entry/ui/TfrmOpcjeKart.h"

#include "base/IniFile.h"
#include "base/Prompt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lomira {

namespace {

// Pairs a setting with its radio button's text, held as UTF-8 bytes so that the table can be
// constexpr.
struct AnalystChoice {
    AnalystPrinting value;
    const char* caption;
};

// Used both to build the buttons and to read them back, so a new AnalystPrinting value needs a row
// here to be shown and chosen. The rows give the order of the buttons.
constexpr AnalystChoice kAnalystChoices[] = {
    {AnalystPrinting::None, "Nie drukować danych analityka"},
    {AnalystPrinting::Initials, "Drukować inicjały"},
    {AnalystPrinting::FullName, "Drukować imię i nazwisko"},
};

} // namespace

TfrmOpcjeKart::TfrmOpcjeKart(QString userSettingsFile, Prompt& prompt, HelpOpener showHelp,
                             QWidget* parent)
    : QDialog(parent)
    , m_userSettingsFile(std::move(userSettingsFile))
    , m_prompt(prompt)
    , m_showHelp(std::move(showHelp)) {
    setWindowTitle(QStringLiteral("Opcje kart kontrolnych"));
    // The file is opened only for this reading; accept() opens it again to write.
    const ControlCardColumnOptions stored =
        ReadControlCardColumnOptions(IniFile(m_userSettingsFile));

    m_enterNumbers = new QCheckBox(QStringLiteral("Wprowadzenie numerów (symboli) prób"), this);
    m_enterNumbers->setObjectName(QStringLiteral("enterNumbers"));
    m_enterNumbers->setToolTip(QStringLiteral("Dotyczy tworzenia kart\nW kartach wcześniej "
                                              "utworzonych z wpisanymi symbolami nadal są one "
                                              "widoczne"));
    m_printNumbers = new QCheckBox(QStringLiteral("Na wydruku kolumna z numerami prób"), this);
    m_printNumbers->setObjectName(QStringLiteral("printNumbers"));
    connect(m_enterNumbers, &QCheckBox::toggled, m_printNumbers, &QWidget::setEnabled);
    m_enterNumbers->setChecked(stored.enterSampleNumbers);
    m_printNumbers->setChecked(stored.printSampleNumbers);
    // toggled fires only on a change, and a new check box starts unchecked. When the stored value
    // is false, the setChecked above emits nothing, and without this line the second box would
    // stay enabled.
    m_printNumbers->setEnabled(stored.enterSampleNumbers);

    auto* analystBox =
        new QGroupBox(QStringLiteral("W przypadku wprowadzania danych analityków"), this);
    auto* analystLayout = new QVBoxLayout(analystBox);
    m_analysts = new QButtonGroup(this);
    m_analysts->setObjectName(QStringLiteral("analysts"));
    for (const AnalystChoice& choice : kAnalystChoices) {
        auto* button = new QRadioButton(QString::fromUtf8(choice.caption), analystBox);
        // The button's id is the enumerator's value, which options() compares with checkedId().
        m_analysts->addButton(button, static_cast<int>(choice.value));
        analystLayout->addWidget(button);
        button->setChecked(choice.value == stored.analystNames);
    }

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Anuluj"));
    buttons->button(QDialogButtonBox::Help)->setText(QStringLiteral("&Pomoc"));
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { m_showHelp(QStringLiteral("opcje_kart.html")); });
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmOpcjeKart::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmOpcjeKart::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_enterNumbers);
    layout->addWidget(m_printNumbers);
    layout->addWidget(analystBox);
    layout->addWidget(buttons);
}

// Printing the numbers depends on entering them. With entry off and the greyed print box still
// ticked, the result has both set to false, so the tick is not stored.
ControlCardColumnOptions TfrmOpcjeKart::options() const {
    ControlCardColumnOptions shown;
    shown.enterSampleNumbers = m_enterNumbers->isChecked();
    shown.printSampleNumbers = shown.enterSampleNumbers && m_printNumbers->isChecked();
    for (const AnalystChoice& choice : kAnalystChoices) {
        // If no button is checked, checkedId() is -1; when no row matches, analystNames keeps its
        // default.
        if (m_analysts->checkedId() == static_cast<int>(choice.value))
            shown.analystNames = choice.value;
    }
    return shown;
}

void TfrmOpcjeKart::accept() {
    IniFile settings(m_userSettingsFile);
    // On a failed write the user is told and the dialog stays open with the choices intact, so OK
    // can be tried again.
    if (!WriteControlCardColumnOptions(settings, options())) {
        m_prompt.settingsNotWritten(m_userSettingsFile);
        return;
    }
    QDialog::accept();
}

} // namespace lomira
