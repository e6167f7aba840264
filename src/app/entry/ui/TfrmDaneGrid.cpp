/*
 * Runs the measurement grid from its setup to its export. The cells hold the typed text, while the
 * rejection marks live in m_work and are matched by position: grid row r belongs to point r + 1.
 * Inserting or deleting a row must therefore change both. m_columns says what each grid column
 * means, and gridRows takes the snapshot of the text that counting, copying and export work from.
 * Edits end in recount, which refreshes the count and the shading but does nothing while budowanie
 * is set.
 */
#include "base/Prompt.h"
#include "app/core/AppContext.h"
#include "app/entry/EntryPoints.h"
#include "app/entry/EntryXlsx.h"
#include "app/entry/ui/TfrmDane.h"
#include "reports/ui/CalendarPopup.h"
#include "reports/ui/TMyAdvGrid.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QUrl>

// The numeric grid of the data entry window: its layout for the study type,
// counting the measurements, rejected readings, the column editors, copying
// and the spreadsheet export.

namespace lomira {

namespace {

const QColor kRejected(255, 140, 198);
const QColor kBeyondCount(235, 235, 235);

// By the repeats on screen: a new curve has readings before it is stored.
bool canReject(Ttyp_danych typ, int repeats) {
    // A cLomira study with 1 repeat has nothing to reject, with 2 it has; for the two card types
    // the number of repeats does not matter.
    return (typ == cLomira && repeats > 1) || typ == cKartaOdzysku || typ == cKartaZakresu;
}

} // namespace

// Creates the grid and wires its callbacks; rebuildGrid gives it columns and text. The callbacks
// look up m_columns and m_work when they run, so they follow later layout changes without being
// set again.
void TfrmDane::buildGrid(QWidget* page) {
    m_grid = new TMyAdvGrid(m_context.prompt(), page);
    CellCheckSettings check = m_grid->checkSettings();
    check.decimalSeparator = m_format.decimalSeparator;
    check.dateFormat = m_format.dateFormat;
    m_grid->setCheckSettings(check);
    m_grid->cells().setFixedColumns(1);
    // Row heights follow the window's scale, a little larger on tall screens.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int scale = screen != nullptr && screen->geometry().height() > 1120 ? 105 : 100;
    // Integer percentages: a screen 1200 high gives scale 105 and a header of 73, one 1080 high
    // gives 100 and 70.
    m_grid->horizontalHeader()->setMinimumHeight(70 * scale / 100);
    m_grid->verticalHeader()->setDefaultSectionSize(std::max(22, 20 * scale / 100));
    // rebuildGrid replaces m_columns before it resizes the grid, so a grid column can for a moment
    // have no description. Such a column counts as text instead of being read out of bounds.
    m_grid->cells().setDataTypeOf([this](int, int col) {
        const auto c = static_cast<std::size_t>(col);
        if (c >= m_columns.size())
            return dtString;
        if (m_columns[c].field == EntryField::Date)
            return dtDate;
        return m_columns[c].numeric ? dtFloat : dtString;
    });
    // The grid usually has more rows than the study has points, so the row is compared with ile()
    // before Punkt is asked. Rejection is tested first, so a rejected reading keeps its colour
    // even below the counted rows. Column 0 is never shaded.
    m_grid->cells().setBackgroundOf([this](int row, int col) -> std::optional<QColor> {
        if (const std::optional<int> k = readingAt(m_grid->cells().index(row, col));
            k && row < m_work.ile() &&
            m_work.Punkt(row + 1).odrzuc_odczyt.at(static_cast<std::size_t>(*k)))
            return kRejected;
        if (col > 0 && row >= m_shownCount)
            return kBeyondCount;
        return std::nullopt;
    });
    m_grid->SetExtraMenuItems(0b1110);
    m_grid->setRowQuestion([](TPopupGrid::RowChange code, int n) {
        const QString nr = QStringLiteral("(nr: ") + QString::number(n) + QStringLiteral(")");
        switch (code) {
        case TPopupGrid::rowDeleted:
            return QStringLiteral("Usunąć wiersz ") + nr;
        case TPopupGrid::rowInsertedAbove:
            return QStringLiteral("Wstawić wiersz powyżej bieżącego ") + nr;
        case TPopupGrid::rowInsertedBelow:
            break;
        }
        return QStringLiteral("Wstawić wiersz poniżej bieżącego ") + nr;
    });
    m_grid->setOwnMenuItems([this](QMenu& menu) {
        menu.addSeparator();
        QAction* copyAll = menu.addAction(QStringLiteral("Kopiuj wszystko"), this, [this] {
            QGuiApplication::clipboard()->setText(copyAllText());
        });
        copyAll->setToolTip(QStringLiteral("Kopiuje do schowka komórki tabeli razem z nagłówkami"));
        menu.addAction(QStringLiteral("Zapisz do Excela"), this, &TfrmDane::exportXlsx);
        // Copying and export stay available in a read-only window; the rejection commands are left
        // out of the menu altogether.
        if (!canReject(m_work.typ_danych, m_repeats->value()) || m_readOnly)
            return;
        const QModelIndex current = m_grid->currentIndex();
        const std::optional<int> k = readingAt(current);
        // A reading can be rejected only within the counted rows. Since rejected includes inData,
        // at most one of the first two commands below is enabled.
        const bool inData = k && current.row() < liczbaProb();
        const bool rejected =
            inData && current.row() < m_work.ile() &&
            m_work.Punkt(current.row() + 1).odrzuc_odczyt.at(static_cast<std::size_t>(*k));
        menu.addSeparator();
        menu.addAction(QStringLiteral("Odrzuć"), this, [this] { rejectCommand(true, false); })
            ->setEnabled(inData && !rejected);
        menu.addAction(QStringLiteral("Przywróć"), this, [this] { rejectCommand(false, false); })
            ->setEnabled(rejected);
        menu.addAction(QStringLiteral("Przywróć wszystkie"), this,
                       [this] { rejectCommand(false, true); });
    });
    // An insertion pushes the last row out of the table, so it is allowed only while that row is
    // empty.
    m_grid->setRowInsertCheck([this] { return roomForRow(); });
    connect(m_grid, &TValidatedStringGrid::cellEdited, this, [this] { recount(); });
    connect(m_grid, &TPopupGrid::afterBlockCommand, this, [this](int code) {
        // The clearing runs before recount, so the new count already sees the emptied analyst
        // cells.
        if (code == TPopupGrid::blockCut)
            forgetCutValues();
        recount();
    });
    // Repeats in m_work what the grid has just done to its rows, so that the marks stay beside
    // their readings. Grid rows count from 0 and points from 1: deleting grid row 4 removes point
    // 5.
    connect(m_grid, &TPopupGrid::afterDelInsRow, this, [this](int row, int code) {
        if (code == TPopupGrid::rowDeleted)
            RemoveEntryPoint(m_work, row + 1);
        else
            InsertEntryPoint(m_work, row + 1);
        m_grid->cells().numberRows();
        // Grid rows never pass the study's capacity.
        while (m_grid->cells().rowCount() > kMaxPunktow)
            m_grid->cells().removeRowAt(m_grid->cells().rowCount() - 1);
        while (m_grid->cells().rowCount() < kMaxPunktow)
            m_grid->cells().insertEmptyRow(m_grid->cells().rowCount());
        m_grid->cells().numberRows();
        // A count set by hand moves with the row, from 12 to 11 on deletion or to 13 on insertion.
        // An automatic count is left to recount.
        if (!m_auto->isChecked())
            m_count->setValue(m_count->value() + (code == TPopupGrid::rowDeleted ? -1 : 1));
        recount();
    });
}

// Lays the grid out again for the current study and repeats. With keepCells the typed text is
// carried over from the old columns to the new ones; without it the cells are filled from m_work,
// and text not yet stored there is lost.
void TfrmDane::rebuildGrid(bool keepCells) {
    // The earlier value is put back at the end rather than false, so a rebuild inside a longer
    // build does not lower the flag too soon.
    const bool wasBuilding = std::exchange(budowanie, true);
    // The old columns and the text under them must be taken before m_columns is replaced, as the
    // text can only be understood with the columns it was typed in.
    const std::vector<EntryColumn> shown = m_columns;
    const EntryRows typed = keepCells ? gridRows() : EntryRows{};
    m_columns = EntryColumns(m_work, m_repeats->value(), m_sampleNumbers);
    const EntryRows rows = keepCells ? RelayoutEntryRows(m_work, shown, typed, m_columns, m_format)
                                     : EntryRowsOf(m_work, m_columns, m_format);
    TGridModel& cells = m_grid->cells();
    cells.setSize(kMaxPunktow, static_cast<int>(m_columns.size()));
    QStringList headers;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        headers << m_columns[c].header;
        m_grid->setColumnWidth(static_cast<int>(c), m_columns[c].width);
        // rows is indexed without a check and so must hold kMaxPunktow entries. A row with fewer
        // cells is no trouble, because value() gives an empty string past its end.
        for (int r = 0; r < kMaxPunktow; ++r)
            cells.setCell(r, static_cast<int>(c),
                          rows[static_cast<std::size_t>(r)].value(static_cast<qsizetype>(c)));
    }
    cells.setHeaders(headers);
    setUpColumnEditors();
    // Must come before recount, which returns at once while the flag is set.
    budowanie = wasBuilding;
    recount();
}

