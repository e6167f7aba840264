#pragma once

#include "app/cli/CliCommand.h"

namespace lomira::cli {

// `grupa --baza PLIK_BAZY (--id N... [--start SREDNIA,SD,N] | --grupa G) [--p 95|99]
// [--json]`: the normative values of a group of stored cards, each card admitted to the
// pooled SD by F and to the common mean by t in turn.
class GrupaCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("grupa"); }
    QString summary() const override;
    QString help() const override;
    int run(const QStringList& args, CliContext& context) override;
};

} // namespace lomira::cli
