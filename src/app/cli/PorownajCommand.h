#pragma once

#include "app/cli/CliCommand.h"

namespace lomira::cli {

// "porownaj PLIK1 PLIK2 [--wzor N] [--p 95|99] [--json]": the F test of the residual
// variances of two calibration curves and, when they agree, their averaged coefficients.
class PorownajCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("porownaj"); }
    QString summary() const override;
    QString help() const override;
    int run(const QStringList& args, CliContext& context) override;
};

} // namespace lomira::cli
