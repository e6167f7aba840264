#pragma once

#include "base/Result.h"

#include <QString>
#include <cstdint>

// The spreadsheet writer's own types, so that a caller needs its header only where it
// writes a workbook.
struct lxw_workbook;
struct lxw_worksheet;

namespace lomira {

// What one cell of a spreadsheet holds at most.
inline constexpr int kMaxSheetCellCharacters = 32767;

// A workbook written under a temporary name beside its target and moved over the target only
// once the whole file is out, so that an export that fails leaves a file already there as it
// was. A workbook dropped before `finish()` is given up and its temporary file removed.
class SheetWorkbook {
public:
    explicit SheetWorkbook(const QString& target);
    ~SheetWorkbook();
    SheetWorkbook(const SheetWorkbook&) = delete;
    SheetWorkbook& operator=(const SheetWorkbook&) = delete;

    // Null when the writer could not start a workbook.
    lxw_workbook* book() const { return m_book; }

    // Writes the workbook out and puts it in the target's place; the reason when it could not.
    Status finish();

private:
    void discard();

    QString m_target;
    QString m_temporary;
    lxw_workbook* m_book = nullptr;
};

// Writes `text` into a cell; false when the cell cannot hold it, the sheet then being without
// it. A workbook that lacks a cell would pass for the whole data, so the caller gives it up.
bool WriteSheetText(lxw_worksheet* sheet, std::uint32_t row, std::uint16_t column,
                    const QString& text);

// Why the export was given up: the value that `where` names ("pola X w wierszu 2") is longer
// than a cell holds.
QString ValueTooLongForASheetCell(const QString& where);

} // namespace lomira
