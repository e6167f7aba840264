#pragma once

#include <QString>
#include <cstdint>

// The spreadsheet writer's own types, so that a caller needs its header only where it
// writes a workbook.
struct lxw_workbook;
struct lxw_worksheet;

namespace lomira {

// What one cell of a spreadsheet holds at most.
inline constexpr int kMaxSheetCellCharacters = 32767;

// Writes `text` into a cell; false when the cell cannot hold it, the sheet then being without
// it. A workbook that lacks a cell would pass for the whole data, so the caller gives it up.
bool WriteSheetText(lxw_worksheet* sheet, std::uint32_t row, std::uint16_t column,
                    const QString& text);

// Closes the workbook and removes its file, so that no half sheet is left behind.
void GiveUpWorkbook(lxw_workbook* book, const QString& path);

// Why the export was given up: the value that `where` names ("pola X w wierszu 2") is longer
// than a cell holds.
QString ValueTooLongForASheetCell(const QString& where);

} // namespace lomira
