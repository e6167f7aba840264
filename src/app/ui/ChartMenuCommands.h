#pragma once

#include "base/Result.h"
#include "charts/study/StudyChartContent.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

namespace lomira {

class AppContext;
class IniFile;
class TLomira;
class TLomiraV;
class TfrmWykresEd;
struct CommandEnabling;
struct TytulyPoWykresie;
enum TJakaSkala : std::uint8_t;

// The charts of the open study: the "Wykresy" menu (the seven regression charts, the
// residuals, the mean, range, CUSUM and recovery charts and "Wykresy z tabelą wartości")
// and the tool bar's "Wykres" button, whose drop-down offers the ranges of an
// analytical-range card or the range chart of a repeated-samples card. Every chart is shown
// in the one chart window, made when the first chart is asked for.
class ChartMenuCommands {
public:
    ChartMenuCommands(AppContext& context, std::function<IniFile&()> userSettings, QWidget* parent);
    ~ChartMenuCommands();

    void addTo(QMenu* charts);
    // "Karta &Shewharta" of the "Opcje" menu: the program-wide options of the mean charts.
    void addOptions(QMenu* options);
    void addButton(QToolBar* bar);
    // The range charts take their captions from the open study's range names.
    void apply(const CommandEnabling& enabling, const TLomiraV* open);
    // Called before and after every chart shown, so the main window can reopen its list at
    // the row its cursor was on.
    std::function<void()> beforeChart;
    std::function<void()> afterChart;

private:
    using Builder = std::function<Result<TrescWykresu>(TLomira&)>;
    // Shows the chart the builder makes of the open study once it has `minimum` points.
    void show(const Builder& builder, int minimum, const QString& failureCaption,
              bool secondTitles);
    void showCurve(TWariantWzoru wzor);
    void showCard(TZakresy zakres);
    void showCusum(TZakresy zakres);
    void showResiduals();
    void showRanges();
    void showRecovery();
    void showDefault();
    void editMeanChartOptions();
    // The program-wide options into the user settings file; the user is told when they cannot be.
    void saveMeanChartOptions(const TopcjeWykrShew& options);
    void keepAfterChart(TLomira& study, TJakaSkala scale, bool secondTitles,
                        const TytulyPoWykresie& after);
    // The options a mean chart was left with go back where they came from: the study's own
    // ("Nietypowe opcje ") or the program-wide ones of the settings file. True when the
    // study's own options changed and are worth storing.
    bool keepMeanChartOptions(TLomira& study, const TopcjeWykrShew& options);
    void keepTitles(TLomira& study, bool secondTitles, const TytulyPoWykresie& titles);
    TfrmWykresEd& window();

    AppContext& m_context;
    std::function<IniFile&()> m_userSettings;
    QWidget* m_parent;
    std::unique_ptr<TfrmWykresEd> m_window;
    std::array<QAction*, 7> m_curves{};
    QAction* m_residuals = nullptr;
    QAction* m_shewhart = nullptr;
    std::array<QAction*, 2> m_ranges{};
    QAction* m_cusum = nullptr;
    QAction* m_cusumUpper = nullptr;
    QAction* m_rangeChart = nullptr;
    QAction* m_recovery = nullptr;
    QAction* m_withValues = nullptr;
    QToolButton* m_button = nullptr;
    std::array<QAction*, 2> m_buttonRanges{};
    QAction* m_buttonRangeChart = nullptr;
};

} // namespace lomira
