#pragma once

#include "app/cli/CliCommand.h"

namespace lomira::cli {

// "kryt t|f|dixon|grubbs ...": the critical values as the program looks them up.
class KrytCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("kryt"); }
    QString summary() const override;
    QString help() const override;
    int run(const QStringList& args, CliContext& context) override;
};

} // namespace lomira::cli
