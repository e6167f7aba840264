#pragma once

namespace lomira::formula_symbols {

// The Symbol-font letters the card reports' formulas draw.
inline constexpr char16_t kSigma = u'S';
inline constexpr char16_t kRoot = 0xD6;

} // namespace lomira::formula_symbols