// Editors are tied to column numbers, so they are cleared and set again whenever the layout
// changes; otherwise a date picker could stay on a column that now holds readings.
void TfrmDane::setUpColumnEditors() {
    m_grid->clearColumnEditors();
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const int col = static_cast<int>(c);
        if (m_columns[c].field == EntryField::Analyst)
            m_grid->setColumnChoices(col, AnalystChoices(m_format));
        else if (m_columns[c].field == EntryField::Date)
            m_grid->setColumnPicker(col,
                                    [this](int row, int column) { return pickDate(row, column); });
    }
}

// Learns what was cut from the selection, so it has to run while the cut block is still selected.
void TfrmDane::forgetCutValues() {
    // A cut measurement takes its analyst with it, and a cut reading its
    // rejection: whatever is typed there later was never rejected.
    const QModelIndexList cut = m_grid->selectionModel()->selectedIndexes();
    // One selected cell in a row is enough to clear that row's analyst.
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].field == EntryField::Analyst)
            for (const QModelIndex& i : cut)
                m_grid->cells().setCell(i.row(), static_cast<int>(c), QString());
    for (const QModelIndex& i : cut)
        if (const std::optional<int> k = readingAt(i); k && i.row() < kMaxPunktow)
            m_work.Punkt(i.row() + 1).odrzuc_odczyt.at(static_cast<std::size_t>(*k)) = false;
}

