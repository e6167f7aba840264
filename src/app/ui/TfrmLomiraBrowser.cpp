// The study browser half of the main window: the list, its buttons and the
// commands that open, create, change and delete studies.
#include "base/Prompt.h"
#include "model/StudyTypes.h"
#include "app/core/AppContext.h"
#include "app/ui/CommandStateApply.h"
#include "app/ui/HistoryWindow.h"
#include "app/ui/ReportTools.h"
#include "app/ui/SelectionPanel.h"
#include "app/ui/StudyListModel.h"
#include "app/ui/StudyLocateDialog.h"
#include "app/ui/TfrmLomira.h"
#include "app/ui/WallpaperArea.h"
#include "db/TDataM.h"
#include "db/study/TLomira.h"
#include "db/substances/SubstancesLoader.h"
#include "db/ui/TfrmSzukW.h"
#include "reports/ui/TfrmPrintMem.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace lomira {

// Creates the panel, list, buttons and context menu. It has to run before the other build methods,
// which use m_panel, m_list and m_infoAction.
void TfrmLomira::buildCentre() {
    m_centre = new WallpaperArea(this);
    QWidget* centre = m_centre;
    auto* layout = new QHBoxLayout(centre);
    m_panel = new SelectionPanel(centre);
    layout->addWidget(m_panel);

    m_model = new StudyListModel(this);
    m_list = new QTableView(centre);
    m_list->setObjectName(QStringLiteral("SesjeDbg"));
    // The model must be set before the column widths below, because the header has no sections to
    // resize until the model supplies its columns.
    m_list->setModel(m_model);
    m_list->setItemDelegate(new StudyListDelegate(m_list));
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setSectionsClickable(true);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // With this policy Qt builds the context menu from the actions added to m_list, so each
    // popup() call further down adds one menu item, in call order.
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The stored widths are keyed by column number; a column without an entry keeps its default
    // width.
    for (const auto& [column, width] : m_context.startupSettings().columnWidths.asKeyValueRange())
        m_list->setColumnWidth(column, width);
    layout->addWidget(m_list, 1);

    auto* buttons = new QVBoxLayout;
    // Each button is connected to a member function and added below the previous one, so the order
    // of calls is the order on screen. The caller keeps the pointer only for buttons that
    // updateCommands switches on and off.
    const auto button = [this, buttons](const QString& text, void (TfrmLomira::*slot)()) {
        auto* b = new QPushButton(text, this);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    m_openButton = button(QStringLiteral("Wybierz"), &TfrmLomira::openCurrent);
    m_openButton->setToolTip(QStringLiteral("Odczytaj"));
    m_closeButton = button(QStringLiteral("Porzuć"), &TfrmLomira::closeOpen);
    m_deleteButton = button(QStringLiteral("Usuń"), &TfrmLomira::deleteCurrent);
    // When data entry is unavailable, m_editButton and m_openEditButton stay null.
    if (m_hasDataEntry) {
        m_editButton = button(QStringLiteral("Edytuj"), &TfrmLomira::editOpen);
        m_openEditButton =
            button(QStringLiteral("Odczyt i edycja"), &TfrmLomira::openCurrentAndEdit);
    }
    button(QStringLiteral("Szukaj"), &TfrmLomira::search);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    setCentralWidget(centre);

    const auto popup = [this](const QString& text, void (TfrmLomira::*slot)()) {
        auto* item = new QAction(text, m_list);
        connect(item, &QAction::triggered, this, slot);
        m_list->addAction(item);
        return item;
    };
    // The same "Informacje" is offered in the "Dane" menu and on the tool bar.
    m_infoAction = popup(QStringLiteral("Informacje"), &TfrmLomira::showInfo);
    if (m_hasDataEntry)
        m_editPopupAction = popup(QStringLiteral("Edytuj"), &TfrmLomira::editOpen);
    popup(QStringLiteral("Szukaj"), &TfrmLomira::search);
    popup(QStringLiteral("Znajdź następny"), &TfrmLomira::searchNext);
    popup(QStringLiteral("Wyszukiwanie zaawansowane"), &TfrmLomira::showLocateDialog);

    // The clicked index is dropped by the connection: openCurrent works on the current row, which
    // the double click has already moved.
    connect(m_list, &QTableView::doubleClicked, this, &TfrmLomira::openCurrent);
    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmLomira::sortBy);
    // Both calls are needed, since the chosen type and substance filter the list and the type is
    // also an input to EnableCommands.
    connect(m_panel, &SelectionPanel::selectionChanged, this, [this] {
        refreshList();
        updateCommands();
    });
    connect(m_panel->closeButton(), &QPushButton::clicked, this,
            [this] { setSelectionPanelHidden(true); });
    connect(m_panel->searchSubstanceButton(), &QPushButton::clicked, this, [this] {
        TfrmSzukW chooser(m_context.lista_wskaznikow(), m_context.prompt(),
                          m_panel->chosenSubstance(), this);
        if (chooser.exec() == QDialog::Accepted)
            m_panel->chooseSubstance(chooser.chosenId());
    });
}

