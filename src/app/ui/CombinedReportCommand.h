#pragma once

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace lomira {

class AppContext;
class ReportTools;
struct CommandEnabling;

// "Raport łączony" in "Tabele": the sections of the open control card the user ticks in
// "Zbiorczy raport dla karty kontrolnej", printed as one document in the preview.
class CombinedReportCommand {
public:
    // `comparedCard` readies the card the T and F sections test against, as "Test &T" does,
    // and gives its number; nullopt when there is none.
    CombinedReportCommand(AppContext& context, std::function<ReportTools&()> reports,
                          std::function<std::optional<int>()> comparedCard, QWidget* parent);

    void addTo(QMenu* tables);
    void apply(const CommandEnabling& enabling) const;
    void run();

private:
    AppContext& m_context;
    std::function<ReportTools&()> m_reports;
    std::function<std::optional<int>()> m_comparedCard;
    QWidget* m_parent;
    QAction* m_action = nullptr;
};

} // namespace lomira
