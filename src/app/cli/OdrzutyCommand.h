#pragma once

#include "app/cli/CliCommand.h"

namespace lomira::cli {

// "odrzuty --test dixon|grubbs [--p 95|99] PLIK": the outlier tests on the
// numbers of a file or of standard input ("-").
class OdrzutyCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("odrzuty"); }
    QString summary() const override;
    QString help() const override;
    int run(const QStringList& args, CliContext& context) override;
};

} // namespace lomira::cli
