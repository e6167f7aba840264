#pragma once

#include <QByteArray>
#include <QPageLayout>

class QTextDocument;

namespace lomira {

// Header and footer that go into a saved report, with the pages they are on.
struct RtfHeaderFooter {
    const QTextDocument* header = nullptr;
    int headerPlacement = 0;
    const QTextDocument* footer = nullptr;
    int footerPlacement = 0;
    int firstPageNumber = 1;
};

// Writes a document as RTF in code page 1250: fonts, sizes, styles, colours,
// super- and subscript, alignment and indents, tables with frames and widths,
// pictures as PNG, and fields as real RTF fields (PAGE, NUMPAGES, DATE, TIME,
// MERGEFIELD) so that a word processor keeps them live. The page is the
// paper, orientation and margins of the layout. Header and footer become the
// header and footer of the section, on the pages that RTF can name: all, odd,
// even, first, all but the first; the other placements go on every page.
QByteArray WriteRtfDocument(const QTextDocument& body, const QPageLayout& page,
                            const RtfHeaderFooter& decoration = {});

} // namespace lomira
