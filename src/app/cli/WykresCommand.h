#pragma once

#include "app/cli/CliCommand.h"

namespace lomira::cli {

// `wykres --rodzaj krzywa|reszty|karta|cusum|rozstep|odzysk [...] (PLIK | --baza PLIK_BAZY
// --id N) WYJSCIE.png|.svg|.pdf`: draws a chart of a study as the program shows it, with
// the user's chart settings, and saves it as a picture.
class WykresCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("wykres"); }
    QString summary() const override;
    QString help() const override;
    int run(const QStringList& args, CliContext& context) override;
};

} // namespace lomira::cli
