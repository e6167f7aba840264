#pragma once

#include "app/cli/CliCommand.h"

namespace lomira::cli {

// `raport dane|korelacja|liniowosc|pasmo ... (PLIK | --baza PLIK_BAZY --id N)
// (--rtf|--html|--pdf WYJSCIE | --json)`: the documents of a calibration curve
// without a window, saved as a file or as their numbers in JSON. A curve that
// cannot be computed ends with the document's own message and exit code 2.
class RaportCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("raport"); }
    QString summary() const override;
    QString help() const override;
    int run(const QStringList& args, CliContext& context) override;
};

} // namespace lomira::cli
