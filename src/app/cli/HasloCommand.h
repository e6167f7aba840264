#pragma once

#include "app/cli/CliCommand.h"

namespace lomira::cli {

// "haslo": turns a password read from standard input into the hash the
// database-location file takes for the built-in accounts.
class HasloCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("haslo"); }
    QString summary() const override;
    QString help() const override;
    int run(const QStringList& args, CliContext& context) override;
};

} // namespace lomira::cli