// Runs on TDataM::listChanged. A hidden window skips the work. The panel is filled before the list
// is read because refreshList takes its filter from the panel.
void TfrmLomira::reopenListAfterWrite() {
    if (!isVisible())
        return;
    // The data entry window may have added a substance with the study.
    m_panel->fillSubstances(m_context.lista_wskaznikow());
    refreshList();
}

void TfrmLomira::startBrowsing() {
    TDataM* dataModule = m_context.dataModule();
    if (!dataModule)
        return;
    SubstancesLoader(*dataModule, m_context.prompt()).load(m_context.lista_wskaznikow());
    m_panel->fillSubstances(m_context.lista_wskaznikow());
    // UniqueConnection keeps a second startBrowsing call from connecting the signal twice, which
    // would read the list twice after each write.
    connect(dataModule, &TDataM::listChanged, this, &TfrmLomira::reopenListAfterWrite,
            Qt::UniqueConnection);
    // Must be cleared before refreshList, which returns at once while the flag is set.
    m_budowanie = false;
    refreshList();
    updateCommands();
}

// Does nothing while the window is being built or without a data module. Otherwise the filter is
// collected afresh from the panel, the logged-in person and the sort fields, so callers change
// those first and then call this.
void TfrmLomira::refreshList() {
    TDataM* dataModule = m_context.dataModule();
    if (m_budowanie || !dataModule)
        return;
    StudyListFilter filter;
    filter.typ = m_panel->chosenType();
    filter.substanceId = m_panel->chosenSubstance();
    filter.ownOnly = m_panel->ownOnly();
    filter.personId = m_context.persons().zalogowany_id();
    filter.sortField = m_sortField;
    filter.dateDescending = m_dateDescending;
    // A failed reopen leaves the list empty; the next change reads it again.
    (void)m_model->refresh(*dataModule, filter);
    // The rights are copied into the lambda, so the marks for foreign studies reflect the rights
    // at this moment; after a new login the list has to be refreshed to renew them.
    const Rights rights = m_commands.rights();
    m_model->setOpenStudy(m_context.openStudyId(),
                          [rights](int owner) { return IsForeignStudyMark(rights, owner); });
    const int open = m_context.openStudyId();
    // With no study open the cursor goes to the first row. If the target lies outside the list, as
    // row 0 does in an empty one, setCurrentRow ignores it.
    setCurrentRow(open != 0 ? m_model->rowOfId(open) : 0);
}

// When the view has no current index but the list has rows, row 0 counts as current, so commands
// such as openCurrent still have a target.
int TfrmLomira::currentRow() const {
    const QModelIndex index = m_list->currentIndex();
    if (index.isValid())
        return index.row();
    return m_model->rowCount() > 0 ? 0 : -1;
}

// Rows outside the list are ignored. The searches rely on this: they pass on a negative result and
// the cursor stays where it is.
void TfrmLomira::setCurrentRow(int row) {
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_list->setCurrentIndex(m_model->index(row, 0));
    m_list->scrollTo(m_model->index(row, 0));
}

