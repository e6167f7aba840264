/*
 * Builds a dialog of three tabs: one picks the probability levels of the statistical tests, the
 * other two look up critical values as the user changes their inputs. The levels are read from the
 * settings file while the dialog is built and written back only by OK. The two lookup tabs save
 * nothing; the F tab has its own level group, which merely starts at the stored F level. The pages
 * fill the member pointers that the refresh methods and probabilities() use, so they must all be
 * built first.
 */
#include "stats/ui/TfrmTesty.h"

#include "base/IniFile.h"
#include "base/Prompt.h"
#include "stats/FisherF.h"
#include "stats/StudentT.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lomira {

namespace {

// Upper end of all three degree boxes. With the lower end of 1, the lookups are called from here
// only with 1 to 255.
constexpr int kMaxDegrees = 255;

// A group box with the two levels "95 %" and "99 %"; button ids are the levels.
QButtonGroup* levelGroup(QWidget* owner, QVBoxLayout* layout, const QString& title,
                         const QString& name, Tprawd_testu level) {
    auto* box = new QGroupBox(title);
    auto* boxLayout = new QHBoxLayout(box);
    // A button group is no widget, so no layout takes ownership of it; the owner passed in deletes
    // it.
    auto* group = new QButtonGroup(owner);
    group->setObjectName(name);
    for (const Tprawd_testu option : {Tprawd_testu::p95, Tprawd_testu::p99}) {
        auto* button = new QRadioButton(option == Tprawd_testu::p95 ? QStringLiteral("95 %")
                                                                    : QStringLiteral("99 %"));
        // The id is the enum value itself, which is what lets levelOf turn the checked button back
        // into a level.
        group->addButton(button, static_cast<int>(option));
        boxLayout->addWidget(button);
        button->setChecked(option == level);
    }
    layout->addWidget(box);
    return group;
}

QSpinBox* degreesEdit(const QString& name) {
    auto* edit = new QSpinBox;
    edit->setObjectName(name);
    // A new spin box stands at 0, so this range lifts it to 1. That happens before the pages
    // connect valueChanged, so no refresh runs while labels are still missing.
    edit->setRange(1, kMaxDegrees);
    return edit;
}

QLabel* valueLabel(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    return label;
}

// Anything but the 99 % id counts as 95 %, including the -1 that checkedId() gives when no button
// is checked.
Tprawd_testu levelOf(const QButtonGroup* group) {
    return group->checkedId() == static_cast<int>(Tprawd_testu::p99) ? Tprawd_testu::p99
                                                                     : Tprawd_testu::p95;
}

} // namespace

