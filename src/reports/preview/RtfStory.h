#pragma once

#include <QImage>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <array>
#include <variant>
#include <vector>

class QTextDocument;

namespace lomira {

// What the RTF reader collects before it builds a document: paragraphs of runs
// and table rows, in table units (1/96 inch).

struct RtfRun {
    QString text;
    QTextCharFormat format;
    QImage image; // a picture instead of text when not null
    QSizeF imageSize;
};

struct RtfParagraph {
    QTextBlockFormat format;
    QTextCharFormat markFormat; // of the paragraph mark: the height of an empty paragraph
    std::vector<RtfRun> runs;
};

struct RtfCell {
    std::vector<RtfParagraph> paragraphs;
    double width = 0;
    std::array<double, 4> borders{}; // left, top, right, bottom; 0 is no line
    // Continues the cell above it or left of it, which spans both.
    bool mergedWithAbove = false;
    bool mergedWithLeft = false;
};

struct RtfRow {
    std::vector<RtfCell> cells;
    double left = 0;
    double gap = 0; // space on either side of a cell's text
};

using RtfBlock = std::variant<RtfParagraph, RtfRow>;

// One text flow of the file: the body, the header or the footer.
struct RtfStory {
    std::vector<RtfBlock> blocks;
};

// Replaces the document's content with the story; consecutive rows with the
// same number of cells make one table.
void BuildStoryDocument(const RtfStory& story, QTextDocument& document);

} // namespace lomira
