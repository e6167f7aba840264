#pragma once

#include <QString>
#include <functional>

class QAction;
class QMenu;
class QToolBar;
class QWidget;

namespace lomira {

class AppContext;
class ReportTools;
struct CommandEnabling;

// The documents and options of the open calibration curve: in "Tabele"
// "&Dane i wyniki ", "Po&równanie korelacji", "Test &liniowości" and
// "Przedział ufności dla krzywej", the tool bar's "Zestawienie", and in
// "Opcje" "Wykrywalność i oznaczalność", "Zawartość wydruku obliczeń" and
// "Odchylenie stand. dla krzywej". For a recovery study "&Dane i wyniki " and
// "Zestawienie" show its recovery report; for a control card "Zestawienie" shows
// the card's own report.
class CalibrationMenuCommands {
public:
    CalibrationMenuCommands(AppContext& context, std::function<ReportTools&()> reports,
                            QWidget* parent);

    void addTables(QMenu* tables);
    void addOptions(QMenu* options);
    // `cardSummary` shows the report of an open control card.
    void addSummary(QToolBar* bar, std::function<void()> cardSummary);
    // The formula chosen for the open curve, named in the caption of "&Dane i wyniki "
    // until another study is opened.
    void showFormula(const QString& formula);
    void apply(const CommandEnabling& enabling);

private:
    template <typename Command> QAction* add(QMenu* menu, const QString& text, Command command);
    // The results of a recovery study; false for any other study.
    bool showRecoveryReport();
    // "Zestawienie": the report of the open study whatever its type, once it has the points.
    void showSummary();
    void showBand();
    void editLimits();
    void editReportContents();

    AppContext& m_context;
    std::function<ReportTools&()> m_reports;
    QWidget* m_parent;
    QAction* m_daneIWyniki = nullptr;
    QAction* m_korelacja = nullptr;
    QAction* m_liniowosc = nullptr;
    QAction* m_pasmo = nullptr;
    QAction* m_zestawienie = nullptr;
    std::function<void()> m_curveReport;
    std::function<void()> m_cardSummary;
    int m_formulaShownFor = 0;
};

} // namespace lomira
