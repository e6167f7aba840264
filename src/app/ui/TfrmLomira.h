#pragma once

#include "app/core/CommandEnabling.h"
#include "app/ui/CalibrationMenuCommands.h"
#include "app/ui/GroupMenuCommands.h"
#include "app/ui/ChartMenuCommands.h"
#include "app/ui/ComparisonCommands.h"
#include "app/ui/CardComparisonCommands.h"
#include "app/ui/CardReportCommands.h"
#include "app/ui/CombinedReportCommand.h"
#include "app/ui/DatabaseToolsCommands.h"
#include "app/ui/ToolsMenuCommands.h"
#include "app/ui/StudyCommands.h"
#include "app/ui/StudyListModel.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;

namespace lomira {

class AppContext;
class ReportTools;
class SelectionPanel;
class TLomira;
class WallpaperArea;

// The program's main window: the selection panel, the study list with its
// buttons, the menu and tool bar whose commands act on the one open study.
class TfrmLomira : public QMainWindow {
    Q_OBJECT

public:
    // `progress` moves the splash window on; `firstShown` closes it.
    TfrmLomira(AppContext& context, std::function<void(int)> progress,
               std::function<void()> firstShown, DataEntryRunner dataEntry = {},
               QWidget* parent = nullptr);
    ~TfrmLomira() override;

    // After the connection and the login: substances, panel, list and commands.
    void startBrowsing();

    QMenu* styleMenu() const { return m_styleMenu; }
    QAction* personsAction() const { return m_personsAction; }
    // Both status panels: the logged-in person and the rights level.
    void showLoggedInPerson();
    QString statusText() const;
    QAction* dixonReportAction() const { return m_dixonReport; }
    // Applies a style by its menu name and remembers it in the user settings.
    void chooseStyle(const QString& name);

    SelectionPanel* selectionPanel() const { return m_panel; }
    StudyListModel* listModel() const { return m_model; }
    QTableView* listView() const { return m_list; }
    StudyCommands& commands() { return m_commands; }
    ComparisonCommands& comparison() { return m_comparison; }
    const CommandEnabling& enabling() const { return m_enabling; }
    // The list row of the cursor, -1 when the list is empty.
    int currentRow() const;
    void setCurrentRow(int row);

    // The list commands as the buttons run them.
    void openCurrent();
    void openCurrentAndEdit();
    void editOpen();
    // The data entry window on the next card just made; true when it was stored.
    bool editNewCard();
    void reopenStudy(int id);
    void closeOpen();
    void newStudy();
    // `prepare` fills what the new study starts from before the data entry window opens.
    void newStudyOfType(int typ, const std::function<void(TLomira&)>& prepare = {});
    void cloneOpen();
    void deleteCurrent();
    void saveRange(TZakresy zakres);
    void search();
    void searchNext();
    void sortBy(int column);
    void setSelectionPanelHidden(bool hidden);
    // "&Wybór wzoru": the formula of the open curve, kept in memory only.
    void chooseFormula();
    // "Tapeta": the wallpaper dialog, then the central area repainted.
    void chooseWallpaper();
    QAction* formulaAction() const { return m_formulaAction; }
    QAction* calculationsAction() const { return m_calculationsAction; }
    QAction* importXmlAction() const { return m_importXmlAction; }
    QAction* exportXmlAction() const { return m_exportXmlAction; }
    QAction* hiddenPanelAction() const { return m_hiddenPanel; }
    QToolButton* restorePanelButton() const { return m_restorePanel; }
    WallpaperArea* wallpaperArea() const { return m_centre; }

    // "Wyszukiwanie zaawansowane": moves to the first row from the start, or
    // from the row after the cursor, that matches; says so when none does.
    void locate(const StudyLocate& what, bool fromStart);
    // Made when a report or a printing setting is first needed, then kept.
    ReportTools& reports();

    // Reopens the list for the panel's choice and places the cursor on the open study.
    void refreshList();
    // The enabling table applied to the commands, and the study status panels.
    void updateCommands();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildCentre();
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void buildStyleMenu(const QString& storedStyle);
    void applyStyle(const QString& name);
    void editDatabaseLocation();
    void editPersons();
    void buildPrintingCommands(QMenu* files);
    // The end of every write closes the list: read it again.
    void reopenListAfterWrite();
    // A command that may write, run with the list's cursor closed (a writer ends the
    // transaction that holds it); the list and the commands are brought up to date after.
    void runWithListClosed(const std::function<void()>& command);
    // "&Ustawienia drukarki", "&Marginesy", "&Stronicowanie i podgląd", "&Ilość kopii".
    void choosePrinter();
    void editMargins(const QString& section);
    void editPageNumbering();
    void askCopies();
    void showLocateDialog();
    void logInAgain();
    void showHistory();
    void showInfo();
    void showHelp();
    void showAbout();
    void updateSortMarks();
    QAction* action(QMenu* menu, const QString& text, void (TfrmLomira::*slot)());

    AppContext& m_context;
    std::function<void()> m_firstShown;
    StudyCommands m_commands;
    bool m_hasDataEntry = false;
    CommandEnabling m_enabling;
    QString m_sortField;
    bool m_dateDescending = false;
    QString m_searchText;
    bool m_budowanie = true;
    // The list row a chart started from, to return to afterwards.
    int m_tempId = 0;

    WallpaperArea* m_centre = nullptr;
    SelectionPanel* m_panel = nullptr;
    std::unique_ptr<ReportTools> m_reports;
    StudyListModel* m_model = nullptr;
    QTableView* m_list = nullptr;
    QMenu* m_styleMenu = nullptr;
    QAction* m_dixonReport = nullptr;
    QAction* m_personsAction = nullptr;
    QAction* m_hiddenPanel = nullptr;
    QAction* m_newAction = nullptr;
    QAction* m_editAction = nullptr;
    QAction* m_dataEntryAction = nullptr;
    QAction* m_cloneAction = nullptr;
    QAction* m_formulaAction = nullptr;
    QAction* m_calculationsAction = nullptr;
    QAction* m_importXmlAction = nullptr;
    QAction* m_exportXmlAction = nullptr;
    CardReportCommands m_cardReports;
    DatabaseToolsCommands m_databaseTools;
    ToolsMenuCommands m_tools;
    CalibrationMenuCommands m_calibration;
    GroupMenuCommands m_groups;
    ChartMenuCommands m_charts;
    ComparisonCommands m_comparison;
    CardComparisonCommands m_cardComparison;
    CombinedReportCommand m_combinedReport;
    QMenu* m_saveRangeMenu = nullptr;
    QMenu* m_marginsMenu = nullptr;
    QAction* m_infoAction = nullptr;
    QAction* m_editPopupAction = nullptr;
    QPushButton* m_openButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_editButton = nullptr;
    QPushButton* m_openEditButton = nullptr;
    QToolButton* m_restorePanel = nullptr;
    QLabel* m_studyPanel = nullptr;
    QLabel* m_userPanel = nullptr;
    QLabel* m_datePanel = nullptr;
    QLabel* m_rightsPanel = nullptr;
    bool m_shownOnce = false;
};

// The style used when the stored one is missing or no longer available.
QString defaultStyleName();

} // namespace lomira
