/*
 * Runs the comparison and outlier commands on the study held by the application context, and
 * passes the description of the chosen comparison studies to a status callback. The menu actions
 * are created first and later enabled or hidden from the enabling table. A triggered action ends
 * in a handler that starts with studyOpen(), because the code after it dereferences the study and,
 * for the comparison and the F test, the data module. The report tools are fetched through a
 * function, after the early exits, so a refused command does not ask for them.
 */
#include "app/ui/ComparisonCommands.h"

#include "app/core/AppContext.h"
#include "app/core/CommandEnabling.h"
#include "app/core/OutlierCommand.h"
#include "app/ui/CommandStateApply.h"
#include "app/ui/ReportTools.h"
#include "base/Prompt.h"
#include "db/DatabaseError.h"
#include "db/study/ComparisonChoice.h"
#include "db/study/TLomira.h"
#include "db/ui/TfrmPorown.h"
#include "reports/calibration/CalibrationReportSettings.h"
#include "reports/ui/TfrmPodglad.h"
#include "reports/ui/TfrmPrintMem.h"

#include <QAction>
#include <QMenu>

namespace lomira {

namespace {

constexpr int kDixonWindowWidth = 620;

// Comparison cards are numbered from 1, so the loop includes ile_porown_kart itself. With two
// cards described as A and B the text is "Porównanie z  A,B"; with none it is a null string, which
// blanks the panel instead of leaving a bare prefix.
QString ComparisonStatus(const TLomira& study) {
    QStringList opisy;
    for (int k = 1; k <= study.ile_porown_kart; ++k)
        opisy << OpisPorown(study, k, false);
    return opisy.isEmpty() ? QString() : QStringLiteral("Porównanie z  ") + opisy.join(',');
}

} // namespace

ComparisonCommands::ComparisonCommands(AppContext& context, std::function<ReportTools&()> reports,
                                       std::function<bool()> showDixonSteps,
                                       std::function<void(const QString&)> statusChanged,
                                       QWidget* parent)
    : m_context(context)
    , m_reports(std::move(reports))
    , m_showDixonSteps(std::move(showDixonSteps))
    , m_statusChanged(std::move(statusChanged))
    , m_parent(parent) {}

void ComparisonCommands::addChoice(QMenu* files) {
    m_wybor = files->addAction(QStringLiteral("&Wybór danych do porównania"));
    // m_parent is the context object of the connection, so the connection ends when that widget is
    // destroyed. The lambda holds a plain this, so this object has to live as long as the action
    // can be triggered.
    QObject::connect(m_wybor, &QAction::triggered, m_parent, [this] { chooseComparison(); });
}

void ComparisonCommands::addTests(QMenu* tables) {
    m_testF = tables->addAction(QStringLiteral("Test &F"));
    QObject::connect(m_testF, &QAction::triggered, m_parent, [this] { testF(); });
    m_dixon = tables->addAction(QStringLiteral("Test Di&xona "));
    QObject::connect(m_dixon, &QAction::triggered, m_parent, [this] { testDixon(); });
    m_grubbs = tables->addAction(QStringLiteral("Test Grubbsa"));
    QObject::connect(m_grubbs, &QAction::triggered, m_parent, [this] { testGrubbs(); });
}

// Can be called before addChoice() or addTests(): the action pointers are still null then and
// ApplyCommandState skips them. The Dixon and Grubbs actions share one state, so they are enabled
// and shown together.
void ComparisonCommands::apply(const CommandEnabling& enabling) const {
    ApplyCommandState(m_wybor, enabling.wyborPorownania);
    ApplyCommandState(m_testF, enabling.testF);
    ApplyCommandState(m_dixon, enabling.dixonGrubbs);
    ApplyCommandState(m_grubbs, enabling.dixonGrubbs);
}

// An open study id of 0 counts as no open study, even when the context holds a study object.
bool ComparisonCommands::studyOpen() const {
    return m_context.study() && m_context.openStudyId() != 0 && m_context.dataModule();
}

void ComparisonCommands::chooseComparison() {
    if (!studyOpen())
        return;
    TLomira& study = *m_context.study();
    try {
        // A declined choice clears the status text and skips the save below. The flag passed is
        // true for every data type other than cLomira.
        if (!WybierzDanePorown(*m_context.dataModule(), study, study.typ_danych != cLomira,
                               m_context.prompt(), m_parent)) {
            m_statusChanged(QString());
            return;
        }
        // The choice is stored under the open study's id before the additional cards are read.
        // That reading is done just for cLomira data with at least one comparison card.
        study.Zapis_id_porown_kart(m_context.openStudyId());
        if (study.typ_danych == cLomira && study.ile_porown_kart > 0)
            study.Odczyt_dodatk_kart();
    } catch (const DatabaseError& error) {
        // On a database error the status callback is not called, so the panel keeps its earlier
        // text.
        m_context.prompt().error(QStringLiteral("Błąd odczytu danych do porównania"),
                                 error.message());
        return;
    }
    m_statusChanged(ComparisonStatus(study));
}

void ComparisonCommands::testF() {
    if (!studyOpen())
        return;
    TLomira& study = *m_context.study();
    std::optional<int> k;
    try {
        // PrzygotujPorown receives the selection dialog as a callback and decides itself whether
        // to call it and with which value of large. The lambda refers to the local study, which
        // stays valid because the call finishes before the handler returns.
        k = PrzygotujPorown(*m_context.dataModule(), study, m_context.openStudyId(), false,
                            m_context.prompt(), [this, &study](bool large) {
                                return WybierzDanePorown(*m_context.dataModule(), study, large,
                                                         m_context.prompt(), m_parent);
                            });
    } catch (const DatabaseError& error) {
        m_context.prompt().error(QStringLiteral("Błąd odczytu danych do porównania"),
                                 error.message());
        return;
    }
    // The status is refreshed before k is tested, because the callback may have changed the
    // comparison cards even when no card results for the test.
    m_statusChanged(ComparisonStatus(study));
    if (!k)
        return;
    ReportTools& tools = m_reports();
    const StartupSettings& startup = m_context.startupSettings();
    // The settings are read again on each run, so a change in the user settings applies to the
    // next test without a restart.
    const CalibrationReportSettings settings =
        ReadCalibrationReportSettings(tools.userSettings(), startup.detectionLimitMultiplier,
                                      startup.quantificationLimitMultiplier);
    TestFDwochBadan(tools.script(), tools.preview(), study, *k, true, settings,
                    m_context.prompt(), m_cardFTest);
    // The open curve is fitted with its own formula again for the commands that follow.
    if (study.typ_danych == cLomira)
        study.Obliczenie_krzywej(study.domyslny_wzor);
}

void ComparisonCommands::testDixon() {
    if (!studyOpen())
        return;
    ReportTools& tools = m_reports();
    QStringList steps;
    // The screening writes its calculation steps into the list passed last. The step report
    // appears only if the screening returned a result and the option is checked; the option is not
    // queried when there is no result.
    const std::optional<OutlierScreening> screening = ScreenForOutliers(
        *m_context.study(), OutlierTest::Dixon, false, m_context.startupSettings(),
        ReadProgramFonts(tools.userSettings()), tools.script(), tools.preview(),
        m_context.prompt(), &steps);
    if (!screening || !m_showDixonSteps())
        return;
    TfrmPrintMem& window = tools.textReport();
    // The text window belongs to the report tools and is not created here, so its defaults are
    // restored before the title, width and font for this report are set. Its height is kept.
    window.RestoreDefaults();
    window.setWindowTitle(QStringLiteral("Raport z testu Dixona"));
    window.resize(kDixonWindowWidth, window.height());
    window.Setfont(ReadProgramFonts(tools.userSettings()).arial, 9);
    for (const QString& line : steps)
        window.Add(line);
    window.exec();
}

// Works like testDixon() but passes no list for the steps and ignores the result, so no text
// report follows the screening.
void ComparisonCommands::testGrubbs() {
    if (!studyOpen())
        return;
    ReportTools& tools = m_reports();
    ScreenForOutliers(*m_context.study(), OutlierTest::Grubbs, false, m_context.startupSettings(),
                      ReadProgramFonts(tools.userSettings()), tools.script(), tools.preview(),
                      m_context.prompt());
}

} // namespace lomira