TfrmTesty::TfrmTesty(QString userSettingsFile, QChar decimalSeparator, Prompt& prompt,
                     QWidget* parent)
    : QDialog(parent)
    , m_userSettingsFile(std::move(userSettingsFile))
    , m_decimalSeparator(decimalSeparator)
    , m_prompt(prompt) {
    setWindowTitle(QStringLiteral("Opcje testów statystycznych"));
    auto* tabs = new QTabWidget;
    // The options page has to come first: buildFisherPage reads m_pF, which is null until
    // buildOptionsPage has set it.
    tabs->addTab(buildOptionsPage(), QStringLiteral("Opcje"));
    tabs->addTab(buildStudentPage(), QStringLiteral("Wartości rozkładu \"t\" Studenta"));
    tabs->addTab(buildFisherPage(), QStringLiteral("Wartości rozkładu F"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    // Both go to the virtual methods of the dialog, so OK runs the saving accept() below and may
    // leave the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmTesty::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmTesty::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // No signal has fired for the starting values, so the value labels stay empty until these two
    // calls. An F lookup that fails already shows its warning here, during construction.
    refreshStudent();
    refreshFisher();
}

QWidget* TfrmTesty::buildOptionsPage() {
    const TestProbabilities stored = ReadTestProbabilities(IniFile(m_userSettingsFile));
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_pF = levelGroup(this, layout, QStringLiteral("Przyjmować rozkład F dla prawdopodobieństwa"),
                      QStringLiteral("pF"), stored.f);
    m_pT = levelGroup(this, layout,
                      QStringLiteral("Przyjmować rozkład \"t\" Studenta dla prawdopodob."),
                      QStringLiteral("pT"), stored.t);
    m_pg = levelGroup(this, layout, QStringLiteral("Test Grubbsa dla prawdopodobieństwa"),
                      QStringLiteral("pg"), stored.grubbs);
    layout->addStretch();
    return page;
}

QWidget* TfrmTesty::buildStudentPage() {
    auto* page = new QWidget;
    auto* layout = new QFormLayout(page);
    m_tSE = degreesEdit(QStringLiteral("tSE"));
    m_t95 = valueLabel(QStringLiteral("t95"));
    m_t99 = valueLabel(QStringLiteral("t99"));
    layout->addRow(QStringLiteral("Liczba stopni swobody"), m_tSE);
    layout->addRow(m_t95);
    layout->addRow(m_t99);
    connect(m_tSE, &QSpinBox::valueChanged, this, &TfrmTesty::refreshStudent);
    return page;
}

QWidget* TfrmTesty::buildFisherPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // Copies the F level once. A later click on the options tab does not move this group, and a
    // click here does not change what is saved.
    m_Prg = levelGroup(this, layout, QStringLiteral("P"), QStringLiteral("Prg"), levelOf(m_pF));
    auto* form = new QFormLayout;
    m_v1ed = degreesEdit(QStringLiteral("v1ed"));
    m_v2ed = degreesEdit(QStringLiteral("v2ed"));
    m_f = valueLabel(QStringLiteral("fValue"));
    form->addRow(QStringLiteral("I zbiór"), m_v1ed);
    form->addRow(QStringLiteral("II zbiór"), m_v2ed);
    form->addRow(m_f);
    layout->addLayout(form);
    layout->addStretch();
    connect(m_v1ed, &QSpinBox::valueChanged, this, &TfrmTesty::refreshFisher);
    connect(m_v2ed, &QSpinBox::valueChanged, this, &TfrmTesty::refreshFisher);
    // idClicked comes only from the user's clicks, not from setChecked, so preselecting a level
    // triggers no lookup.
    connect(m_Prg, &QButtonGroup::idClicked, this, &TfrmTesty::refreshFisher);
    return page;
}

void TfrmTesty::refreshStudent() {
    const auto text = [this](double t) {
        // QString::number writes a point whatever the locale, so the separator is put in
        // afterwards: 2.5 becomes "2,5000" with a comma.
        return QString::number(t, 'f', 4).replace(QLatin1Char('.'), m_decimalSeparator);
    };
    const int nu = m_tSE->value();
    m_t95->setText(QStringLiteral("Wartość dla P=0,95: ") + text(TKryt95(nu)));
    m_t99->setText(QStringLiteral("Wartość dla P=0,99: ") + text(TKryt99(nu)));
}

void TfrmTesty::refreshFisher() {
    const Result<double> f = FKryt(levelOf(m_Prg), m_v1ed->value(), m_v2ed->value());
    if (!f)
        m_prompt.warning(QStringLiteral("Błąd odczytu F"), f.error());
    // After a failed lookup the label keeps only its caption, so the value of the previous degrees
    // does not stay beside the new ones.
    m_f->setText(QStringLiteral("Wartość: ") +
                 (f ? QString::number(*f, 'f', 2).replace(QLatin1Char('.'), m_decimalSeparator)
                    : QString()));
}

TestProbabilities TfrmTesty::probabilities() const {
    // The values are matched by position: F, t, Grubbs. m_Prg is left out because it serves only
    // the lookup tab.
    return {levelOf(m_pF), levelOf(m_pT), levelOf(m_pg)};
}

// Closes the dialog only after the levels are written. When writing fails, the user is told and
// the dialog stays open with the choices intact, so OK can be tried again or the dialog cancelled.
void TfrmTesty::accept() {
    IniFile settings(m_userSettingsFile);
    if (!WriteTestProbabilities(settings, probabilities())) {
        m_prompt.settingsNotWritten(m_userSettingsFile);
        return;
    }
    QDialog::accept();
}

} // namespace lomira
