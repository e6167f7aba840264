#pragma once

#include "app/cli/CliDispatcher.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace lomira::test {

// What a lomira-cli subcommand gave back when run in-process.
struct CommandOutcome {
    int code = 0;
    QString out;
    QString err;
    QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
};

// Runs lomira-cli with `args` (the subcommand first) in-process, with `input` as standard
// input, the decimal comma and the test probabilities given (the program's default ones
// unless told).
inline CommandOutcome RunCli(const QStringList& args, const QString& input = QString(),
                             const TestProbabilities& probabilities = {}) {
    QString inText = input;
    QString outText;
    QString errText;
    QTextStream in(&inText);
    QTextStream out(&outText);
    QTextStream err(&errText);
    cli::CliContext context{in, out, err, probabilities, QLatin1Char(',')};
    cli::CliDispatcher dispatcher;
    cli::RegisterCommands(dispatcher);
    const int code = dispatcher.run(args, context);
    out.flush();
    err.flush();
    return {code, outText, errText};
}

// Runs `command` with `args` as lomira-cli would.
inline CommandOutcome RunCommand(const QString& command, QStringList args,
                                 const QString& input = QString()) {
    args.prepend(command);
    return RunCli(args, input);
}

} // namespace lomira::test
