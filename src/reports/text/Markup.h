#pragma once

#include <QString>
#include <vector>

namespace lomira {

// Formatting codes inside ordinary strings, parsed once for every renderer.
//
// A code is "&" followed by one code character; the run it opens ends at the
// next "&". Runs do not nest and the text inside a run is taken literally up to
// the closing "&":
//   "&^" ... "&"   superscript
//   "&*" ... "&"   subscript
//   "&g" ... "&"   letters of the symbol font (Greek and mathematical signs)
//   "&@" ... "&"   the same as "&g" where the renderer knows it
// Runs come out in the order of their position; empty runs are left out; a
// code without a closing "&" is dropped and the text after it is plain.
//
// The renderers read the same strings a little differently, hence the dialect.

enum class MarkupRunKind { Plain, Superscript, Subscript, Symbol };

struct MarkupRun {
    MarkupRunKind kind = MarkupRunKind::Plain;
    QString text;

    bool operator==(const MarkupRun&) const = default;
};

enum class MarkupDialect {
    // Chart texts: all four codes; every other "&" (also "&&") is removed.
    Chart,
    // Grid cells and the direct rich-text writer: "&@" is not a code (its "&"
    // is removed, the "@" stays), and the characters "˙" and "•" are not shown.
    GridCell,
    // Report texts written into RTF and the report document: converted only when
    // the first "&" opens a known code, otherwise the text stands as it is, codes
    // included; "&&" is one "&" inside and outside runs; the run of an unknown
    // code is left out.
    Report,
};

std::vector<MarkupRun> ParseMarkup(const QString& text, MarkupDialect dialect);

// The texts of all runs joined: what is measured for widths and wrapping.
QString MarkupPlainText(const QString& text, MarkupDialect dialect);

// True when the text holds a code that the dialect renders as a run.
bool HasMarkupCodes(const QString& text, MarkupDialect dialect);

// The plain form shown by controls that do not render markup: the codes "&^",
// "&*" and "&@" and their closing "&" removed with the run texts kept; "&g" and
// any other "&" stay as they are.
QString StripMarkup(const QString& text);

// Letters written for the symbol font ("a" for alpha, "m" for mu, "S" for
// capital sigma, Latin-1 codes for signs such as 0xB1 "±") turned into the
// Unicode characters they show, so that any font with Greek letters draws them.
// Characters without a symbol-font meaning are kept.
QString SymbolFontToUnicode(const QString& text);

} // namespace lomira
