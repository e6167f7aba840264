/*
 * Feeds the study list from a database query that stays open and is read page by page as the view
 * or a search needs more rows. refresh starts a new query, fetchMore appends its rows to m_rows,
 * and m_more tells whether the query may still have some. Searches run over the loaded rows and
 * fetch further pages on the way, so they can enlarge the model. The open study is marked by
 * colour and lamp, and the delegate keeps that mark visible under a selection.
 */
#include "app/ui/StudyListModel.h"

#include "db/DatabaseError.h"
#include "db/TDataM.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QSqlRecord>

namespace lomira {

namespace {

// The 10 by 10 circle starts at 1,1 in a 12 by 12 picture, which leaves a transparent pixel on
// each side for the smoothed outline.
QIcon led(const QColor& colour) {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(160));
    painter.setBrush(colour);
    painter.drawEllipse(1, 1, 10, 10);
    return QIcon(pixmap);
}

const QColor kOpenStudyColour(255, 255, 130);

} // namespace

// The lamps are drawn once here and not at each repaint. They use pixmaps, so the application
// object must already exist.
StudyListModel::StudyListModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_greenLed(led(QColor(0, 200, 0)))
    , m_orangeLed(led(QColor(255, 140, 0))) {}

void StudyListModel::close() {
    // The reset brackets the change of rows, so views drop their old indexes. The open study's id
    // is left alone, so its mark returns after a refresh.
    beginResetModel();
    m_query = QSqlQuery();
    m_more = false;
    m_rows.clear();
    endResetModel();
}

Status StudyListModel::refresh(TDataM& dataModule, const StudyListFilter& filter) {
    // The old rows go first, so a failed query leaves an empty list and not an outdated one.
    close();
    try {
        m_query = dataModule.select(BuildStudyListQuery(filter));
    } catch (const DatabaseError& error) {
        return Status::failure(error.message());
    }
    // Must be set before the call below, which returns at once while m_more is false.
    m_more = true;
    fetchMore({});
    return success();
}

void StudyListModel::setOpenStudy(int id, std::function<bool(int)> foreign) {
    m_openId = id;
    m_foreign = std::move(foreign);
    // All rows are announced, because both the formerly open row and the new one change their
    // look. An empty model has no valid index to announce.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, cCount - 1));
}

bool StudyListModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_more;
}

void StudyListModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || !m_more)
        return;
    std::vector<StudyListRow> page;
    // The column positions are looked up once for the page, not by name for each value.
    const QSqlRecord record = m_query.record();
    const int id = record.indexOf(QStringLiteral("ID"));
    const int data = record.indexOf(QStringLiteral("DATA"));
    const int substancja = record.indexOf(QStringLiteral("SUBSTANCJA"));
    const int symbol = record.indexOf(QStringLiteral("SYMBOL"));
    const int nazwisko = record.indexOf(QStringLiteral("NAZWISKO"));
    const int idOsoby = record.indexOf(QStringLiteral("ID_OSOBY"));
    while (static_cast<int>(page.size()) < kPageRows) {
        if (!m_query.next()) {
            m_more = false;
            break;
        }
        page.push_back(
            {m_query.value(id).toInt(), m_query.value(data).toDate(),
             m_query.value(substancja).toString().trimmed(), m_query.value(symbol).toString(),
             m_query.value(nazwisko).toString().trimmed(), m_query.value(idOsoby).toInt()});
    }
    // Frees the result set as soon as the last row has been read.
    if (!m_more)
        m_query.finish();
    // When the last row exactly filled a page, the end is noticed only by the next call, which
    // then has no rows. With pages of 100 and 200 rows that is the third call. An empty range must
    // not be announced to the views.
    if (page.empty())
        return;
    const int first = rowCount();
    // The last row number is inclusive: 40 rows shown and 25 fetched announce rows 40 to 64.
    beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
    m_rows.insert(m_rows.end(), page.begin(), page.end());
    endInsertRows();
}

// Looks through the loaded rows and fetches another page when they run out. The result is -1 only
// after the query has no more rows.
int StudyListModel::rowOfId(int id) {
    for (int row = 0;; ++row) {
        if (row == rowCount()) {
            if (!m_more)
                return -1;
            fetchMore({});
            // The fetch may have brought nothing, and then there is no row to look at.
            if (row == rowCount())
                return -1;
        }
        if (m_rows[static_cast<std::size_t>(row)].id == id)
            return row;
    }
}

