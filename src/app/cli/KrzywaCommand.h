#pragma once

#include "app/cli/CliCommand.h"

namespace lomira::cli {

// `krzywa --wzor N [--log] [--tryb 0|1] [--p 95|99] [--x Y [--m M]] [--json] PLIK`: fits the
// formula N to the calibration levels of PLIK ("-" reads standard input) and reports the fit
// as the calculation report states it, or as JSON with 17 significant digits.
class KrzywaCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("krzywa"); }
    QString summary() const override;
    QString help() const override;
    int run(const QStringList& args, CliContext& context) override;
};

} // namespace lomira::cli
