/*
 * Fills lines word by word, measuring each candidate in the report font. Add continues the last
 * line, so successive calls form one running text until the lines are cleared.
 */
#include "reports/script/TformProp.h"

#include "reports/script/ReportMetrics.h"

#include <utility>

namespace lomira {

namespace {

constexpr int kMaxLineLength = 255;
const QChar kHardBlank(0x02D9);

} // namespace

TformProp::TformProp(int Awidth, ReportFont Afont)
    : m_width(Awidth)
    , m_font(std::move(Afont)) {}

void TformProp::Clear() {
    m_lines.clear();
}

void TformProp::SetWidth(int width) {
    m_width = width;
    Clear();
}

void TformProp::SetFont(const ReportFont& font) {
    m_font = font;
    Clear();
}

void TformProp::SetParam(int width, const ReportFont& font) {
    m_width = width;
    m_font = font;
    Clear();
}

void TformProp::Add(const QString& s) {
    const QStringList words = s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        return;
    }
    if (m_lines.isEmpty()) {
        m_lines << QString();
    }
    for (const QString& word : words) {
        QString& line = m_lines.last();
        if (line.isEmpty()) {
            // A word opening a line is taken whatever its width, so an overlong one stays whole.
            // Otherwise, at width 100, a line of 60 and a word of 39 fit with 1 for the blank; a
            // word of 40 wraps.
            line = word;
        } else if (ReportTextWidth(m_font, line) + ReportTextWidth(m_font, word) + 1 > m_width) {
            m_lines << word;
        } else {
            line += QLatin1Char(' ') + word;
        }
    }
}

void TformProp::AddStrings(const QStringList& list) {
    for (const QString& s : list) {
        Add(s + QLatin1Char(' '));
    }
}

QString TformProp::GetLine(int nr) const {
    if (nr < 1 || nr > count()) {
        return {};
    }
    QString line = m_lines.at(nr - 1).left(kMaxLineLength);
    // Hard blanks become ordinary ones only here, after wrapping.
    return line.replace(kHardBlank, QLatin1Char(' '));
}

} // namespace lomira
