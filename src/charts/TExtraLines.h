#pragma once

#include "charts/ChartFontNames.h"
#include "charts/TRAxis.h"

#include <QChar>
#include <QString>
#include <vector>

namespace lomira {

enum TDirection { dHorizontal, dVertical };
enum TLabelPosition { lpTop, lpBottom };

// A horizontal line at y = value or a vertical one at x = value across the
// plot: control limits, centre lines, reference values. Its title is kept
// by TExtraLines.
struct TExtraLine {
    double value = 0;
    // Alignment of the title along the line.
    TAlignment align = taCenter;
    TLineProp Line;
    bool visible = true;
    // Kept in the settings file; the title is placed by its label position.
    double TitleDist = 1;
    bool TitleVisible = true;
    TFontInfo font{QStringLiteral("Times New Roman"), 10, 0, clBlack};
    TDirection direction = dHorizontal;
    TLabelPosition labelpos = lpTop;
    // The value written at the end of the line.
    TLabels Labels{false, TFontInfo{QStringLiteral("Arial"), 7, 0, clBlack}, 10, 4};

    // value with Labels.koma decimals, or in the general format when negative.
    QString ValueStr(QChar decimalSeparator) const;
};

class TExtraLines {
public:
    explicit TExtraLines(ChartFontNames fonts = {});

    // A line in the default style (fonts of the chart).
    TExtraLine DefaultLine() const;

    // Returns the index of the new line.
    int Add(const QString& text, const TExtraLine& el);
    // idx must lie in 0 … Count() − 1.
    TExtraLine& ELine(int idx) { return m_lines.at(static_cast<std::size_t>(idx)).line; }
    const TExtraLine& ELine(int idx) const {
        return m_lines.at(static_cast<std::size_t>(idx)).line;
    }
    QString Text(int idx) const { return m_lines.at(static_cast<std::size_t>(idx)).text; }
    void SetText(int idx, const QString& s) { m_lines.at(static_cast<std::size_t>(idx)).text = s; }
    void SetValue(int idx, double avalue) { ELine(idx).value = avalue; }
    int Count() const { return static_cast<int>(m_lines.size()); }
    bool valid(int idx) const { return idx >= 0 && idx < Count(); }
    void Clear() { m_lines.clear(); }

    // Every line's appearance back to the default; value, direction, title
    // text and visibility stay.
    void RestoreDefaults();

private:
    struct Entry {
        QString text;
        TExtraLine line;
    };
    ChartFontNames m_fonts;
    std::vector<Entry> m_lines;
};

} // namespace lomira
