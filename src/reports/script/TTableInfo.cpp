/*
 * Supplies the blank default cell and sums the widths of columns in use.
 */
#include "reports/script/TTableInfo.h"

#include <numeric>

namespace lomira {

TFormattedText TTableInfo::GetCellProc(int, int) const {
    return {};
}

int TPierwTabela::Szerokosc_tabeli() const {
    return std::accumulate(colWidth.begin(), colWidth.begin() + col, 0);
}

} // namespace lomira
