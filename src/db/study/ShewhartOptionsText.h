#pragma once

#include "model/StudyRecords.h"

#include <QString>

namespace lomira {

// The mean-chart options a study keeps as its own, in the INI-style text the
// study row stores (section "Shewhart"). Keys missing from the text keep the
// values of `defaults`.
QString ShewhartOptionsToText(const TopcjeWykrShew& options);
TopcjeWykrShew ShewhartOptionsFromText(const QString& text, const TopcjeWykrShew& defaults);

} // namespace lomira
