#pragma once

#include <QString>
#include <vector>

namespace lomira {

// Formatting codes inside chart texts.
//
// A code is "&" followed by one code character; the run it opens ends at the
// next "&". Runs do not nest and the text inside a run is taken literally up to
// the closing "&":
//   "&^" ... "&"   superscript (drawn smaller and raised)
//   "&*" ... "&"   subscript (drawn smaller and lowered)
//   "&g" ... "&"   letters of the symbol font (Greek and mathematical signs)
//   "&@" ... "&"   the same as "&g"
// Plain text between runs is drawn at the current font, in order of position.
// A code without a closing "&" is dropped and the text after it is plain.
// Any other "&" (also "&&") is not a code on charts and is simply removed.
//
// This unit knows nothing about painting, so any renderer of the same codes
// (charts, grid cells, rich text) can share it.

enum class MarkupRunKind { Plain, Superscript, Subscript, Symbol };

struct MarkupRun {
    MarkupRunKind kind = MarkupRunKind::Plain;
    QString text;

    bool operator==(const MarkupRun&) const = default;
};

// The runs of a marked-up text in order; empty runs are left out.
std::vector<MarkupRun> ParseChartMarkup(const QString& text);

// The code-free text used to measure widths for alignment: the texts of all
// runs joined, i.e. the codes, their closing "&" and every other "&" removed.
// (Deleting the two-character codes blindly would also eat a plain "g" that
// follows a closing "&", as in "&gm&g/l".)
QString ChartMarkupPlainText(const QString& text);

// Letters written for the symbol font ("a" for alpha, "m" for mu, "S" for
// capital sigma, Latin-1 codes for signs such as 0xB1 "±") turned into the
// Unicode characters they show, so that any font with Greek letters draws them.
// Characters without a symbol-font meaning are kept.
QString SymbolFontToUnicode(const QString& text);

} // namespace lomira
