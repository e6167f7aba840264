#pragma once

#include <functional>

class QAction;
class QMenu;

namespace lomira {

class AppContext;
class ReportTools;
struct CommandEnabling;

// The documents of the open control card in the "Tabele" menu: "Karta &Shewharta",
// "Sygnały ostrzegawcze kartach kontrolnych" and "Karta &CuSum".
class CardReportCommands {
public:
    void addTo(QMenu* tables, AppContext& context, std::function<ReportTools&()> reports);
    void apply(const CommandEnabling& enabling) const;

private:
    QAction* m_shewhart = nullptr;
    QAction* m_signals = nullptr;
    QAction* m_cusum = nullptr;
};

} // namespace lomira
