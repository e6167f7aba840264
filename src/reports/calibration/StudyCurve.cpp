/*
 * Joins a study to the calculation code, which asks for a fitter function, a set of facts or
 * single band rows.
 */
#include "reports/calibration/StudyCurve.h"

#include "model/TLomiraV.h"
#include "reports/calibration/CalibrationReportSettings.h"
#include "stats/StudentT.h"

namespace lomira {

CurveFitter StudyFitter(TLomiraV& study) {
    // The study is held by reference, so it must outlive the fitter, and each call refits that
    // same study.
    return [&study](TWariantWzoru w) { return study.Obliczenie_krzywej(w); };
}

CurveFacts StudyCurveFacts(const TLomiraV& study, const CalibrationReportSettings& settings) {
    CurveFacts facts;
    facts.log = study.ZaleznoscLog;
    facts.mnoznikCI = study.MnoznikCI();
    facts.levels = study.IlePoziomowKrzywej();
    facts.xDecimals = study.Koma3cyfX();
    facts.mnoznikDL = settings.mnoznikDL;
    facts.mnoznikQL = settings.mnoznikQL;
    return facts;
}

std::vector<BandRow> StudyConfidenceBand(TLomiraV& study, BandInput mode,
                                         const std::vector<double>& inputs, int m,
                                         Tprawd_testu level) {
    // One t serves all rows. It depends on nF of the study, so the curve must be fitted before
    // this call.
    const double t = TKrytT(level, study.nF());
    std::vector<BandRow> rows;
    for (double input : inputs)
        rows.push_back(ConfidenceBandRow(study, study.ZaleznoscLog, mode, input, m, t));
    return rows;
}

} // namespace lomira
