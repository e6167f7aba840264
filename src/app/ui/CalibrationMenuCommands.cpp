/*
 * Builds the menu and tool bar actions of the open calibration curve and carries out what they
 * trigger. The handlers look up the study and the report tools when they are triggered, not when
 * the menus are built, so the same actions serve whichever study is open. "Dane i wyniki" and
 * "Zestawienie" share the curve report stored by addTables, which also creates the actions that
 * addSummary, showFormula and apply use, so it has to run first.
 */
#include "app/ui/CalibrationMenuCommands.h"

#include "app/core/AppContext.h"
#include "app/core/CardOptionsSettings.h"
#include "app/core/CommandEnabling.h"
#include "app/core/RightsCheck.h"
#include "app/ui/CommandStateApply.h"
#include "app/ui/ReportTools.h"
#include "app/ui/TfrmJakRSD.h"
#include "db/study/TLomira.h"
#include "reports/calibration/CalibrationCommands.h"
#include "reports/calibration/ui/TfrmOpcjeKPS.h"
#include "reports/calibration/ui/TfrmOpcjeTabeliKrz.h"
#include "reports/calibration/ui/TfrmPrzedzUfn.h"
#include "reports/cards/CardComparisonReports.h"
#include "reports/cards/RecoveryReport.h"
#include "reports/script/ProgramFonts.h"
#include "reports/ui/TfrmPodglad.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace lomira {

namespace {

using CurveDocument = bool (*)(TLomiraV&, CalibrationCommandContext&);

// The caption without a formula, used when the action is made and put back by apply.
const QString kDaneIWyniki = QStringLiteral("&Dane i wyniki ");

// Built anew for each document. The two multipliers come from the startup settings in memory,
// which is why editLimits has to pass new values there.
CalibrationReportSettings SettingsOf(AppContext& context, ReportTools& reports) {
    const StartupSettings& startup = context.startupSettings();
    return ReadCalibrationReportSettings(reports.userSettings(), startup.detectionLimitMultiplier,
                                         startup.quantificationLimitMultiplier);
}

} // namespace

CalibrationMenuCommands::CalibrationMenuCommands(AppContext& context,
                                                 std::function<ReportTools&()> reports,
                                                 QWidget* parent)
    : m_context(context)
    , m_reports(std::move(reports))
    , m_parent(parent) {}

// With m_parent as the connection's context, the handler is dropped when that widget is destroyed.
// The commands capture this object, so it must live as long as they can be triggered.
template <typename Command>
QAction* CalibrationMenuCommands::add(QMenu* menu, const QString& text, Command command) {
    QAction* action = menu->addAction(text);
    QObject::connect(action, &QAction::triggered, m_parent, command);
    return action;
}

void CalibrationMenuCommands::addTables(QMenu* tables) {
    // The open curve's document in the preview; nothing while no curve is open.
    const auto document = [this](CurveDocument show) {
        // The handler outlives addTables, so it holds the function pointer by value. It checks the
        // study type itself and does not rely on the action being disabled.
        return [this, show] {
            TLomira* study = m_context.study();
            if (!study || m_context.openStudyId() == 0 || study->typ_danych != cLomira)
                return;
            ReportTools& tools = m_reports();
            CalibrationCommandContext command{tools.script(), tools.preview(), m_context.prompt(),
                                              SettingsOf(m_context, tools)};
            show(*study, command);
        };
    };
    m_curveReport = document(ShowRegressionReport);
    // A false return means the study is not a recovery study. The curve report then makes its own
    // check, so for a control card nothing is shown.
    m_daneIWyniki = add(tables, kDaneIWyniki, [this] {
        if (!showRecoveryReport())
            m_curveReport();
    });
    m_korelacja =
        add(tables, QStringLiteral("Po&równanie korelacji"), document(ShowCorrelationComparison));
    m_liniowosc = add(tables, QStringLiteral("Test &liniowości"), document(ShowLinearityTest));
    m_pasmo = add(tables, QStringLiteral("Przedział ufności dla krzywej"), [this] { showBand(); });
    // Not put in the menu: the action belongs to m_parent and waits for addSummary to place it on
    // the tool bar.
    m_zestawienie = new QAction(QStringLiteral("Zestawienie"), m_parent);
    QObject::connect(m_zestawienie, &QAction::triggered, m_parent, [this] { showSummary(); });
}

void CalibrationMenuCommands::addOptions(QMenu* options) {
    add(options, QStringLiteral("Wykrywalność i oznaczalność"), [this] { editLimits(); });
    add(options, QStringLiteral("Zawartość wydruku obliczeń"), [this] { editReportContents(); });
    add(options, QStringLiteral("Odchylenie stand. dla krzywej"), [this] {
        TfrmJakRSD window(m_context, m_parent);
        window.exec();
    });
}