void TfrmLomira::updateCommands() {
    TLomira* study = m_context.study();
    // An id alone is not enough; the study object must exist too, because the lines below read
    // from it. With no open study, points, type and previous card id are all passed as 0.
    const bool open = m_context.openStudyId() != 0 && study;
    EnablingInput input;
    input.open = open;
    input.points = open ? study->ile() : 0;
    input.typ = open ? static_cast<int>(study->typ_danych) : 0;
    // The first additional card is asked for only when ile_porown_kart is at least 1; otherwise 0
    // stands for no previous card.
    input.previousCardId =
        open && study->ile_porown_kart >= 1 ? study->Dodatkowe(1).id : 0;
    input.chosenType = m_panel->chosenType();
    input.viewingOnly = IsViewingOnly(m_commands.rights());
    m_enabling = EnableCommands(input);
    ApplyCommandState(m_editButton, m_enabling.edytuj);
    ApplyCommandState(m_editPopupAction, m_enabling.edytuj);
    ApplyCommandState(m_editAction, m_enabling.edytuj);
    ApplyCommandState(m_dataEntryAction, m_enabling.edytuj);
    ApplyCommandState(m_newAction, m_enabling.nowa);
    ApplyCommandState(m_cloneAction, m_enabling.klonuj);
    ApplyCommandState(m_formulaAction, m_enabling.krzywaOnly);
    ApplyCommandState(m_calculationsAction, m_enabling.krzywaOnly);
    ApplyCommandState(m_importXmlAction, m_enabling.importXml);
    ApplyCommandState(m_exportXmlAction, m_enabling.eksportXml);
    m_saveRangeMenu->setEnabled(m_enabling.zapiszJakoShewhart.enabled);
    // The context may still hold a study object when no study counts as open, so null is passed in
    // that case instead of `study`.
    m_cardReports.apply(m_enabling, open ? study : nullptr);
    m_calibration.apply(m_enabling);
    m_groups.apply(m_enabling);
    m_charts.apply(m_enabling, open ? study : nullptr);
    m_comparison.apply(m_enabling);
    m_cardComparison.apply(m_enabling);
    m_combinedReport.apply(m_enabling);
    ApplyCommandState(m_deleteButton, m_enabling.usun);
    ApplyCommandState(m_closeButton, m_enabling.porzuc);

    // For an open study with 12 results the first label ends in "liczba oznaczeń: 12". Without one
    // both labels are cleared, so no data of a closed study stays on screen.
    if (open) {
        m_studyPanel->setText(QStringLiteral("Oznaczana subst.: ") + study->Substancja() +
                              QStringLiteral("     liczba oznaczeń: ") +
                              QString::number(study->ile()));
        m_datePanel->setText(QStringLiteral("Data wyk. analiz: ") + study->Okres_badan() +
                             QStringLiteral(", symbol: ") + study->symbol);
    } else {
        m_studyPanel->clear();
        m_datePanel->clear();
    }
}

// Puts the arrow on the first column whose sort field equals m_sortField. The ID column is passed
// over, so sorting by it, or by a field no column has, shows no arrow. Only DATA can point down:
// with m_dateDescending set, another sort field still shows ascending.
void TfrmLomira::updateSortMarks() {
    QHeaderView* header = m_list->horizontalHeader();
    for (int column = 0; column < StudyListModel::cCount; ++column) {
        if (StudyListSortColumn(StudyListModel::columnField(column)) == m_sortField &&
            StudyListModel::columnField(column) != QLatin1String("ID")) {
            header->setSortIndicatorShown(true);
            header->setSortIndicator(column,
                                     m_sortField == QLatin1String("DATA") && m_dateDescending
                                         ? Qt::DescendingOrder
                                         : Qt::AscendingOrder);
            return;
        }
    }
    header->setSortIndicatorShown(false);
}

void TfrmLomira::sortBy(int column) {
    const QString field = StudyListSortColumn(StudyListModel::columnField(column));
    // Must be compared before m_sortField is overwritten. A second click on the date column turns
    // the direction round, while coming to it from another column keeps the direction last used.
    if (field == QLatin1String("DATA") && m_sortField == field)
        m_dateDescending = !m_dateDescending;
    m_sortField = field.left(10);
    updateSortMarks();
    refreshList();
}

