#pragma once

#include "reports/script/ReportFont.h"
#include "reports/text/Markup.h"

#include <QTextCharFormat>

class QTextCursor;

namespace lomira {

// The character format of a report font.
QTextCharFormat ReportCharFormat(const ReportFont& font);

// Inserts a marked-up text at the cursor: plain runs in the given format,
// superscript and subscript runs with that vertical alignment, symbol-font runs
// as the Greek letters and signs they show.
void InsertMarkupText(QTextCursor& cursor, const QString& text, MarkupDialect dialect,
                      const QTextCharFormat& format);

} // namespace lomira
