/*
 * Builds the main window's menus, tool bar, status strips and style menu, and runs program-wide
 * commands such as login, persons, wallpaper and help. The constructor reads the user settings,
 * builds the parts in a fixed order because later ones reuse actions and menus made by earlier
 * ones, then applies the settings to the widgets. Menu items call member functions or go to
 * command objects, which reach back into this window through callbacks. A new login or a change of
 * persons re-reads the study list and recomputes which commands are enabled. Closing the window
 * writes its state back to the user settings.
 */
#include "app/ui/TfrmLomira.h"

#include "base/IniFile.h"
#include "base/Prompt.h"
#include "app/settings/StartupSettings.h"
#include "model/StudyTypes.h"
#include "app/core/AppContext.h"
#include "app/core/DatabaseLocationEditor.h"
#include "app/core/RightsCheck.h"
#include "app/core/StudyListQuery.h"
#include "app/entry/ui/TfrmOpcjeKart.h"
#include "app/help/ShowHelpPage.h"
#include "app/ui/AboutText.h"
#include "app/ui/DatabaseLocationDialog.h"
#include "app/ui/LoginWindows.h"
#include "app/ui/CalculationCommands.h"
#include "app/ui/OptionCommands.h"
#include "app/ui/ReportTools.h"
#include "app/ui/SelectionPanel.h"
#include "app/ui/TfrmWstepne.h"
#include "app/ui/WallpaperArea.h"
#include "app/ui/WallpaperDialog.h"
#include "app/ui/XmlExchangeCommands.h"
#include "charts/TMarginesyQX.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

