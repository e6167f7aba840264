/*
 * Turns the text of a points file into a study's calibration points. Reading and parsing must both
 * succeed before the study is changed, so a failure leaves it as it was. The study's method id is
 * the one CommandLineMethod answers to, and that lookup tells whether X is logged.
 */
#include "app/cli/CurvePointsFile.h"

#include "app/cli/InputText.h"
#include "calc/CalibrationLevels.h"
#include "model/TLomiraV.h"

#include <algorithm>

namespace lomira::cli {

namespace {

void FillStudy(TLomiraV& study, const std::vector<CalibrationLevel>& levels) {
    // The first level's reading count is set for the whole study, or 1 when there are no levels.
    const int readings = levels.empty() ? 1 : static_cast<int>(levels.front().odczyty.size());
    study.Setile_powt(readings);
    study.Setile(static_cast<int>(levels.size()));
    for (int i = 1; i <= study.ile(); ++i) {
        const CalibrationLevel& level = levels.at(static_cast<std::size_t>(i - 1));
        T1Pomiar& p = study.Punkt(i);
        p.wart_x = level.x;
        // Readings are stored from index 1, so the copy skips element 0.
        std::copy(level.odczyty.begin(), level.odczyty.end(), p.odczyty.begin() + 1);
        // As data entry keeps it: Y of a level is the mean of its readings.
        p.wart_y = p.SredniaOdczytow(readings);
    }
}

} // namespace

std::optional<MethodNames> CommandLineMethod::Metodyka(int id) const {
    if (id != kId) {
        return std::nullopt;
    }
    MethodNames method;
    method.log = m_log;
    return method;
}

Status ReadCurvePoints(TLomiraV& study, const QString& path, CliContext& context) {
    const Result<QString> text = ReadInputText(path, context.in);
    if (!text) {
        return Status::failure(text.error());
    }
    const auto levels = ParseCalibrationLevels(*text);
    if (!levels) {
        return Status::failure(levels.error());
    }
    study.id_metody = CommandLineMethod::kId;
    FillStudy(study, *levels);
    return success();
}

} // namespace lomira::cli
