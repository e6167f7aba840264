#pragma once

#include <functional>

class QAction;
class QMenu;
class QString;

namespace lomira {

class AppContext;
class ReportTools;
class TLomiraV;
struct CardCommandContext;
struct CommandEnabling;

// The documents of the open control card in the "Tabele" menu: "Karta &Shewharta",
// "Sygnały ostrzegawcze kartach kontrolnych", "Karta &CuSum" and the reports of the blank,
// analytical-range and repeated-samples cards, and the "r" card of the user's template.
class CardReportCommands {
public:
    void addTo(QMenu* tables, AppContext& context, std::function<ReportTools&()> reports);
    // The range cards take their captions from the open study's range names.
    void apply(const CommandEnabling& enabling, const TLomiraV* open) const;
    // The open card's own report, as the tool bar's "Zestawienie" shows it; the
    // analytical-range card shows the range in use.
    void showSummary();

    using CardDocument = std::function<bool(TLomiraV&, CardCommandContext&)>;

private:
    QAction* add(QMenu* menu, const QString& text, CardDocument document);
    // The document of the open study in the preview; nothing while no study is open.
    void show(const CardDocument& document);

    AppContext* m_context = nullptr;
    std::function<ReportTools&()> m_reports;
    QAction* m_shewhart = nullptr;
    QAction* m_signals = nullptr;
    QAction* m_cusum = nullptr;
    QAction* m_blank = nullptr;
    QAction* m_lowerRange = nullptr;
    QAction* m_upperRange = nullptr;
    QAction* m_repeated = nullptr;
    // "Karta \"r\" (wzór użytkown.)": the repeated-samples card through the user's template.
    QAction* m_rCard = nullptr;
};

} // namespace lomira