namespace lomira {

namespace {

const QString kStyleSection = QStringLiteral("STYL");
const QString kStyleKey = QStringLiteral("OKNA");

// In Qt an '&' in a menu text marks the shortcut letter, so it must go before the text is
// compared, stored or used as a style key. The parameter is taken by value, which leaves the
// caller's string untouched.
QString withoutAccelerators(QString name) {
    return name.remove(QLatin1Char('&'));
}

// Ignores case and shortcut marks: "&Fusion" and "fusion" count as the same style.
bool sameStyle(const QString& a, const QString& b) {
    return withoutAccelerators(a).compare(withoutAccelerators(b), Qt::CaseInsensitive) == 0;
}

} // namespace

QString defaultStyleName() {
    return QStringLiteral("Fusion");
}

// The command objects are initialised before any widget exists, so they receive lambdas that look
// up m_dixonReport, m_rightsPanel and reports() only when called. Calling one of these during
// initialisation would meet null pointers. An empty `dataEntry` turns off the data entry commands
// for the life of the window, because m_hasDataEntry is set only here.
TfrmLomira::TfrmLomira(AppContext& context, std::function<void(int)> progress,
                       std::function<void()> firstShown, DataEntryRunner dataEntry, QWidget* parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_firstShown(std::move(firstShown))
    , m_commands(context, dataEntry, this)
    , m_hasDataEntry(static_cast<bool>(dataEntry))
    , m_calibration(context, [this]() -> ReportTools& { return reports(); }, this)
    , m_groups(
          context, [this]() -> ReportTools& { return reports(); },
          [this](int typ, const std::function<void(TLomira&)>& prepare) {
              newStudyOfType(typ, prepare);
          },
          this)
    , m_charts(context, [this]() -> IniFile& { return reports().userSettings(); }, this)
    , m_comparison(
          context, [this]() -> ReportTools& { return reports(); },
          [this] { return m_dixonReport->isChecked(); },
          [this](const QString& text) { m_rightsPanel->setText(text); }, this)
    , m_cardComparison(
          context, [this]() -> ReportTools& { return reports(); },
          [this] { return editNewCard(); }, [this](int id) { reopenStudy(id); }, this)
    , m_combinedReport(
          context, [this]() -> ReportTools& { return reports(); },
          [this] { return m_cardComparison.comparedCard(); }, this) {
    // Done in the body because m_cardComparison is declared after m_comparison and so does not
    // exist yet when m_comparison is initialised.
    m_comparison.setCardFTest(m_cardComparison.cardFTest());
    setWindowTitle(QStringLiteral("\"LOMIRA c/s\""));
    resize(1000, 680);
    progress(10);
    // Must come before startupSettings() is used below, since the sort order, wallpaper, filter
    // and style are all taken from there.
    m_context.readUserSettings();
    const StartupSettings& settings = m_context.startupSettings();
    m_sortField = StudyListSortColumn(settings.sortField);
    m_dateDescending = settings.sortByDate;
    // The order matters. buildCentre makes m_infoAction, which the menus and the tool bar show
    // again; buildMenus makes m_marginsMenu for the tool bar and m_styleMenu for buildStyleMenu;
    // updateCommands at the end writes to the labels from buildStatusBar.
    buildCentre();
    buildMenus();
    buildToolBar();
    buildStatusBar();
    m_centre->setWallpaper(settings.wallpaperFile, settings.wallpaperStretched);
    m_dixonReport->setChecked(settings.showDixonReport);
    // m_budowanie is still true here, so a refreshList set off by this change returns without
    // touching the database. The first real read happens in startBrowsing.
    m_panel->setOwnOnly(settings.ownStudiesOnly);
    buildStyleMenu(settings.windowStyle);
    updateSortMarks();
    updateCommands();
    progress(20);
}

// Shorthand for items whose whole effect is one member function without arguments. The action
// belongs to the menu; the caller keeps the pointer only if the item must be enabled, checked or
// reused later.
QAction* TfrmLomira::action(QMenu* menu, const QString& text, void (TfrmLomira::*slot)()) {
    QAction* item = menu->addAction(text);
    connect(item, &QAction::triggered, this, slot);
    return item;
}

void TfrmLomira::buildMenus() {
    QMenu* files = menuBar()->addMenu(QStringLiteral("&Pliki"));
    // Without data entry these items are not created and their pointers stay null; updateCommands
    // still hands them to ApplyCommandState.
    if (m_hasDataEntry) {
        m_newAction = action(files, QStringLiteral("&Nowe dane"), &TfrmLomira::newStudy);
        m_cloneAction = action(files, QStringLiteral("Klonuj"), &TfrmLomira::cloneOpen);
    }
    m_saveRangeMenu = files->addMenu(QStringLiteral("Zapisz jako kartę Shewharta"));
    connect(m_saveRangeMenu->addAction(QStringLiteral("Próbki &dolnego zakresu")),
            &QAction::triggered, this, [this] { saveRange(zDolny); });
    connect(m_saveRangeMenu->addAction(QStringLiteral("Próbki &górnego zakresu")),
            &QAction::triggered, this, [this] { saveRange(zGorny); });
    m_cardComparison.addNewCard(files, QStringLiteral("Nowa karta kontrolna z zadanymi granicami"));
    m_comparison.addChoice(files);
    // Passed as functions so that the type and substance are read from the panel when asked for,
    // not fixed at the moment the menu is built.
    m_groups.addTo(
        files, [this] { return m_panel->chosenType(); },
        [this] { return m_panel->chosenSubstance(); });
    action(files, QStringLiteral("Ostatnio otwierane"), &TfrmLomira::showHistory);
    files->addSeparator();
    m_importXmlAction = files->addAction(QStringLiteral("&Import z XML"));
    connect(m_importXmlAction, &QAction::triggered, this, [this] {
        // The import receives a callback to close the list, so the list may be closed when it
        // returns, whatever the outcome. That is why refreshList follows in every case, after the
        // optional data entry step.
        if (ImportStudyFromXml(m_context, [this] { m_model->close(); }, this).editNext)
            m_commands.edit();
        refreshList();
        updateCommands();
    });
    m_exportXmlAction = files->addAction(QStringLiteral("&Eksport do XML"));
    connect(m_exportXmlAction, &QAction::triggered, this,
            [this] { ExportOpenStudyToXml(m_context); });
    files->addSeparator();
    buildPrintingCommands(files);
    files->addSeparator();
    QAction* quit = files->addAction(QStringLiteral("&Koniec"));
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QMenu* dataMenu = menuBar()->addMenu(QStringLiteral("&Dane"));
    if (m_hasDataEntry)
        m_dataEntryAction =
            action(dataMenu, QStringLiteral("&Wprowadzanie danych"), &TfrmLomira::editOpen);
    // The action was made by buildCentre for the list's context menu. Adding the same object here
    // keeps its text, icon and enabled state common to all places that show it.
    dataMenu->addAction(m_infoAction);
    m_calculationsAction = dataMenu->addAction(QStringLiteral("&Obliczenia  X,Y"));
    connect(m_calculationsAction, &QAction::triggered, this,
            [this] { openCalculations(m_context, reports(), this); });

    QMenu* tables = menuBar()->addMenu(QStringLiteral("&Tabele"));
    m_formulaAction = action(tables, QStringLiteral("&Wybór wzoru"), &TfrmLomira::chooseFormula);
    m_cardReports.addTo(tables, m_context, [this]() -> ReportTools& { return reports(); });
    m_calibration.addTables(tables);
    m_comparison.addTests(tables);
    m_cardComparison.addTests(tables);
    m_cardComparison.addPreviousCard(tables);
    m_combinedReport.addTo(tables);

    QMenu* charts = menuBar()->addMenu(QStringLiteral("&Wykresy"));
    m_charts.addTo(charts);
    // The row's id is remembered instead of its number, because the list is read again after the
    // chart and the same study may then stand in another row. An empty list stores 0.
    m_charts.beforeChart = [this] {
        const StudyListRow* row = m_model->rowAt(currentRow());
        m_tempId = row ? row->id : 0;
    };
    // A row no longer listed leaves the cursor on the open study.
    m_charts.afterChart = [this] {
        refreshList();
        setCurrentRow(m_model->rowOfId(m_tempId));
    };

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Opcje"));
    connect(options->addAction(QStringLiteral("Lista wskaźników")), &QAction::triggered, this,
            [this] {
                // The editor works on the context's substance list, so the panel's own choice of
                // substances has to be filled again afterwards.
                editSubstances(m_context, reports(), this);
                m_panel->fillSubstances(m_context.lista_wskaznikow());
            });
    m_personsAction = options->addAction(QStringLiteral("Osoby, uprawnienia"));
    connect(m_personsAction, &QAction::triggered, this, &TfrmLomira::editPersons);
    connect(options->addAction(QStringLiteral("Wykaz badań dla osoby")), &QAction::triggered, this,
            [this] { showPersonsStudyReport(m_context, reports(), this); });
    QAction* logIn = options->addAction(QStringLiteral("Zaloguj się ponownie"));
    connect(logIn, &QAction::triggered, this, &TfrmLomira::logInAgain);
    options->addSeparator();
    connect(options->addAction(QStringLiteral("Dodatkowe kolumny w kartach kontr.")),
            &QAction::triggered, this, [this] {
                TfrmOpcjeKart window(
                    m_context.userSettingsFile(), m_context.prompt(),
                    [this](const QString& page) {
                        ShowHelpPage(m_context.prompt(), m_context.folders(), page);
                    },
                    this);
                window.exec();
            });
    connect(options->addAction(QStringLiteral("Karta &prób powtórzonych")), &QAction::triggered,
            this, [this] { editRepeatedCardOptions(m_context, this); });
    connect(options->addAction(QStringLiteral("Testy")), &QAction::triggered, this,
            [this] { editTestOptions(m_context, this); });
    connect(options->addAction(QStringLiteral("&Czcionki")), &QAction::triggered, this,
            [this] { editFonts(m_context, this); });
    QAction* location = options->addAction(QStringLiteral("Lokalizacja bazy danych"));
    connect(location, &QAction::triggered, this, &TfrmLomira::editDatabaseLocation);
    m_calibration.addOptions(options);
    m_charts.addOptions(options);
    // This item is itself the setting: m_comparison asks for its checked state through a callback,
    // the constructor sets it from the stored value and closeEvent saves it.
    m_dixonReport = options->addAction(QStringLiteral("Wyświetlać raport z testu Dixona"));
    m_dixonReport->setCheckable(true);
    connect(options->addAction(QStringLiteral("Napisy")), &QAction::triggered, this, [this] {
        TfrmWstepne window(m_context, this);
        window.exec();
    });
    action(options, QStringLiteral("Tapeta"), &TfrmLomira::chooseWallpaper);
    m_hiddenPanel = options->addAction(QStringLiteral("Ukryty panel wyboru"));
    m_hiddenPanel->setCheckable(true);
    // Connected to toggled, not triggered, so that a setChecked from code also moves the panel.
    // setSelectionPanelHidden checks the state before setting it, which ends the mutual calls.
    connect(m_hiddenPanel, &QAction::toggled, this, &TfrmLomira::setSelectionPanelHidden);

    QMenu* tools = menuBar()->addMenu(QStringLiteral("Narzędzia"));
    // Runs after a database tool asks for it, to bring the list and the command states in line
    // with the database.
    m_databaseTools.addTo(tools, m_context, this, [this] {
        refreshList();
        updateCommands();
    });
    m_tools.addTo(tools, m_context, this);

    // Left empty here; buildStyleMenu fills it once the stored style is known.
    m_styleMenu = menuBar()->addMenu(QStringLiteral("Styl okna"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("Pomoc"));
    action(help, QStringLiteral("&Indeks pomocy"), &TfrmLomira::showHelp);
    action(help, QStringLiteral("&O programie"), &TfrmLomira::showAbout);
    m_tools.addNews(help, m_context, this);
}

void TfrmLomira::buildPrintingCommands(QMenu* files) {
    action(files, QStringLiteral("&Ustawienia drukarki"), &TfrmLomira::choosePrinter);
    m_marginsMenu = files->addMenu(QStringLiteral("&Marginesy"));
    connect(m_marginsMenu->addAction(QStringLiteral("Marginesy raportów")), &QAction::triggered,
            this, [this] { editMargins(TMarginesyQX::kReports); });
    // kCharts serves both as the visible menu text and as the section handed to editMargins, so
    // changing it changes both.
    connect(m_marginsMenu->addAction(TMarginesyQX::kCharts), &QAction::triggered, this,
            [this] { editMargins(TMarginesyQX::kCharts); });
    action(files, QStringLiteral("&Stronicowanie i podgląd"), &TfrmLomira::editPageNumbering);
    action(files, QStringLiteral("&Ilość kopii"), &TfrmLomira::askCopies);
}

void TfrmLomira::buildToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Narzędzia"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const auto icon = [this](QStyle::StandardPixmap pixmap) {
        return style()->standardIcon(pixmap);
    };
    // The same condition as in buildMenus and buildCentre: with no data entry runner, the new and
    // edit buttons are left out and m_editAction stays null.
    if (m_hasDataEntry) {
        auto* newButton = new QToolButton(bar);
        newButton->setText(QStringLiteral("Nowa"));
        newButton->setIcon(icon(QStyle::SP_FileIcon));
        newButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The button has two parts: a click on its face runs newStudy, which asks for the type,
        // while the arrow opens a menu that names the type directly.
        newButton->setPopupMode(QToolButton::MenuButtonPopup);
        auto* types = new QMenu(newButton);
        const QStringList& names = StudyTypeNames();
        // The position in StudyTypeNames is the type number: the third entry starts
        // newStudyOfType(2). Reordering the names would therefore change what each item creates.
        // `typ` is captured by value because the loop variable is gone when the item is used.
        for (int typ = 0; typ < names.size(); ++typ)
            connect(types->addAction(names.at(typ)), &QAction::triggered, this,
                    [this, typ] { newStudyOfType(typ); });
        types->addSeparator();
        m_cardComparison.addNewCard(types, QStringLiteral("Nowa karta z zadanymi granicami"));
        newButton->setMenu(types);
        connect(newButton, &QToolButton::clicked, this, &TfrmLomira::newStudy);
        bar->addWidget(newButton);
        m_editAction =
            bar->addAction(icon(QStyle::SP_FileDialogContentsView), QStringLiteral("Edytuj"));
        connect(m_editAction, &QAction::triggered, this, &TfrmLomira::editOpen);
    }
    // The summary button is owned by the calibration commands, but the card summary comes from
    // m_cardReports, so it is passed in as a callback.
    m_calibration.addSummary(bar, [this] { m_cardReports.showSummary(); });
    m_charts.addButton(bar);
    // Set on the shared action, so the icon also appears in the menus that show it.
    m_infoAction->setIcon(icon(QStyle::SP_MessageBoxInformation));
    bar->addAction(m_infoAction);
    bar->addSeparator();
    connect(bar->addAction(icon(QStyle::SP_ComputerIcon), QStringLiteral("Drukarka")),
            &QAction::triggered, this, &TfrmLomira::choosePrinter);
    auto* margins = new QToolButton(bar);
    margins->setText(QStringLiteral("Marginesy"));
    margins->setIcon(icon(QStyle::SP_FileDialogDetailedView));
    margins->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // InstantPopup gives the button no action of its own: a click opens the same margins menu that
    // the files menu uses.
    margins->setPopupMode(QToolButton::InstantPopup);
    margins->setMenu(m_marginsMenu);
    bar->addWidget(margins);
    connect(bar->addAction(icon(QStyle::SP_FileDialogListView), QStringLiteral("Num. stron")),
            &QAction::triggered, this, &TfrmLomira::editPageNumbering);
    bar->addSeparator();
    connect(bar->addAction(icon(QStyle::SP_DialogHelpButton), QStringLiteral("Pomoc")),
            &QAction::triggered, this, &TfrmLomira::showHelp);
    connect(bar->addAction(icon(QStyle::SP_DialogCloseButton), QStringLiteral("Koniec")),
            &QAction::triggered, this, &QWidget::close);
}

void TfrmLomira::buildStatusBar() {
    m_studyPanel = new QLabel(this);
    m_userPanel = new QLabel(this);
    m_datePanel = new QLabel(this);
    m_rightsPanel = new QLabel(this);
    // QStatusBar places its widgets in a single row, so the four labels sit in one widget with a
    // two by two grid. The left column describes the open study, the right one the user;
    // m_rightsPanel is also written by the comparison commands through their callback.
    auto* strips = new QWidget(this);
    auto* grid = new QGridLayout(strips);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_studyPanel, 0, 0);
    grid->addWidget(m_userPanel, 0, 1);
    grid->addWidget(m_datePanel, 1, 0);
    grid->addWidget(m_rightsPanel, 1, 1);
    statusBar()->addWidget(strips, 1);
    m_restorePanel = new QToolButton(this);
    m_restorePanel->setText(QStringLiteral(">>"));
    m_restorePanel->setToolTip(QStringLiteral("Pokaż panel wyboru danych"));
    // Hidden while the selection panel is visible; setSelectionPanelHidden shows exactly one of
    // the two.
    m_restorePanel->hide();
    connect(m_restorePanel, &QToolButton::clicked, this,
            [this] { setSelectionPanelHidden(false); });
    statusBar()->addPermanentWidget(m_restorePanel);
}

