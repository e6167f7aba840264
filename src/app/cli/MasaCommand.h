#pragma once

#include "app/cli/CliCommand.h"

namespace lomira::cli {

// "masa": the molar mass of a chemical formula, as the molar-mass calculator
// computes it, optionally with its report.
class MasaCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("masa"); }
    QString summary() const override;
    QString help() const override;
    int run(const QStringList& args, CliContext& context) override;
};

} // namespace lomira::cli