bool TfrmDane::roomForRow() {
    if (LastFilledRow(gridRows()) < kMaxPunktow)
        return true;
    m_context.prompt().error(
        QStringLiteral("Nie można wstawić wiersza"),
        QStringLiteral("Tabela mieści najwyżej ") + QString::number(kMaxPunktow) +
            QStringLiteral(" prób, a ostatni wiersz zawiera dane. Usuń lub przenieś dane z "
                           "ostatniego wiersza przed wstawieniem nowego."));
    return false;
}

// Copies the text of every grid row, empty ones included, so the index in the result equals the
// grid row. It is built anew on each call.
EntryRows TfrmDane::gridRows() const {
    const TGridModel& cells = m_grid->cells();
    EntryRows rows(static_cast<std::size_t>(cells.rowCount()));
    for (int r = 0; r < cells.rowCount(); ++r)
        for (int c = 0; c < cells.columnCount(); ++c)
            rows[static_cast<std::size_t>(r)] << cells.cell(r, c);
    return rows;
}

int TfrmDane::liczbaProb() const {
    // A count of 0 means that none was set, and the filled rows are counted as in automatic mode.
    // Any other hand-set count wins over the contents: 5 stays 5 with eight rows filled.
    if (m_auto->isChecked() || m_count->value() == 0)
        return CountMeasurements(gridRows());
    return m_count->value();
}

// Brings the count and the shading in line with the cells; to be called after any change of the
// text or the number of rows.
void TfrmDane::recount() {
    if (budowanie)
        return;
    if (m_auto->isChecked())
        m_count->setValue(CountMeasurements(gridRows()));
    // Counted once here, not for every cell the grid paints.
    m_shownCount = liczbaProb();
    m_grid->cells().repaintAll();
}

