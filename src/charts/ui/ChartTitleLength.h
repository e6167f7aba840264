#pragma once

#include <QtGlobal>

class QPlainTextEdit;

namespace lomira {

// A line edit's own length limit, which limits nothing a title holds: an edit showing a title
// that is not stored takes it.
inline constexpr int kUnlimitedTitleLength = 32767;

// Keeps the stored length of the chart title in `edit` (StoredChartTitleLength) within `limit`,
// like a line edit's length limit: what does not fit is taken off the text just typed or
// pasted, before the cursor, or off the end when the text was put in whole.
void KeepChartTitleWithin(QPlainTextEdit& edit, qsizetype limit);

} // namespace lomira