// Fills the menu with the styles Qt offers on this platform and applies the stored one. It calls
// applyStyle, not chooseStyle, so falling back to the default does not overwrite the stored name,
// and the user's style returns if it becomes available again.
void TfrmLomira::buildStyleMenu(const QString& storedStyle) {
    auto* group = new QActionGroup(this);
    QStringList names;
    for (const QString& name : QStyleFactory::keys()) {
        // Keys that differ only in case or shortcut marks give one menu entry, and the first
        // spelling found is kept.
        if (std::none_of(names.begin(), names.end(),
                         [&](const QString& n) { return sameStyle(n, name); }))
            names << name;
    }
    for (const QString& name : names) {
        QAction* item = m_styleMenu->addAction(name);
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, name] { chooseStyle(name); });
    }
    // Checked against the same list as the menu, because QStyleFactory::create returns null for a
    // key it does not know. An empty or unlisted name leads to the default style.
    const bool available = std::any_of(names.begin(), names.end(),
                                       [&](const QString& n) { return sameStyle(n, storedStyle); });
    applyStyle(!storedStyle.isEmpty() && available ? storedStyle : defaultStyleName());
}

// Needs a name the style factory knows. QApplication takes ownership of the new style. The check
// marks are set with setChecked, which does not emit triggered, so chooseStyle is not run again
// from here.
void TfrmLomira::applyStyle(const QString& name) {
    QApplication::setStyle(QStyleFactory::create(withoutAccelerators(name)));
    for (QAction* item : m_styleMenu->actions())
        item->setChecked(sameStyle(item->text(), name));
}

