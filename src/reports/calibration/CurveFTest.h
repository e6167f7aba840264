#pragma once

#include "base/Result.h"
#include "stats/TestProbabilities.h"

#include <functional>

namespace lomira {

class Prompt;
class ReportScript;
class ReportViewer;
class TLomiraV;
class TLomiraVD;
struct CalibrationReportSettings;

// The F test of the residual variances of two calibration curves: may their coefficients be
// averaged?
struct CurveFComparison {
    double s1 = 0;          // the variance of curve I
    double s2 = 0;          // the variance of curve II
    int nu1 = 0;            // degrees of freedom of the larger variance
    int nu2 = 0;            // of the smaller one
    bool s2Wieksza = false; // F is s2/s1
    double f = 0;
    double fKryt = 0; // -1 when the degrees of freedom are outside the table
    bool moznaUsredniac = false;
    double a = 0; // the averaged coefficients, when they may be averaged
    double b = 0;
};

// Fits each curve with its own default formula and compares the variances at the level
// given. Fails when a fit fails (its reason), when the smaller variance is not above zero
// ("dzielenie przez zero", shown under "Nie można obliczyć F") or when the F table cannot
// be read.
Result<CurveFComparison> PorownajKrzywe(TLomiraV& krzywaI, TLomiraV& krzywaII, Tprawd_testu level);

// The F test of the open curve and its comparison study k, appended to the script; false,
// after telling the user why, when no report was made.
bool TestFKrzywych(ReportScript& script, TLomiraVD& open, int k, bool zNaglowkiem,
                   const CalibrationReportSettings& settings, Prompt& prompt);

// The F test of the open study with its comparison study k: the test of two curves for a
// curve, `testKart` for a card. With `pokaz` the script is cleared first and the report shown
// at the end; otherwise an empty line ends the section of a longer report.
using CardFTest = std::function<bool(ReportScript&, TLomiraVD&, int k)>;
void TestFDwochBadan(ReportScript& script, ReportViewer& viewer, TLomiraVD& open, int k,
                     bool pokaz, const CalibrationReportSettings& settings, Prompt& prompt,
                     const CardFTest& testKart);

} // namespace lomira
