/*
 * Prints a report made of several sections of the open card, chosen by the user in a dialog. run
 * checks the study first, then shows the dialog, remembers the ticked sections in the user
 * settings, has the sections printed into the report script and finally opens the preview.
 */
#include "app/ui/CombinedReportCommand.h"

#include "app/core/AppContext.h"
#include "app/core/CardOptionsSettings.h"
#include "app/core/CommandEnabling.h"
#include "app/ui/CommandStateApply.h"
#include "app/ui/ReportTools.h"
#include "base/Prompt.h"
#include "cards/ui/TfrmRapZb.h"
#include "db/study/TLomira.h"
#include "reports/cards/CardComparisonReports.h"
#include "reports/cards/CombinedCardReport.h"
#include "reports/script/ShowReport.h"
#include "reports/ui/TfrmPodglad.h"

#include <QAction>
#include <QMenu>

namespace lomira {

CombinedReportCommand::CombinedReportCommand(AppContext& context,
                                             std::function<ReportTools&()> reports,
                                             std::function<std::optional<int>()> comparedCard,
                                             QWidget* parent)
    : m_context(context)
    , m_reports(std::move(reports))
    , m_comparedCard(std::move(comparedCard))
    , m_parent(parent) {}

void CombinedReportCommand::addTo(QMenu* tables) {
    m_action = tables->addAction(QStringLiteral("Raport łączony"));
    // The parent widget is the connection's context, so the handler is dropped when that widget is
    // destroyed.
    QObject::connect(m_action, &QAction::triggered, m_parent, [this] { run(); });
}

void CombinedReportCommand::apply(const CommandEnabling& enabling) const {
    ApplyCommandState(m_action, enabling.raportLaczony);
}

void CombinedReportCommand::run() {
    TLomira* study = m_context.study();
    if (!study || m_context.openStudyId() == 0 || !m_context.dataModule())
        return;
    Prompt& prompt = m_context.prompt();
    // An empty text means that the card has enough readings. The check comes before the window so
    // that nobody picks sections for a report that cannot be made.
    if (const QString refusal = ZaMaloOdczytowDoZestawienia(*study); !refusal.isEmpty()) {
        prompt.information(refusal);
        return;
    }
    ReportTools& tools = m_reports();
    IniFile& userSettings = tools.userSettings();
    TfrmRapZb window(ReadSekcjeRaportuLaczonego(userSettings), MaPoprzedniaKarte(*study), m_parent);
    if (window.exec() != QDialog::Accepted)
        return;
    const SekcjeRaportuLaczonego sekcje = window.sekcje();
    // A failed write costs only the remembered choice: the user is told, and the report is still
    // printed with the sections just ticked.
    if (!WriteSekcjeRaportuLaczonego(userSettings, sekcje))
        prompt.settingsNotWritten(userSettings.path());
    // The function for the compared card is handed over uncalled, so opening this command does not
    // by itself prepare a card.
    CombinedReportContext report{
        CardReportSettingsZUstawien(m_context.startupSettings(), ReadProgramFonts(userSettings)),
        m_context.startupSettings().probabilities, prompt, m_comparedCard};
    // A returned value means failure and carries its own caption and text; the preview opens only
    // when there is none.
    if (const std::optional<CombinedReportFailure> failure =
            PrintCombinedCardReport(tools.script(), *study, sekcje, report)) {
        prompt.warning(failure->caption, failure->text);
        return;
    }
    ShowReport(tools.script(), tools.preview());
}

} // namespace lomira