// Turns a cell into its index in odrzuc_odczyt, or nullopt where the column holds no reading. In
// cKartaZakresu the X and Y columns are themselves readings 1 and 2; in other types they cannot be
// rejected.
std::optional<int> TfrmDane::readingAt(const QModelIndex& index) const {
    if (!index.isValid())
        return std::nullopt;
    const auto c = static_cast<std::size_t>(index.column());
    if (c >= m_columns.size())
        return std::nullopt;
    const EntryColumn& col = m_columns[c];
    if (col.field == EntryField::Reading)
        return col.repeat;
    if (m_work.typ_danych == cKartaZakresu && col.field == EntryField::X)
        return 1;
    if (m_work.typ_danych == cKartaZakresu && col.field == EntryField::Y)
        return 2;
    return std::nullopt;
}

void TfrmDane::rejectCommand(bool reject, bool all) {
    // Restoring everything ignores the current cell and the reject argument, and asks no question.
    if (all) {
        for (int i = 1; i <= m_work.ile(); ++i)
            m_work.Punkt(i).odrzuc_odczyt.fill(false);
        m_grid->cells().repaintAll();
        return;
    }
    const QModelIndex current = m_grid->currentIndex();
    const std::optional<int> k = readingAt(current);
    if (!k)
        return;
    const int row = current.row() + 1;
    // Only a rejection is confirmed; restoring a single reading happens at once.
    if (reject &&
        !m_context.prompt().askYesNo(QStringLiteral("Potwierdzenie"),
                                     QStringLiteral("Odrzucić ręcznie ") + QString::number(*k) +
                                         QStringLiteral(" odczyt dla ") + QString::number(row) +
                                         QStringLiteral(" serii")))
        return;
    // Rows typed since the last store may have no point yet. With 3 points, a mark in row 5 first
    // sets the size to 5, so that Punkt has something to return.
    if (row > m_work.ile())
        m_work.Setile(row);
    m_work.Punkt(row).odrzuc_odczyt.at(static_cast<std::size_t>(*k)) = reject;
    // The marks are not part of the cell text, so the count stands and repainting is enough.
    m_grid->cells().repaintAll();
}

QString TfrmDane::copyAllText() const {
    return EntryCopyAllText(m_columns, gridRows());
}

// Exports the text now in the cells, stored or not, and reports failure only through the Status;
// the messages are left to exportXlsx.
Status TfrmDane::saveXlsx(const QString& path) const {
    return SaveEntryXlsx(path, m_work.typ_danych, m_columns, gridRows(),
                         m_grid->horizontalHeader()->minimumHeight(), m_format.decimalSeparator);
}

void TfrmDane::exportXlsx() {
    Prompt& prompt = m_context.prompt();
    const std::optional<QString> path =
        prompt.chooseSaveFile(QStringLiteral("Zapisz do Excela"), QString(),
                              QStringLiteral("Pliki MS Excel xlsx|*.xlsx"), QStringLiteral("xlsx"));
    if (!path)
        return;
    const Status saved = saveXlsx(*path);
    if (!saved) {
        prompt.error(QStringLiteral("Błąd zapisu pliku"), saved.error());
        return;
    }
    // Opening is offered only once the file has been written.
    if (prompt.askYesNo(QStringLiteral("Potwierdzenie"), QStringLiteral("Otworzyć plik w Excelu?")))
        QDesktopServices::openUrl(QUrl::fromLocalFile(*path));
}

std::optional<QString> TfrmDane::pickDate(int row, int col) {
    const QString text = m_grid->cells().cell(row, col).trimmed();
    QDate preset = QDate::fromString(text, m_format.dateFormat);
    // An empty cell, or text that does not fit the date format, opens the calendar on today.
    if (!preset.isValid())
        preset = QDate::currentDate();
    // visualRect is in viewport coordinates, so the corner is mapped from the viewport for the
    // calendar to open just under the cell.
    const QRect cell = m_grid->visualRect(m_grid->cells().index(row, col));
    const std::optional<QDate> date =
        CalendarPopup::pick(this, m_grid->viewport()->mapToGlobal(cell.bottomLeft()), preset);
    if (!date)
        return std::nullopt;
    // Written in the format it is parsed with above, so the next call starts from this date.
    return date->toString(m_format.dateFormat);
}

} // namespace lomira
