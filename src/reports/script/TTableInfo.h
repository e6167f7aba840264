#pragma once

#include "reports/script/TFormattedText.h"

#include <array>

namespace lomira {

inline constexpr int kMaxTableColumns = 32;
inline constexpr int kMaxTableRows = 2000;

// A table of a report. Positions and widths are in table units: screen pixels
// at 96 dots per inch, 15 twips each.
class TTableInfo {
public:
    virtual ~TTableInfo() = default;

    int col = 0;
    int row = 0;
    int left = 0;                                 // indent
    int gaph = 0;                                 // half the gap between cells
    std::array<int, kMaxTableColumns> colWidth{}; // columns 1..32 at 0..31
    int scaleHeight = 0;
    bool fixedheight = false;
    int defaultheight = 0;

    // Cell (c, r), both counted from 1. This table has no cells: an empty text
    // without a font on white.
    virtual TFormattedText GetCellProc(int c, int r) const;
};

class TPierwTabela : public TTableInfo {
public:
    short classnr = 0;

    // The sum of the widths of columns 1..col.
    int Szerokosc_tabeli() const;
};

} // namespace lomira
