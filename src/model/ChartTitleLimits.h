#pragma once

#include <QString>

namespace lomira {

// What the study's columns hold of its chart texts: the title lines of either chart joined by
// CR LF in 120 characters, the main chart's axis titles in 120, the second chart's in 180.
// Whatever edits a title that goes back to the study takes no more, so that nothing typed is
// cut off unseen when the study is stored.
inline constexpr int kChartTitleLength = 120;
inline constexpr int kMainAxisTitleLength = 120;
inline constexpr int kSecondAxisTitleLength = 180;

// The length of a chart title once its line breaks are stored as CR LF.
inline qsizetype StoredChartTitleLength(const QString& text) {
    return text.size() + text.count(QLatin1Char('\n'));
}

} // namespace lomira
