#pragma once

#include "reports/script/ReportFont.h"

#include <array>
#include <memory>

namespace lomira {

// Frame sides of a table cell, as bits of TBorders; brPage produces no output.
enum Tborder { brPage, brLeft, brTop, brRight, brBottom };
using TBorders = unsigned;

constexpr TBorders BorderBit(Tborder side) {
    return 1U << static_cast<unsigned>(side);
}
inline constexpr TBorders kAllFrameSides =
    BorderBit(brLeft) | BorderBit(brTop) | BorderBit(brRight) | BorderBit(brBottom);

// Indices of TFormattedText::borderWidths.
enum BorderWidthIndex { bwLeft, bwTop, bwRight, bwBottom };

// A text with its font, alignment and (for table cells) frame: the unit that
// report runs and table cells share. The font is shared, so a table cell shows
// the state its font has when the report is written, and lives as long as
// anything refers to it.
struct TFormattedText {
    TAlignment align = taLeftJustify;
    std::shared_ptr<const ReportFont> font;
    TBorders borders = 0;
    std::array<int, 4> borderWidths{1, 1, 1, 1}; // table units, see BorderWidthIndex
    QString text;
    TColor color = clWhite; // background

    bool hasSide(Tborder side) const { return (borders & BorderBit(side)) != 0; }
};

} // namespace lomira
