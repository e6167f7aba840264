#pragma once

#include "app/cli/CliArguments.h"
#include "app/cli/CliCommand.h"
#include "app/cli/CurvePointsFile.h"
#include "app/cli/StoredCurve.h"
#include "base/Result.h"

#include <memory>

namespace lomira::cli {

// The calibration curve of a command: from a points file under the command-line method
// (--log fits against log10 X), or study --id of the database file --baza.
class CurveSource {
public:
    // `files` are the positional arguments that may name the points file: one without
    // --baza, none with it.
    Result<TLomiraV*> open(const CliArguments& parsed, const QStringList& files,
                           StudyEnvironment& env, CliContext& context);

private:
    std::unique_ptr<StoredCurve> m_stored;
    std::unique_ptr<CommandLineMethod> m_method;
    std::unique_ptr<TLomiraV> m_file;
};

} // namespace lomira::cli
