#include "app/ui/CardReportCommands.h"

#include "app/core/AppContext.h"
#include "app/core/CardOptionsSettings.h"
#include "app/core/CommandEnabling.h"
#include "app/ui/ReportTools.h"
#include "db/study/TLomira.h"
#include "reports/cards/CardCommands.h"
#include "reports/script/ProgramFonts.h"
#include "reports/ui/TfrmPodglad.h"

#include <QAction>
#include <QMenu>

namespace lomira {

namespace {

using CardDocument = bool (*)(TLomiraV&, CardCommandContext&);

CardReportSettings cardReportSettings(AppContext& context, ReportTools& reports) {
    const StartupSettings& startup = context.startupSettings();
    CardReportSettings settings;
    settings.fonts = ReadProgramFonts(reports.userSettings());
    settings.opcje = OpcjeKartZUstawien(startup);
    settings.drukujNumeryProb = startup.cards.printSampleNumbers;
    settings.drukujAnalitykow = static_cast<int>(startup.cards.analystNames);
    return settings;
}

QAction* documentAction(QMenu* menu, const QString& text, CardDocument document,
                        AppContext& context, const std::function<ReportTools&()>& reports) {
    QAction* action = menu->addAction(text);
    QObject::connect(action, &QAction::triggered, menu, [document, &context, reports] {
        TLomira* study = context.study();
        if (!study || context.openStudyId() == 0)
            return;
        ReportTools& tools = reports();
        CardCommandContext command{tools.script(), tools.preview(), context.prompt(),
                                   cardReportSettings(context, tools)};
        document(*study, command);
    });
    return action;
}

void applyState(QAction* action, const CommandState& state) {
    action->setEnabled(state.enabled);
    action->setVisible(state.visible);
}

} // namespace

void CardReportCommands::addTo(QMenu* tables, AppContext& context,
                               std::function<ReportTools&()> reports) {
    m_shewhart = documentAction(tables, QStringLiteral("Karta &Shewharta"), ShowShewhartReport,
                                context, reports);
    m_signals = documentAction(tables, QStringLiteral("Sygnały ostrzegawcze kartach kontrolnych"),
                               ShowWarningSignals, context, reports);
    m_cusum =
        documentAction(tables, QStringLiteral("Karta &CuSum"), ShowCusumReport, context, reports);
}

void CardReportCommands::apply(const CommandEnabling& enabling) const {
    applyState(m_shewhart, enabling.kartaShewharta);
    applyState(m_signals, enabling.sygnaly);
    applyState(m_cusum, enabling.kartaCusum);
}

} // namespace lomira
