#pragma once

#include "app/cli/CliCommand.h"

namespace lomira::cli {

// `karta --typ shewhart|slepa|zakres|powtorzone|cusum [...] PLIK [--json]`: computes a
// control card from a values file and prints its centre line, limits, CUSUM sums and the
// warning signals with the points that fire them.
class KartaCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("karta"); }
    QString summary() const override;
    QString help() const override;
    int run(const QStringList& args, CliContext& context) override;
};

} // namespace lomira::cli
