#pragma once

#include "app/cli/CliCommand.h"

namespace lomira::cli {

// "wyrazenie": the value of arithmetic expressions, each argument a line as in
// the expression window ("a=2" names a value for the later lines).
class WyrazenieCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("wyrazenie"); }
    QString summary() const override;
    QString help() const override;
    int run(const QStringList& args, CliContext& context) override;
};

} // namespace lomira::cli
