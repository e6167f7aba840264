#pragma once

#include "base/Result.h"
#include "model/TLomiraV.h"

namespace lomira {

// The normative-SD warning of the data entry window.
QString NormativeSdWarning();

// What must hold before an entered study is stored: accepted normative values
// need a positive SD, and a blank-sample card computed from absorbances needs
// a slope b other than 0.
Status CheckEnteredStudy(const TLomiraV& study);

} // namespace lomira
