#pragma once

#include "base/Result.h"
#include "stats/TestProbabilities.h"

#include <QString>

namespace lomira {

class Prompt;

// One F table: a 255 x 255 binary resource with the entry of (nu1, nu2) at
// (nu2 - 1) * 255 + (nu1 - 1), nu1 the numerator degrees of freedom.
class FTable {
public:
    enum class Encoding {
        Hundredths, // 2-byte signed little-endian integers holding F x 100
        Single,     // 4-byte little-endian IEEE single-precision values
    };
    FTable(QString resourcePath, Encoding encoding);

    // The critical value; -1 when nu1 or nu2 is outside 1..255. When the table
    // cannot be read the user is told ("Błąd odczytu F") and the failure goes
    // back to the caller, which abandons its report.
    Result<double> value(int nu1, int nu2, Prompt& prompt) const;

private:
    QString m_path;
    Encoding m_encoding;
};

// The upper 0,95 and 0,99 quantiles of the F distribution.
Result<double> FKryt95(int nu1, int nu2, Prompt& prompt);
Result<double> FKryt99(int nu1, int nu2, Prompt& prompt);
// F at the chosen level: FKryt(probabilities.f, nu1, nu2, prompt).
Result<double> FKryt(Tprawd_testu level, int nu1, int nu2, Prompt& prompt);

// "&*(nu1,nu2; 0,95)&": the subscript that names an F critical value in reports.
QString FKrytLabel(Tprawd_testu level, int nu1, int nu2);

} // namespace lomira
