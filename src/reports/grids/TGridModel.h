#pragma once

#include "reports/grids/CellValidation.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace lomira {

// The cells of one of the program's grids: texts by row and column, the column
// headers (a line break splits a header over two lines), the first columns
// that are fixed (row numbers, never edited) and what each cell may hold.
class TGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using DataTypeOf = std::function<TDataType(int row, int col)>;
    using ColourOf = std::function<std::optional<QColor>(int row, int col)>;
    using AlignmentOf = std::function<std::optional<Qt::Alignment>(int row, int col)>;
    using FontOf = std::function<std::optional<QFont>(int row, int col)>;
    // The text a cell shows in place of the one it holds (and is edited as).
    using DisplayedTextOf = std::function<std::optional<QString>(int row, int col)>;
    using ModifiableOf = std::function<bool(int row, int col)>;

    explicit TGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setSize(int rows, int cols);
    void setHeaders(const QStringList& headers);
    QString header(int col) const { return m_headers.value(col); }
    void setFixedColumns(int n) { m_fixedCols = n; }
    int fixedColumns() const { return m_fixedCols; }
    void setReadOnly(bool readOnly);
    bool readOnly() const { return m_readOnly; }
    bool CanModify(int row, int col) const;

    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    // Empties every cell outside the fixed columns.
    void ClearEd();
    void ClearRow(int row, bool all);
    void insertEmptyRow(int row);
    void removeRowAt(int row);
    // Writes 1, 2, ... into column 0.
    void numberRows();

    void setDataTypeOf(DataTypeOf f) { m_dataTypeOf = std::move(f); }
    TDataType dataType(int row, int col) const;
    void setBackgroundOf(ColourOf f) { m_backgroundOf = std::move(f); }
    // Where none is given, row numbers are centred and other cells left-aligned.
    void setAlignmentOf(AlignmentOf f) { m_alignmentOf = std::move(f); }
    void setFontOf(FontOf f) { m_fontOf = std::move(f); }
    void setDisplayedTextOf(DisplayedTextOf f) { m_displayedTextOf = std::move(f); }
    // Cells outside the fixed columns that the user may not change (computed results).
    void setModifiableOf(ModifiableOf f) { m_modifiableOf = std::move(f); }
    // Tells the views that colours that depend on other state have changed.
    void repaintAll();

Q_SIGNALS:
    void readOnlyChanged(bool readOnly);

private:
    bool inside(int row, int col) const;

    std::vector<QStringList> m_rows;
    QStringList m_headers;
    int m_cols = 0;
    int m_fixedCols = 0;
    bool m_readOnly = false;
    DataTypeOf m_dataTypeOf;
    ColourOf m_backgroundOf;
    AlignmentOf m_alignmentOf;
    FontOf m_fontOf;
    DisplayedTextOf m_displayedTextOf;
    ModifiableOf m_modifiableOf;
};

} // namespace lomira
