/*
 * Serves the curve deviation options from the context's start-up settings and stores a new choice
 * in two places, the user settings file and the settings in memory.
 */
#include "app/core/CurveDeviationChoice.h"

#include "app/core/AppContext.h"
#include "base/IniFile.h"
#include "base/Prompt.h"

namespace lomira {

CurveDeviationOptions CurrentCurveDeviationOptions(AppContext& context) {
    const StartupSettings& settings = context.startupSettings();
    return {settings.curveDeviationSource, settings.precisionOfCalibrationOnly};
}

bool StoreCurveDeviationOptions(AppContext& context, const CurveDeviationOptions& options) {
    IniFile settings(context.userSettingsFile());
    // The file goes first: if memory changed before a write that then failed, the two would
    // disagree.
    if (!WriteCurveDeviationOptions(settings, options.source, options.calibrationOnly)) {
        context.prompt().settingsNotWritten(context.userSettingsFile());
        return false;
    }
    context.changeSettings([&options](StartupSettings& s) {
        s.curveDeviationSource = options.source;
        s.precisionOfCalibrationOnly = options.calibrationOnly;
    });
    return true;
}

} // namespace lomira
