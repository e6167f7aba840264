#pragma once

#include "app/cli/CliCommand.h"

namespace lomira::cli {

// `eksport --baza PLIK_BAZY (--id N[,N...] | --typ T | --wszystkie) WYJSCIE.xml`: writes
// studies of a database file as exchange files, one study a file.
class EksportCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("eksport"); }
    QString summary() const override;
    QString help() const override;
    int run(const QStringList& args, CliContext& context) override;
};

} // namespace lomira::cli
