#pragma once

#include "base/Result.h"
#include "stats/TestProbabilities.h"

#include <QString>

namespace lomira {

// One F table: a 255 x 255 binary resource with the entry of (nu1, nu2) at
// (nu2 - 1) * 255 + (nu1 - 1), nu1 the numerator degrees of freedom.
class FTable {
public:
    enum class Encoding {
        Hundredths, // 2-byte signed little-endian integers holding F x 100
        Single,     // 4-byte little-endian IEEE single-precision values
    };
    FTable(QString resourcePath, Encoding encoding);

    // The critical value; -1 when nu1 or nu2 is outside 1..255. A table that
    // cannot be read fails with "Test F nie będzie przeprowadzany", which the
    // caller shows under "Błąd odczytu F" and abandons its report.
    Result<double> value(int nu1, int nu2) const;

private:
    QString m_path;
    Encoding m_encoding;
};

// The upper 0,95 and 0,99 quantiles of the F distribution.
Result<double> FKryt95(int nu1, int nu2);
Result<double> FKryt99(int nu1, int nu2);
// F at the chosen level: FKryt(probabilities.f, nu1, nu2).
Result<double> FKryt(Tprawd_testu level, int nu1, int nu2);

// F at the chosen level for any degrees of freedom from 1 on: the table's value within its
// 255 x 255, beyond it the quantile in the table's own precision. Cards and comparisons with
// more values than the table covers still get a real critical value instead of -1, which
// would fail every test. Degrees of freedom below 1 give -1.
Result<double> FKrytAnyDegrees(Tprawd_testu level, int nu1, int nu2);

// "&*(nu1,nu2; 0,95)&": the subscript that names an F critical value in reports.
QString FKrytLabel(Tprawd_testu level, int nu1, int nu2);

} // namespace lomira
