#pragma once

#include "app/cli/CliCommand.h"

namespace lomira::cli {

// `import --baza PLIK_BAZY [--osoba ID] PLIK.xml`: stores the study of an exchange file as
// a new study of a database file, under the substance and method of the same names.
class ImportCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("import"); }
    QString summary() const override;
    QString help() const override;
    int run(const QStringList& args, CliContext& context) override;
};

} // namespace lomira::cli
