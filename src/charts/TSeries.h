#pragma once

#include "charts/TRAxis.h"

#include <QString>
#include <functional>
#include <vector>

namespace lomira {

enum TMarkShape { znKolo, znKwadrat, znTrojkat, znPlus, znX };

// How the points of a series are marked.
struct TMarks {
    bool visible = true;
    bool transparent = false;
    TColor backgcolor = clWhite;
    TLineProp Line;
    // Mark size in thousandths of the plot width.
    double width = 10;
    TMarkShape shape = znKolo;
    // The point's coordinates written above the mark.
    TLabels labels;
};

struct Tserie {
    QString caption;
    TMarks Marks;
    TLineProp seriesline{0x0000FF, 1, psSolid};
    bool Linevisible = false;
};

// The series of a chart: captions and mark and line styles, the points
// themselves stay with the chart that draws them.
class TSeries {
public:
    explicit TSeries(QString labelFontName = QStringLiteral("Arial"));

    // Returns the new series' index; styles by its position (DefaultSerie).
    int Add(const QString& seriestitle);
    int Addcl(const Tserie& aserie);
    // idx must lie in 0 … count() − 1.
    Tserie& Serie(int idx) { return m_series.at(static_cast<std::size_t>(idx)); }
    const Tserie& Serie(int idx) const { return m_series.at(static_cast<std::size_t>(idx)); }
    int count() const { return static_cast<int>(m_series.size()); }
    bool valid(int idx) const { return idx >= 0 && idx < count(); }
    QString Title(int idx) const { return Serie(idx).caption; }
    TMarks& Marks(int idx) { return Serie(idx).Marks; }
    const TMarks& Marks(int idx) const { return Serie(idx).Marks; }

    void SetMarksVisible(int idx, bool visible) { Marks(idx).visible = visible; }
    void SetMarksTransp(int idx, bool transparent) { Marks(idx).transparent = transparent; }
    void SetMarksLineProp(int idx, const TLineProp& line) { Marks(idx).Line = line; }
    void SetMarksBackColor(int idx, TColor color) { Marks(idx).backgcolor = color; }
    void SetMarksWidth(int idx, double width) { Marks(idx).width = width; }
    void SetSeriesLineProp(int idx, const TLineProp& line) { Serie(idx).seriesline = line; }
    void SetMarkShape(int idx, TMarkShape shape) { Marks(idx).shape = shape; }
    void Clear() { m_series.clear(); }

    // The default style of series number c (from 0): shape and outline colour
    // cycle through nine choices; the line is shown for series 0 only.
    Tserie DefaultSerie(int c) const;
    // Every series' marks back to their defaults (size 14), or as
    // FOnGetDefMark gives them when assigned.
    void RestoreDefaults();

    std::function<void(int index, TMarks& marks)> FOnGetDefMark;

private:
    QString m_labelFontName;
    std::vector<Tserie> m_series;
};

} // namespace lomira
