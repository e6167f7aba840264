/*
 * Turns degrees of freedom into a Student t critical value by indexing a table per level, with a
 * fixed value outside the tabulated range.
 */
#include "stats/StudentT.h"

#include "stats/CriticalTablesData.h"

namespace lomira {

namespace {

constexpr int kLastTabulatedDegrees = 255;

bool inTable(int nu) {
    return nu >= 1 && nu <= kLastTabulatedDegrees;
}

} // namespace

double TKryt95(int nu) {
    // nu = 1 reads element 0 and nu = 255 element 254; checking first keeps nu = 0 from becoming a
    // huge index.
    return inTable(nu) ? tables::kStudent95[static_cast<std::size_t>(nu - 1)] : 1.96;
}

double TKryt99(int nu) {
    return inTable(nu) ? tables::kStudent99[static_cast<std::size_t>(nu - 1)] : 2.58;
}

double TKrytT(Tprawd_testu level, int nu) {
    return level == Tprawd_testu::p99 ? TKryt99(nu) : TKryt95(nu);
}

QString TKrytLabel(Tprawd_testu level, int nu) {
    return QStringLiteral("&*(") + QString::number(nu) + ProbabilityLabelSuffix(level);
}

} // namespace lomira
