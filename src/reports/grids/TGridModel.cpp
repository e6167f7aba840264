/*
 * Holds a grid's texts as rows of strings and serves them to Qt views. Reads go through data(),
 * which asks the optional callbacks first and falls back to the stored text or a default; edits
 * pass from setData() to setCell(), which announces the change. Changes of shape are wrapped in
 * Qt's begin and end calls so that views stay in step. Every row holds exactly m_cols strings, and
 * column accesses rely on that.
 */
#include "reports/grids/TGridModel.h"

#include <utility>

namespace lomira {

TGridModel::TGridModel(QObject* parent)
    : QAbstractTableModel(parent) {}

int TGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_cols;
}

bool TGridModel::inside(int row, int col) const {
    return row >= 0 && col >= 0 && row < rowCount() && col < m_cols;
}

QVariant TGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !inside(index.row(), index.column()))
        return {};
    const int row = index.row();
    const int col = index.column();
    // A display callback that returns nothing falls through to the stored text. The edit role
    // never sees the replacement, so an editor opens on what the cell really holds.
    if (role == Qt::DisplayRole && m_displayedTextOf) {
        if (const std::optional<QString> shown = m_displayedTextOf(row, col))
            return *shown;
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return cell(row, col);
    if (role == Qt::BackgroundRole && m_backgroundOf) {
        if (const std::optional<QColor> colour = m_backgroundOf(row, col))
            return *colour;
    }
    if (role == Qt::FontRole && m_fontOf) {
        if (const std::optional<QFont> font = m_fontOf(row, col))
            return *font;
    }
    if (role == Qt::TextAlignmentRole) {
        if (const std::optional<Qt::Alignment> a =
                m_alignmentOf ? m_alignmentOf(row, col) : std::nullopt)
            return static_cast<int>(*a);
        // Past the fixed columns nothing is returned, which leaves the alignment to the view.
        if (col < m_fixedCols)
            return static_cast<int>(Qt::AlignCenter);
    }
    return {};
}

// CanModify() is not consulted here; flags() is what keeps a view from opening an editor on a
// protected cell.
bool TGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !inside(index.row(), index.column()))
        return false;
    setCell(index.row(), index.column(), value.toString());
    return true;
}

QVariant TGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& index) const {
    // Row numbers take no cursor: Tab passes over them and typing never lands there.
    if (index.isValid() && index.column() < m_fixedCols)
        return Qt::ItemNeverHasChildren;
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && CanModify(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

// Listeners hear only of a real change; setting the same state again is silent.
void TGridModel::setReadOnly(bool readOnly) {
    if (std::exchange(m_readOnly, readOnly) != readOnly)
        Q_EMIT readOnlyChanged(readOnly);
}

// The callback is asked last, so it is given only existing cells outside the fixed columns.
bool TGridModel::CanModify(int row, int col) const {
    return !m_readOnly && inside(row, col) && col >= m_fixedCols &&
           (!m_modifiableOf || m_modifiableOf(row, col));
}

void TGridModel::setSize(int rows, int cols) {
    beginResetModel();
    m_cols = std::max(cols, 0);
    // Texts within the new size survive, added cells start empty, and negative sizes count as 0.
    m_rows.resize(static_cast<std::size_t>(std::max(rows, 0)));
    for (QStringList& row : m_rows)
        row.resize(m_cols);
    endResetModel();
}

void TGridModel::setHeaders(const QStringList& headers) {
    m_headers = headers;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, std::max(m_cols - 1, 0));
}

QString TGridModel::cell(int row, int col) const {
    if (!inside(row, col))
        return {};
    return m_rows[static_cast<std::size_t>(row)].at(col);
}

void TGridModel::setCell(int row, int col, const QString& text) {
    if (!inside(row, col))
        return;
    m_rows[static_cast<std::size_t>(row)][col] = text;
    const QModelIndex i = index(row, col);
    Q_EMIT dataChanged(i, i);
}

void TGridModel::ClearEd() {
    for (QStringList& row : m_rows)
        for (int c = m_fixedCols; c < m_cols; ++c)
            row[c].clear();
    repaintAll();
}

void TGridModel::ClearRow(int row, bool all) {
    // Column 0 stands in for the whole row, so a grid without columns also ends here.
    if (!inside(row, 0))
        return;
    for (int c = all ? 0 : m_fixedCols; c < m_cols; ++c)
        m_rows[static_cast<std::size_t>(row)][c].clear();
    Q_EMIT dataChanged(index(row, 0), index(row, m_cols - 1));
}

void TGridModel::insertEmptyRow(int row) {
    // A row equal to rowCount() appends; anything beyond is pulled back to it, and a negative one
    // becomes 0.
    row = std::clamp(row, 0, rowCount());
    beginInsertRows(QModelIndex(), row, row);
    QStringList empty;
    empty.resize(m_cols);
    m_rows.insert(m_rows.begin() + row, empty);
    endInsertRows();
}

void TGridModel::removeRowAt(int row) {
    if (!inside(row, 0))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

// Inserting and removing rows leave the old numbers standing, so this has to run again afterwards
// to keep column 0 in sequence.
void TGridModel::numberRows() {
    if (m_cols == 0)
        return;
    for (int r = 0; r < rowCount(); ++r)
        m_rows[static_cast<std::size_t>(r)][0] = QString::number(r + 1);
    repaintAll();
}

TDataType TGridModel::dataType(int row, int col) const {
    return m_dataTypeOf ? m_dataTypeOf(row, col) : dtFloat;
}

// An empty grid has no corner cells to name, so no signal is sent.
void TGridModel::repaintAll() {
    if (rowCount() > 0 && m_cols > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, m_cols - 1));
}

} // namespace lomira
