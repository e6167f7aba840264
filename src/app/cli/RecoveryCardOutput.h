#pragma once

#include "model/TLomiraV.h"

#include <QJsonObject>
#include <QString>

namespace lomira::cli {

// The recovery card of `karta --typ odzysk`, computed before: the mean recovery and its SDs,
// the limits, every point's mean recovery (none for a point without an added amount or
// without a valid reading) and the recovery line when the added amounts differ.
QJsonObject RecoveryCardJson(const TLomiraV& study);
QString RecoveryCardText(const TLomiraV& study, QChar separator);

} // namespace lomira::cli
