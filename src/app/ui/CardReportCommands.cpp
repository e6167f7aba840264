#include "app/ui/CardReportCommands.h"

#include "app/core/AppContext.h"
#include "app/core/CardOptionsSettings.h"
#include "app/core/CommandEnabling.h"
#include "app/ui/CommandStateApply.h"
#include "app/ui/ReportTools.h"
#include "db/study/TLomira.h"
#include "reports/cards/CardCommands.h"
#include "reports/script/ProgramFonts.h"
#include "reports/templates/RCardDocument.h"
#include "reports/ui/TfrmPodglad.h"

#include <QAction>
#include <QMenu>

namespace lomira {

namespace {

using CardDocument = std::function<bool(TLomiraV&, CardCommandContext&)>;

QAction* documentAction(QMenu* menu, const QString& text, const CardDocument& document,
                        AppContext& context, const std::function<ReportTools&()>& reports) {
    QAction* action = menu->addAction(text);
    QObject::connect(action, &QAction::triggered, menu, [document, &context, reports] {
        TLomira* study = context.study();
        if (!study || context.openStudyId() == 0)
            return;
        ReportTools& tools = reports();
        CardCommandContext command{
            tools.script(), tools.preview(), context.prompt(),
            CardReportSettingsZUstawien(context.startupSettings(),
                                        ReadProgramFonts(tools.userSettings()))};
        document(*study, command);
    });
    return action;
}

QString rangeCaption(const QString& name) {
    return QStringLiteral("Karta Kontrolna ") + name + QStringLiteral(" % Zakresu Analitycznego");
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
    m_blank = documentAction(tables, QStringLiteral("Karta &Kontrolna Próby Ślepej"),
                             ShowBlankCardReport, context, reports);
    for (const TZakresy zakres : {zDolny, zGorny}) {
        QAction* range = documentAction(
            tables, rangeCaption(zakres == zDolny ? QStringLiteral("10") : QStringLiteral("90")),
            [zakres](TLomiraV& karta, CardCommandContext& command) {
                return ShowRangeCardReport(karta, zakres, command);
            },
            context, reports);
        (zakres == zDolny ? m_lowerRange : m_upperRange) = range;
    }
    m_repeated = documentAction(tables, QStringLiteral("Karta Kontrolna &Próbek Powtórzonych"),
                                ShowRepeatedSamplesReport, context, reports);
    m_rCard = documentAction(
        tables, QStringLiteral("Karta \"r\" (wzór użytkown.)"),
        [&context](TLomiraV& karta, CardCommandContext& command) {
            RCardSettings settings;
            settings.decimalSeparator = context.databaseSettings().decimalSeparator;
            settings.chartSettingsFolder = context.folders().UserSettingsFolder();
            return ShowRCardDocument(karta, command, context.writableDataFolder(), settings);
        },
        context, reports);
}

void CardReportCommands::apply(const CommandEnabling& enabling, const TLomiraV* open) const {
    ApplyCommandState(m_shewhart, enabling.kartaShewharta);
    ApplyCommandState(m_signals, enabling.sygnaly);
    ApplyCommandState(m_cusum, enabling.kartaCusum);
    ApplyCommandState(m_blank, enabling.kartaProbySlepej);
    ApplyCommandState(m_lowerRange, enabling.kartyZakresu);
    ApplyCommandState(m_upperRange, enabling.kartyZakresu);
    ApplyCommandState(m_repeated, enabling.kartaPowtorzonych);
    ApplyCommandState(m_rCard, enabling.kartaPowtorzonych);
    if (open && open->typ_danych == cKartaZakresu) {
        m_lowerRange->setText(rangeCaption(open->nazwy_zakr[0]));
        m_upperRange->setText(rangeCaption(open->nazwy_zakr[1]));
    }
}

} // namespace lomira