void TfrmLomira::chooseStyle(const QString& name) {
    applyStyle(name);
    // Written at once, because closeEvent does not store the style. The name goes in without '&'
    // so that it can serve as a factory key at the next start.
    IniFile(m_context.userSettingsFile())
        .writeString(kStyleSection, kStyleKey, withoutAccelerators(name));
}

// Must be called after each change of the logged-in person or of rights, as the labels do not
// follow the context by themselves. It also replaces any text the comparison commands put in
// m_rightsPanel.
void TfrmLomira::showLoggedInPerson() {
    TListaOsob& persons = m_context.persons();
    m_userPanel->setText(QStringLiteral("Użytkownik: ") +
                         persons.fullName(persons.zalogowany_id()));
    m_rightsPanel->setText(QStringLiteral("uprawnienia: ") + persons.rightsText());
}

// The two texts joined by '|', user first and rights second.
QString TfrmLomira::statusText() const {
    return m_userPanel->text() + QLatin1Char('|') + m_rightsPanel->text();
}

void TfrmLomira::editPersons() {
    // Despite its name, AdministratorRefusal gives a true result when the user may go on; a false
    // one ends the command. It is tested first, so the rights are checked even when there is no
    // data module.
    if (!AdministratorRefusal(RightsOf(m_context.persons()), m_context.prompt()) ||
        !m_context.dataModule())
        return;
    showPersonsWindow(m_context, this);
    // The window may have changed the current user's name or rights. These decide the status text,
    // the marks for foreign studies in the list and the enabled commands, so all three are
    // renewed.
    showLoggedInPerson();
    refreshList();
    updateCommands();
}

