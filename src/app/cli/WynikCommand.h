#pragma once

#include "app/cli/CliCommand.h"

namespace lomira::cli {

// `wynik [--wzor N] [--log] [--tryb 0|1] [--p 95|99] [--tylko-kalibracja]
// (PLIK | --baza PLIK_BAZY --id N) --probka "y1 y2 ..." [--probka ...] [--json]`: the
// concentration of each sample given by its readings, read from the curve of a points file
// or of a stored study, with the standard and expanded uncertainty of the straight lines.
class WynikCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("wynik"); }
    QString summary() const override;
    QString help() const override;
    int run(const QStringList& args, CliContext& context) override;
};

} // namespace lomira::cli