int StudyListModel::firstRow(int start, const std::function<bool(const StudyListRow&)>& matches) {
    // A negative start counts as 0, so a search can begin from "no current row".
    for (int row = std::max(start, 0);; ++row) {
        if (row >= rowCount()) {
            if (!m_more)
                return -1;
            fetchMore({});
            if (row >= rowCount())
                return -1;
        }
        if (matches(m_rows[static_cast<std::size_t>(row)]))
            return row;
    }
}

int StudyListModel::find(const QString& text, int start) {
    return firstRow(start, [this, &text](const StudyListRow& r) {
        // The date is compared in its displayed form, so "2024-03" finds the studies of March
        // 2024.
        return r.substancja.contains(text, Qt::CaseInsensitive) ||
               r.symbol.contains(text, Qt::CaseInsensitive) ||
               dateText(r.data).contains(text, Qt::CaseInsensitive);
    });
}

int StudyListModel::locate(const StudyLocate& what, int start) {
    const Qt::CaseSensitivity cs = what.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return firstRow(start, [this, &what, cs](const StudyListRow& r) {
        // Compares what the user sees in the column. In the id column "12" as a start therefore
        // finds 12 as well as 120.
        const QString value = displayText(r, what.column);
        switch (what.match) {
        case StudyLocate::mWhole:
            return value.compare(what.text, cs) == 0;
        case StudyLocate::mStart:
            return value.startsWith(what.text, cs);
        // Leaves the switch for the contains test below.
        case StudyLocate::mAnyPart:
            break;
        }
        return value.contains(what.text, cs);
    });
}

// The pointer leads into m_rows and becomes invalid when a fetch enlarges the list or a refresh
// clears it, so it must not be kept.
const StudyListRow* StudyListModel::rowAt(int row) const {
    if (row < 0 || row >= rowCount())
        return nullptr;
    return &m_rows[static_cast<std::size_t>(row)];
}

int StudyListModel::rowCount(const QModelIndex& parent) const {
    // A table's rows have no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int StudyListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cCount;
}

QString StudyListModel::dateText(const QDate& date) const {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString StudyListModel::displayText(const StudyListRow& row, int column) const {
    switch (column) {
    case cData:
        return dateText(row.data);
    case cSubstancja:
        return row.substancja;
    case cSymbol:
        return row.symbol;
    case cAnalityk:
        return row.nazwisko;
    case cId:
        return QString::number(row.id);
    default:
        return QString();
    }
}

QVariant StudyListModel::data(const QModelIndex& index, int role) const {
    const StudyListRow* row = rowAt(index.row());
    if (!row)
        return {};
    // Id 0 stands for no open study, so no row is marked then.
    const bool open = m_openId != 0 && row->id == m_openId;
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == cId)
            return row->id;
        return index.column() < cCount ? QVariant(displayText(*row, index.column())) : QVariant();
    case Qt::BackgroundRole:
        if (open)
            return kOpenStudyColour;
        // Rows count from 0, so the second, fourth and so on are tinted. Alpha 40 of 255 leaves
        // only a faint shade of the highlight colour.
        if (index.row() % 2 == 1) {
            QColor tint = QApplication::palette().color(QPalette::Highlight);
            tint.setAlpha(40);
            return tint;
        }
        return QColor(Qt::white);
    case Qt::DecorationRole:
        // The lamp is orange when the predicate calls the row's owner foreign, and green
        // otherwise, also when no predicate was given.
        if (open && index.column() == cData)
            return m_foreign && m_foreign(row->idOsoby) ? m_orangeLed : m_greenLed;
        return {};
    case kOpenStudyRole:
        return open;
    default:
        return {};
    }
}

QString StudyListModel::columnField(int column) {
    // Indexed by column number, so the names must stay in the order of the column constants, one
    // for each.
    static const char* const fields[] = {"DATA", "SUBSTANCJA", "SYMBOL", "NAZWISKO", "ID"};
    return column >= 0 && column < cCount ? QString::fromLatin1(fields[column]) : QString();
}

QString StudyListModel::columnTitle(int column) {
    switch (column) {
    case cData:
        return QStringLiteral("Data");
    case cSubstancja:
        return QStringLiteral("Substancja");
    case cSymbol:
        return QStringLiteral("Symbol");
    case cAnalityk:
        return QStringLiteral("Analityk");
    // The id column has no title of its own and ends here with an empty one.
    default:
        return QString();
    }
}

QVariant StudyListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return columnTitle(section);
}

void StudyListDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Runs after the base class has filled in the state. Without the selected flag the row is not
    // painted in the selection colour, so the open study's own background shows.
    if (index.data(StudyListModel::kOpenStudyRole).toBool())
        option->state &= ~QStyle::State_Selected;
}

} // namespace lomira
