/*
 * Keeps the styles of a chart's series in a list and derives the default ones from a series'
 * position. Add and RestoreDefaults both go through DefaultSerie, so a new series and a restored
 * one share shape and outline colour.
 */
#include "charts/TSeries.h"

#include <array>

namespace lomira {

namespace {

constexpr std::array<TMarkShape, 9> kShapes{znKolo,    znKwadrat, znKolo, znKwadrat, znKolo,
                                            znTrojkat, znKwadrat, znKolo, znTrojkat};
// blue, red, olive, maroon, green, yellow, black, blue, red
constexpr std::array<TColor, 9> kColors{0xFF0000, 0x0000FF, 0x008080, 0x000080, 0x008000,
                                        0x00FFFF, 0x000000, 0xFF0000, 0x0000FF};

// Marks restored by the user are drawn larger than those of a new series.
constexpr double kRestoredMarkWidth = 14;

} // namespace

TSeries::TSeries(QString labelFontName)
    : m_labelFontName(std::move(labelFontName)) {}

Tserie TSeries::DefaultSerie(int c) const {
    Tserie serie;
    // The modulus must match the length of both tables. Series 10 takes entry 1, a red square; a
    // negative c takes entry 0, but its line stays hidden.
    const auto position = static_cast<std::size_t>(c < 0 ? 0 : c % 9);
    serie.Marks.shape = kShapes[position];
    serie.Marks.Line = TLineProp{kColors[position], 1, psSolid};
    serie.Marks.labels = TLabels{false, TFontInfo{m_labelFontName, 6, 0, clBlack}, 10, -1};
    serie.Linevisible = c == 0;
    return serie;
}

int TSeries::Add(const QString& seriestitle) {
    Tserie serie = DefaultSerie(count());
    serie.caption = seriestitle;
    return Addcl(serie);
}

int TSeries::Addcl(const Tserie& aserie) {
    m_series.push_back(aserie);
    return count() - 1;
}

void TSeries::RestoreDefaults() {
    for (int i = 0; i < count(); ++i) {
        // Only the marks are replaced, visibility included; the caption and the series line stay.
        TMarks marks = DefaultSerie(i).Marks;
        marks.width = kRestoredMarkWidth;
        if (FOnGetDefMark)
            FOnGetDefMark(i, marks);
        Marks(i) = marks;
    }
}

} // namespace lomira
