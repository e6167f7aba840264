#pragma once

#include <QByteArray>
#include <QString>

namespace lomira {

// Text of the user as RTF: ASCII as it is but "\", "{" and "}" escaped, letters
// of code page 1250 as "\'XX", anything else as "\uN?".
QByteArray RtfEscapedText(const QString& text);

// A report text with its markup as RTF (see reports/text/Markup.h, the report
// dialect): superscript runs as "{\super ...}", subscript runs as "{\sub ...}",
// symbol-font runs as the Greek letters they show.
QByteArray GetRTFText(const QString& text);

} // namespace lomira