void TfrmLomira::logInAgain() {
    if (!m_context.persons().options().logowanie_wymagane) {
        m_context.prompt().information(QStringLiteral("Logowanie do programu jest wyłączone"));
        return;
    }
    // A failed or cancelled attempt keeps whoever was logged in.
    const int result = runLoginDialog(m_context, this);
    // Only a refused login is reported. Any other result except kLoginAccepted, such as a
    // cancelled dialog, ends quietly with the labels and the list unchanged.
    if (result == kLoginRefused)
        tellLoginRefused(m_context.prompt());
    if (result != kLoginAccepted)
        return;
    showLoggedInPerson();
    refreshList();
    updateCommands();
}

void TfrmLomira::editDatabaseLocation() {
    if (!AdministratorRefusal(RightsOf(m_context.persons()), m_context.prompt()))
        return;
    Prompt& prompt = m_context.prompt();
    // The editor gets its dialog as a function, which keeps the window code out of it. The lambda
    // holds `prompt` by reference; that works because the editor lives only until this method
    // returns.
    DatabaseLocationEditor editor(m_context.folders(), prompt,
                                  [&prompt](const QString& title, const QString& filter,
                                            const QString& extension, const QString& path) {
                                      return EditDatabaseLocation(prompt, title, filter, extension,
                                                                  path);
                                  });
    editor.editCurrentLocation();
}

