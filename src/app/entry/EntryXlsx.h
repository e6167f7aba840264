#pragma once

#include "base/Result.h"
#include "app/entry/EntryTable.h"

namespace lomira {

// "Zapisz do Excela": a new workbook whose first sheet holds the header row and
// the grid's rows up to the last filled one, at the grid's own rows and columns.
// Headers and the row-number column are text; the numeric columns of the type
// are numbers (0 for an empty or unreadable cell), the rest text; sample numbers
// and analysts are always text. Column widths and the header row's height
// (`headerHeight`) are the grid's, in pixels; the header row wraps its text. A text longer
// than a cell holds fails the export, naming its row and column, and leaves no file.
Status SaveEntryXlsx(const QString& path, Ttyp_danych typ, const std::vector<EntryColumn>& columns,
                     const EntryRows& rows, int headerHeight, QChar decimalSeparator);

} // namespace lomira
