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

// Runs `command` with `args` as lomira-cli would, with `input` as standard input and the
// program's default test probabilities and decimal comma.
inline CommandOutcome RunCommand(const QString& command, QStringList args,
                                 const QString& input = QString()) {
    QString inText = input;
    QString outText;
    QString errText;
    QTextStream in(&inText);
    QTextStream out(&outText);
    QTextStream err(&errText);
    cli::CliContext context{in, out, err, TestProbabilities{}, QLatin1Char(',')};
    cli::CliDispatcher dispatcher;
    cli::RegisterCommands(dispatcher);
    args.prepend(command);
    const int code = dispatcher.run(args, context);
    out.flush();
    err.flush();
    return {code, outText, errText};
}

} // namespace lomira::test