void TfrmLomira::chooseWallpaper() {
    if (!EditWallpaper(m_context, this))
        return;
    // Read after the dialog has been accepted, so the area is given the settings as they stand
    // then.
    const StartupSettings& settings = m_context.startupSettings();
    m_centre->setWallpaper(settings.wallpaperFile, settings.wallpaperStretched);
}

void TfrmLomira::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt sends a show event each time a hidden window is shown again, but m_firstShown may run
    // only once. The flag is set before the call, so a show event arising inside the callback
    // cannot start it a second time.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (m_firstShown)
        m_firstShown();
}

// Saves what the constructor and buildCentre read at the next start. The close is always accepted;
// nothing is asked here. Wallpaper and style are not written, as they have their own commands.
void TfrmLomira::closeEvent(QCloseEvent* event) {
    IniFile settings(m_context.userSettingsFile());
    settings.writeBool(QStringLiteral("DIXON"), QStringLiteral("POKAZAC_RAPORT"),
                       m_dixonReport->isChecked());
    settings.writeString(QStringLiteral("SORT"), QStringLiteral("FIELD"), m_sortField.left(10));
    settings.writeBool(QStringLiteral("SORT"), QStringLiteral("DATE"), m_dateDescending);
    settings.writeBool(QStringLiteral("WYBOR"), QStringLiteral("WLASNE"), m_panel->ownOnly());
    // The position in the list is the column number: widths of 80 and 120 belong to columns 0 and
    // 1. The order must match the model's columns, since buildCentre sets the widths back by
    // column number.
    QList<int> widths;
    for (int column = 0; column < m_list->horizontalHeader()->count(); ++column)
        widths << m_list->columnWidth(column);
    WriteColumnWidths(settings, widths);
    event->accept();
}

} // namespace lomira

namespace lomira {

void TfrmLomira::showHelp() {
    ShowHelpPage(m_context.prompt(), m_context.folders(), QStringLiteral("index.html"));
}

void TfrmLomira::showAbout() {
    m_context.prompt().showMessage(MessageIcon::Information, QStringLiteral("O programie"),
                                   AboutText());
}

// Defined here because the header only declares ReportTools, and destroying the unique_ptr needs
// the complete type.
TfrmLomira::~TfrmLomira() = default;

ReportTools& TfrmLomira::reports() {
    if (!m_reports)
        m_reports = std::make_unique<ReportTools>(m_context, this);
    return *m_reports;
}

} // namespace lomira
