#pragma once

#include "reports/script/ReportFont.h"

#include <QStringList>

namespace lomira {

// Wraps texts into lines no wider than a width (table units) in a report font, breaking only
// between words. A "˙" inside a word is a blank that never breaks the line.
class TformProp {
public:
    TformProp(int Awidth, ReportFont Afont);

    void Clear();
    // Each of these also clears the lines.
    void SetWidth(int width);
    void SetFont(const ReportFont& font);
    void SetParam(int width, const ReportFont& font);

    // Continues the last line with the words of the trimmed text; nothing for an empty text.
    void Add(const QString& s);
    void AddStrings(const QStringList& list);

    int count() const { return static_cast<int>(m_lines.size()); }
    int CountMin1() const { return std::max(count(), 1); }
    // Line nr (from 1) of at most 255 characters; "" outside 1..count.
    QString GetLine(int nr) const;

private:
    int m_width;
    ReportFont m_font;
    QStringList m_lines;
};

} // namespace lomira
