#pragma once

#include "app/cli/CliCommand.h"

#include <memory>
#include <vector>

namespace lomira::cli {

// Picks the subcommand by its first argument and runs it; "--help" after a
// subcommand shows its usage, no subcommand or "--help" alone the list.
class CliDispatcher {
public:
    void add(std::unique_ptr<CliCommand> command);
    int run(const QStringList& args, CliContext& context);

private:
    QString usage() const;
    CliCommand* find(const QString& name) const;

    std::vector<std::unique_ptr<CliCommand>> m_commands;
};

// Every subcommand of lomira-cli; each later one adds its line here.
void RegisterCommands(CliDispatcher& dispatcher);

} // namespace lomira::cli
