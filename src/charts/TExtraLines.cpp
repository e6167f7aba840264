/*
 * Formats the values of extra lines, keeps the lines with their texts, and builds default ones
 * from the chart's font names.
 */
#include "charts/TExtraLines.h"

#include "charts/AxisLabels.h"

namespace lomira {

QString TExtraLine::ValueStr(QChar decimalSeparator) const {
    // A negative koma selects the general format; otherwise it is the number of decimals, so 2.5
    // with koma 2 and a comma gives "2,50".
    if (Labels.koma < 0)
        return FormatChartGeneral(value, decimalSeparator);
    QString text = QString::number(value, 'f', Labels.koma);
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

TExtraLines::TExtraLines(ChartFontNames fonts)
    : m_fonts(std::move(fonts)) {}

TExtraLine TExtraLines::DefaultLine() const {
    TExtraLine line;
    line.font.name = m_fonts.serif;
    line.Labels.font.name = m_fonts.sansSerif;
    return line;
}

int TExtraLines::Add(const QString& text, const TExtraLine& el) {
    m_lines.push_back(Entry{text, el});
    return Count() - 1;
}

// Only value, direction and visibility survive; everything else in the line returns to the
// defaults, while the entry's text is not touched.
void TExtraLines::RestoreDefaults() {
    for (Entry& entry : m_lines) {
        TExtraLine line = DefaultLine();
        line.value = entry.line.value;
        line.direction = entry.line.direction;
        line.visible = entry.line.visible;
        entry.line = line;
    }
}

} // namespace lomira