// The command runs to its end inside this call, so lambdas may capture the caller's locals by
// reference. The list is read again even if the command did nothing, because it has been closed in
// any case. A row pointer from the model must not be used inside the command; copy the id first.
void TfrmLomira::runWithListClosed(const std::function<void()>& command) {
    m_model->close();
    command();
    refreshList();
    updateCommands();
}

void TfrmLomira::openCurrent() {
    const StudyListRow* row = m_model->rowAt(currentRow());
    if (!row)
        return;
    m_commands.open(row->id);
    // Opening normally leaves the list as it is, with only the mark moved below. If no study is
    // open afterwards, the list is read again.
    if (m_context.openStudyId() == 0)
        refreshList();
    m_model->setOpenStudy(m_context.openStudyId(), [rights = m_commands.rights()](int owner) {
        return IsForeignStudyMark(rights, owner);
    });
    updateCommands();
}

void TfrmLomira::openCurrentAndEdit() {
    const StudyListRow* row = m_model->rowAt(currentRow());
    if (!row)
        return;
    // Copied now because `row` points into the model, whose list is closed before the command
    // runs.
    const int id = row->id;
    runWithListClosed([this, id] { m_commands.openAndEdit(id); });
}

void TfrmLomira::editOpen() {
    if (m_context.openStudyId() == 0)
        return;
    runWithListClosed([this] { m_commands.edit(); });
}

// The lambda writes the result of edit() into `stored`, which is ready when runWithListClosed
// returns. The list and commands are then already up to date for the caller.
bool TfrmLomira::editNewCard() {
    bool stored = false;
    runWithListClosed([this, &stored] { stored = m_commands.edit(); });
    return stored;
}

void TfrmLomira::reopenStudy(int id) {
    runWithListClosed([this, id] { m_commands.open(id); });
}

void TfrmLomira::closeOpen() {
    m_commands.close();
    // Id 0 removes the mark of the open study. The rows are not read again, so the cursor stays
    // where it was.
    m_model->setOpenStudy(0, {});
    updateCommands();
}

void TfrmLomira::newStudy() {
    // The result is the position in StudyTypeNames, which is also the type number; the panel's
    // current type is offered first. A cancelled choice gives no value and creates nothing.
    const std::optional<int> typ = m_context.prompt().chooseItem(
        QStringLiteral("Wybór typu danych"), QStringLiteral("Jaki rodzaj danych będzie wpisywany?"),
        StudyTypeNames(), m_panel->chosenType());
    if (typ)
        newStudyOfType(*typ);
}

void TfrmLomira::newStudyOfType(int typ, const std::function<void(TLomira&)>& prepare) {
    runWithListClosed([this, typ, &prepare] {
        // The panel is switched inside the command, before runWithListClosed refreshes, so the
        // list is read for the type of the new study. If create fails, the panel keeps its type.
        if (m_commands.create(typ, prepare))
            m_panel->setChosenType(typ);
    });
}

void TfrmLomira::cloneOpen() {
    runWithListClosed([this] { m_commands.clone(); });
}

void TfrmLomira::deleteCurrent() {
    const StudyListRow* row = m_model->rowAt(currentRow());
    if (!row)
        return;
    // The whole row is copied because remove gets a callback that closes the list, after which the
    // pointer could no longer be relied on. The list is not closed beforehand; remove decides
    // when, so refreshList afterwards covers both outcomes.
    const StudyListRow chosen = *row;
    m_commands.remove(chosen, [this] { m_model->close(); });
    refreshList();
    updateCommands();
}

void TfrmLomira::saveRange(TZakresy zakres) {
    runWithListClosed([this, zakres] { m_commands.saveRangeAsShewhart(zakres); });
}

namespace {

// A search without a hit leaves the cursor where it was and says why.
void tellNotFound(Prompt& prompt, const QString& text, bool further) {
    prompt.information((further ? QStringLiteral("Nie ma dalszych danych zawierających „%1”")
                                : QStringLiteral("Nie znaleziono danych zawierających „%1”"))
                           .arg(text));
}

} // namespace

