/*
 * Fills a menu with the control-card documents and runs the chosen one on the open study. Each
 * action made by add leads to show, which gathers the report tools and current settings into a
 * fresh CardCommandContext and calls the document with them. showSummary reaches the same show
 * without the menu, choosing the document by the study's data type. addTo has to run first,
 * because the other methods rely on the context, the tools getter and the actions it stores.
 */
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

QString rangeCaption(const QString& name) {
    // The percent sign belongs to the fixed text, so the name "10" gives "Karta Kontrolna 10 %
    // Zakresu Analitycznego".
    return QStringLiteral("Karta Kontrolna ") + name + QStringLiteral(" % Zakresu Analitycznego");
}

// Binds the range by value, which gives the result the same signature as the other card documents
// and keeps it valid after this function returns.
CardReportCommands::CardDocument rangeReport(TZakresy zakres) {
    return [zakres](TLomiraV& karta, CardCommandContext& command) {
        return ShowRangeCardReport(karta, zakres, command);
    };
}

} // namespace

void CardReportCommands::addTo(QMenu* tables, AppContext& context,
                               std::function<ReportTools&()> reports) {
    m_context = &context;
    m_reports = std::move(reports);
    m_shewhart = add(tables, QStringLiteral("Karta &Shewharta"), ShowShewhartReport);
    m_signals =
        add(tables, QStringLiteral("Sygnały ostrzegawcze kartach kontrolnych"), ShowWarningSignals);
    m_cusum = add(tables, QStringLiteral("Karta &CuSum"), ShowCusumReport);
    m_blank = add(tables, QStringLiteral("Karta &Kontrolna Próby Ślepej"), ShowBlankCardReport);
    // The captions "10" and "90" stand only until apply sees an open analytical-range card and
    // puts its own range names there.
    m_lowerRange = add(tables, rangeCaption(QStringLiteral("10")), rangeReport(zDolny));
    m_upperRange = add(tables, rangeCaption(QStringLiteral("90")), rangeReport(zGorny));
    m_repeated = add(tables, QStringLiteral("Karta Kontrolna &Próbek Powtórzonych"),
                     ShowRepeatedSamplesReport);
    m_rCard =
        add(tables, QStringLiteral("Karta \"r\" (wzór użytkown.)"),
            [&context](TLomiraV& karta, CardCommandContext& command) {
                // The settings are filled at each trigger, so a changed decimal separator or
                // settings folder takes effect with the next document.
                RCardSettings settings;
                settings.decimalSeparator = context.databaseSettings().decimalSeparator;
                settings.chartSettingsFolder = context.folders().UserSettingsFolder();
                return ShowRCardDocument(karta, command, context.writableDataFolder(), settings);
            });
}

// The menu owns the action and is the connection's context, so the handler goes away with the
// menu. The handler keeps a pointer to this object, which must therefore live as long as the menu
// can fire.
QAction* CardReportCommands::add(QMenu* menu, const QString& text, CardDocument document) {
    QAction* action = menu->addAction(text);
    QObject::connect(action, &QAction::triggered, menu,
                     [this, document = std::move(document)] { show(document); });
    return action;
}

void CardReportCommands::show(const CardDocument& document) {
    TLomira* study = m_context->study();
    // The study object can exist while its id is 0, which means that no study is open, so both are
    // checked.
    if (!study || m_context->openStudyId() == 0)
        return;
    ReportTools& tools = m_reports();
    CardCommandContext command{tools.script(), tools.preview(), m_context->prompt(),
                               CardReportSettingsZUstawien(m_context->startupSettings(),
                                                           ReadProgramFonts(tools.userSettings()))};
    document(*study, command);
}

void CardReportCommands::showSummary() {
    const TLomira* study = m_context->study();
    // This check cannot be left to show, because the data type is read before show is reached.
    if (!study)
        return;
    switch (study->typ_danych) {
    case cShewhart:
        return show(ShowShewhartReport);
    case cCusum:
        return show(ShowCusumReport);
    case cKartaProbSlepych:
        return show(ShowBlankCardReport);
    case cKartaZakresu:
        return show(rangeReport(study->Srodowisko().biezacyZakres));
    case cKartaProbPowtorz:
        return show(ShowRepeatedSamplesReport);
    default:
        return;
    }
}

void CardReportCommands::apply(const CommandEnabling& enabling, const TLomiraV* open) const {
    ApplyCommandState(m_shewhart, enabling.kartaShewharta);
    ApplyCommandState(m_signals, enabling.sygnaly);
    ApplyCommandState(m_cusum, enabling.kartaCusum);
    ApplyCommandState(m_blank, enabling.kartaProbySlepej);
    ApplyCommandState(m_lowerRange, enabling.kartyZakresu);
    ApplyCommandState(m_upperRange, enabling.kartyZakresu);
    ApplyCommandState(m_repeated, enabling.kartaPowtorzonych);
    ApplyCommandState(m_rCard, enabling.kartaR);
    // The captions change only for an analytical-range card; index 0 is the lower range and index
    // 1 the upper, as in addTo. With another card or none open they keep their last text.
    if (open && open->typ_danych == cKartaZakresu) {
        m_lowerRange->setText(rangeCaption(open->nazwy_zakr[0]));
        m_upperRange->setText(rangeCaption(open->nazwy_zakr[1]));
    }
}

} // namespace lomira