// Needs the action made by addTables. An empty cardSummary is allowed, as showSummary tests it
// before the call.
void CalibrationMenuCommands::addSummary(QToolBar* bar, std::function<void()> cardSummary) {
    m_cardSummary = std::move(cardSummary);
    bar->addAction(m_zestawienie);
}

void CalibrationMenuCommands::showSummary() {
    TLomira* study = m_context.study();
    if (!study || m_context.openStudyId() == 0)
        return;
    // The readings check gets 1 for a recovery study and 2 for other types. It answers with the
    // text of the refusal, and an empty text means the report can go on.
    const bool recovery = study->typ_danych == cKartaOdzysku;
    if (const QString refusal = ZaMaloOdczytowDoZestawienia(*study, recovery ? 1 : 2);
        !refusal.isEmpty()) {
        m_context.prompt().information(refusal);
        return;
    }
    if (recovery)
        showRecoveryReport();
    else if (study->typ_danych == cLomira)
        m_curveReport();
    else if (m_cardSummary)
        m_cardSummary();
}

// Remembers the study the formula belongs to, so that apply can tell when the caption is out of
// date.
void CalibrationMenuCommands::showFormula(const QString& formula) {
    m_daneIWyniki->setText(QStringLiteral("Dane i wyniki ") + formula);
    m_formulaShownFor = m_context.openStudyId();
}

// With a formula shown for study 7, the caption stays while 7 is open and is reset once the open
// id is 8 or 0. A remembered id of 0 means no formula is shown.
void CalibrationMenuCommands::apply(const CommandEnabling& enabling) {
    // The caption names a chosen formula only while its study stays open.
    if (m_formulaShownFor != 0 && m_formulaShownFor != m_context.openStudyId()) {
        m_daneIWyniki->setText(kDaneIWyniki);
        m_formulaShownFor = 0;
    }
    ApplyCommandState(m_daneIWyniki, enabling.daneIWyniki);
    ApplyCommandState(m_korelacja, enabling.krzywaOnly);
    ApplyCommandState(m_liniowosc, enabling.testLiniowosci);
    ApplyCommandState(m_pasmo, enabling.krzywaOnly);
    ApplyCommandState(m_zestawienie, enabling.zestawienie);
}

// True tells the caller that the study was a recovery study and has been dealt with; false lets it
// try another report.
bool CalibrationMenuCommands::showRecoveryReport() {
    TLomira* study = m_context.study();
    if (!study || m_context.openStudyId() == 0 || study->typ_danych != cKartaOdzysku)
        return false;
    ReportTools& tools = m_reports();
    ShowRecoveryReport(tools.script(), tools.preview(), *study,
                       CardReportSettingsZUstawien(m_context.startupSettings(),
                                                   ReadProgramFonts(tools.userSettings())));
    return true;
}

// The band is prepared last in the condition, since it needs a study already known to be present,
// open and a curve. When it returns false, no window is opened.
void CalibrationMenuCommands::showBand() {
    TLomira* study = m_context.study();
    if (!study || m_context.openStudyId() == 0 || study->typ_danych != cLomira ||
        !PrepareConfidenceBand(*study, m_context.prompt()))
        return;
    ReportTools& tools = m_reports();
    TfrmPrzedzUfn window(*study, SettingsOf(m_context, tools), tools.script(), tools.preview(),
                         m_context.prompt(), m_parent);
    window.exec();
}

// Despite the name of ViewingOnlyRefusal, true means the edit may go on and false ends it here.
void CalibrationMenuCommands::editLimits() {
    if (!ViewingOnlyRefusal(RightsOf(m_context.persons()), m_context.prompt()))
        return;
    const StartupSettings& startup = m_context.startupSettings();
    TfrmOpcjeKPS window(m_context.userSettingsFile(), m_context.prompt(),
                        {startup.detectionLimitMultiplier, startup.quantificationLimitMultiplier,
                         startup.blankCardAsDeviations},
                        m_parent);
    if (window.exec() != QDialog::Accepted)
        return;
    // The accepted values are copied into the startup settings because SettingsOf and the next
    // opening of this window read them from there. Without this step both would still get the old
    // ones.
    const BlankCardOptions chosen = window.options();
    m_context.changeSettings([&chosen](StartupSettings& s) {
        s.detectionLimitMultiplier = chosen.mnoznikWykrywalnosci;
        s.quantificationLimitMultiplier = chosen.mnoznikOznaczalnosci;
        s.blankCardAsDeviations = chosen.drukKPS;
    });
}

// Unlike editLimits, nothing is copied back to the startup settings after the window closes.
void CalibrationMenuCommands::editReportContents() {
    TfrmOpcjeTabeliKrz window(m_context.userSettingsFile(), m_context.prompt(), m_parent);
    window.exec();
}

} // namespace lomira
