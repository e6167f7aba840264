#pragma once

#include "app/cli/CliCommand.h"

namespace lomira::cli {

// "archiwum": a backup of a database file, made through the engine while the
// desktop program may hold it open, and restored once to prove it.
class ArchiwumCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("archiwum"); }
    QString summary() const override;
    QString help() const override;
    int run(const QStringList& args, CliContext& context) override;
};

} // namespace lomira::cli
