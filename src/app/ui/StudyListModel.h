#pragma once

#include "app/core/StudyListQuery.h"
#include "base/Result.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QIcon>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <functional>
#include <vector>

namespace lomira {

class TDataM;

// One row of the study list as the view V_BADANIA gives it.
struct StudyListRow {
    int id = 0;
    QDate data;
    QString substancja;
    QString symbol;
    QString nazwisko; // first name and last name
    int idOsoby = 0;
};

// What "Wyszukiwanie zaawansowane" looks for: a text in one column, matched
// as the whole value, its beginning or any part of it.
struct StudyLocate {
    enum Match { mWhole, mStart, mAnyPart };
    int column = 0;
    QString text;
    Match match = mAnyPart;
    bool caseSensitive = false;
};

// The study list over V_BADANIA. It reads rows only as the view scrolls to
// them (pages of kPageRows from one open cursor), never the whole view.
class StudyListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kPageRows = 256;
    // True for the cells of the open study's row.
    static constexpr int kOpenStudyRole = Qt::UserRole + 1;
    enum Column { cData, cSubstancja, cSymbol, cAnalityk, cId, cCount };

    explicit StudyListModel(QObject* parent = nullptr);

    // Closes the cursor and runs the query again; the error text when it failed
    // (the list is then empty).
    Status refresh(TDataM& dataModule, const StudyListFilter& filter);
    // Closes the cursor: writers end the shared transaction that holds it.
    void close();

    // The open study's row is painted and marked; `foreign` tells whether its
    // mark is the orange one.
    void setOpenStudy(int id, std::function<bool(int owner)> foreign);

    // The row of a study, reading further pages until it is found; -1 when the
    // list does not hold it.
    int rowOfId(int id);
    // The first row from `start` on whose substance, symbol or date contains the text.
    int find(const QString& text, int start);
    // The first row from `start` on whose column matches as `what` asks; -1 when none does.
    int locate(const StudyLocate& what, int start);
    const StudyListRow* rowAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    static QString columnField(int column);
    // The column's title; the id column has none.
    static QString columnTitle(int column);

private:
    QString dateText(const QDate& date) const;
    // The text a column shows for a row.
    QString displayText(const StudyListRow& row, int column) const;
    // The first row from `start` on that `matches`, reading further pages as needed.
    int firstRow(int start, const std::function<bool(const StudyListRow&)>& matches);

    QSqlQuery m_query;
    bool m_more = false;
    std::vector<StudyListRow> m_rows;
    int m_openId = 0;
    std::function<bool(int)> m_foreign;
    QIcon m_greenLed;
    QIcon m_orangeLed;
};

// Paints the open study's row in its own colour also while it is selected.
class StudyListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace lomira