// Starts from the first row each time. The text is kept, cut to 100 characters, both for
// searchNext and as the suggestion for the next search; cancelling leaves the old text in place.
void TfrmLomira::search() {
    const std::optional<QString> text = m_context.prompt().askText(
        QStringLiteral("Szukaj"),
        QStringLiteral("Podaj fragment nazwy substancji lub symbolu analizy"), m_searchText);
    if (!text)
        return;
    m_searchText = text->left(100);
    const int row = m_model->find(m_searchText, 0);
    if (row < 0)
        tellNotFound(m_context.prompt(), m_searchText, false);
    setCurrentRow(row);
}

void TfrmLomira::searchNext() {
    if (m_searchText.isEmpty()) {
        search();
        return;
    }
    // The search begins after the cursor: from row 4 it starts at row 5. With an empty list
    // currentRow() is -1 and the start is 0. A miss is reported and the search does not go on from
    // the top.
    const int row = m_model->find(m_searchText, currentRow() + 1);
    if (row < 0)
        tellNotFound(m_context.prompt(), m_searchText, true);
    setCurrentRow(row);
}

void TfrmLomira::locate(const StudyLocate& what, bool fromStart) {
    const int row = m_model->locate(what, fromStart ? 0 : currentRow() + 1);
    // The message depends on the start: from the first row it says that nothing was found, from
    // the cursor that there is nothing further.
    if (row < 0)
        tellNotFound(m_context.prompt(), what.text, !fromStart);
    setCurrentRow(row);
}

void TfrmLomira::showLocateDialog() {
    StudyLocateDialog dialog(this);
    // The dialog stays open while it emits findRequested, so each request can move the cursor in
    // the list behind it, and a further search goes on from there.
    connect(&dialog, &StudyLocateDialog::findRequested, this, &TfrmLomira::locate);
    dialog.exec();
}

// Called by the panel's close button, the restore button and the menu item, and keeps all of them
// in step. setChecked emits toggled, which calls this method again with the same value; the
// comparison then finds the states equal and the calls stop.
void TfrmLomira::setSelectionPanelHidden(bool hidden) {
    m_panel->setVisible(!hidden);
    m_restorePanel->setVisible(hidden);
    if (m_hiddenPanel->isChecked() != hidden)
        m_hiddenPanel->setChecked(hidden);
}

// Shows the study under the cursor, which need not be the open one.
void TfrmLomira::showInfo() {
    const StudyListRow* row = m_model->rowAt(currentRow());
    if (!row || !m_context.dataModule())
        return;
    const QStringList lines = m_commands.info(row->id);
    if (lines.isEmpty())
        return;
    // The report window comes from the kept ReportTools object, so its defaults are restored
    // before the new title and lines are set.
    TfrmPrintMem& window = reports().textReport();
    window.RestoreDefaults();
    window.setWindowTitle(QStringLiteral("Informacja"));
    for (const QString& line : lines)
        window.Add(line);
    window.exec();
}

void TfrmLomira::showHistory() {
    TDataM* dataModule = m_context.dataModule();
    if (!dataModule)
        return;
    const Result<std::vector<HistoryStudy>> studies =
        ReadHistoryStudies(*dataModule, m_commands.history().entries());
    // A failed read is reported and no history window is shown, since there is nothing to choose
    // from.
    if (!studies) {
        m_context.prompt().error(QStringLiteral("Błąd odczytu historii otwieranych danych"),
                                 studies.error());
        return;
    }
    HistoryWindow window(*studies, m_context.prompt(), m_hasDataEntry, this);
    // An accepted window with id 0 counts as no choice, and the open study and the list stay as
    // they are.
    if (window.exec() != QDialog::Accepted || window.chosenId() == 0)
        return;
    // `window` is captured by reference and is still alive here, because the command runs before
    // this method returns.
    runWithListClosed([this, &window] {
        if (window.edit())
            m_commands.openAndEdit(window.chosenId());
        else
            m_commands.open(window.chosenId());
    });
}

} // namespace lomira
