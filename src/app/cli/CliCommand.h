#pragma once

#include "stats/TestProbabilities.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace lomira::cli {

// Exit codes of every subcommand.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitBadInput = 2;

// What a subcommand reads and writes, and the settings it works with: the
// program's own code runs with the same settings the desktop program would.
struct CliContext {
    QTextStream& in;
    QTextStream& out;
    QTextStream& err;
    TestProbabilities probabilities;
    QChar decimalSeparator = QLatin1Char(',');
};

// One subcommand of lomira-cli ("kryt", "odrzuty", ...). A new subcommand is a
// class in its own file, added to RegisterCommands.
class CliCommand {
public:
    virtual ~CliCommand() = default;
    // The word that selects the subcommand.
    virtual QString name() const = 0;
    // One line for the list of subcommands.
    virtual QString summary() const = 0;
    // The full Polish usage text, shown for "--help".
    virtual QString help() const = 0;
    // args holds the arguments after the subcommand's name.
    virtual int run(const QStringList& args, CliContext& context) = 0;
};

// Writes a Polish message to stderr and gives the bad-input exit code.
int badInput(CliContext& context, const QString& message);

} // namespace lomira::cli
