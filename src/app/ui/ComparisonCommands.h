#pragma once

#include "reports/calibration/CurveFTest.h"

#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace lomira {

class AppContext;
class ReportTools;
struct CommandEnabling;

// The comparison of the open study with other stored studies and the outlier screening of
// its repeated results: "&Wybór danych do porównania" in "Pliki", and "Test &F",
// "Test Di&xona " and "Test Grubbsa" in "Tabele". The choice of comparison studies is shown
// in the status panel as "Porównanie z  " and their descriptions.
class ComparisonCommands {
public:
    // `showDixonSteps` tells whether "Wyświetlać raport z testu Dixona" is checked;
    // `statusChanged` receives the new text of the comparison status panel.
    ComparisonCommands(AppContext& context, std::function<ReportTools&()> reports,
                       std::function<bool()> showDixonSteps,
                       std::function<void(const QString&)> statusChanged, QWidget* parent);

    void addChoice(QMenu* files);
    void addTests(QMenu* tables);
    void apply(const CommandEnabling& enabling) const;
    // The F test of two cards, which "Test &F" runs for a card.
    void setCardFTest(CardFTest test) { m_cardFTest = std::move(test); }

    void chooseComparison();
    void testF();
    void testDixon();
    void testGrubbs();

private:
    bool studyOpen() const;

    AppContext& m_context;
    std::function<ReportTools&()> m_reports;
    std::function<bool()> m_showDixonSteps;
    std::function<void(const QString&)> m_statusChanged;
    QWidget* m_parent;
    CardFTest m_cardFTest;
    QAction* m_wybor = nullptr;
    QAction* m_testF = nullptr;
    QAction* m_dixon = nullptr;
    QAction* m_grubbs = nullptr;
};

} // namespace lomira
