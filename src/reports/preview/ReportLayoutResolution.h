#pragma once

class QTextDocument;

namespace lomira {

// Report documents are laid out in table units (1/96 inch) whatever the screen
// or printer, so a page breaks at the same line in the preview, on paper and in
// a PDF file. Painting scales from these units to the device.
inline constexpr double kLayoutUnitsPerInch = 96.0;

// RTF measures in twips, 1440 an inch.
inline constexpr double kTwipsPerUnit = 1440.0 / kLayoutUnitsPerInch;

// Lays the document out at 96 dots per inch, without a frame margin. The
// measuring device lives as long as the document.
void UseReportLayoutResolution(QTextDocument& document);

} // namespace lomira
