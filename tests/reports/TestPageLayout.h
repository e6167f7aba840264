#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

// The page the report tests lay out on: A4 portrait with the program's default margins.
inline const QPageLayout kTestA4{QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                 QMarginsF(13, 15, 10, 10), QPageLayout::Millimeter};
