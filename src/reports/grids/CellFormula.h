#pragma once

#include "reports/grids/CellValidation.h"

#include <QString>
#include <functional>
#include <optional>

namespace lomira {

// The number in a cell named as a spreadsheet names it ("B3": column B, row 3
// of the whole grid); nothing when there is no such cell or it holds no number.
using CellReference = std::function<std::optional<double>(int row, int col)>;

// What a number cell holds once the expression typed in it is computed: the
// value in the settings' decimal form; nothing when the cell type takes no
// formulas, the calculator is off or the text is no valid expression (an
// undefined result such as a division by zero included).
std::optional<QString> EvaluateCellFormula(const QString& text, TDataType type,
                                           const CellCheckSettings& settings,
                                           const CellReference& cells = {});

} // namespace lomira
