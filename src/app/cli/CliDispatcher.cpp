/*
 * Turns the first argument into a choice between usage text, an error and a registered command.
 * Requested help goes to out with code 0, while a missing or unknown command puts the same list on
 * err with code 2.
 */
#include "app/cli/CliDispatcher.h"

#include "base/CommandLine.h"

namespace lomira::cli {

namespace {

bool isHelp(const QString& arg) {
    return IsHelpRequest(arg) || arg == QLatin1String("pomoc");
}

} // namespace

void CliDispatcher::add(std::unique_ptr<CliCommand> command) {
    m_commands.push_back(std::move(command));
}

// Compares names exactly, case included. With two commands of one name, the one added first is
// found.
CliCommand* CliDispatcher::find(const QString& name) const {
    for (const auto& command : m_commands) {
        if (command->name() == name)
            return command.get();
    }
    return nullptr;
}

QString CliDispatcher::usage() const {
    QString text = QStringLiteral("Użycie: lomira-cli <polecenie> [argumenty]\n\nPolecenia:\n");
    // Names are padded to 10 characters but not cut: "grupa" gets five spaces, and a longer name
    // shifts its summary right.
    for (const auto& command : m_commands)
        text +=
            QStringLiteral("  %1  %2\n").arg(command->name().leftJustified(10), command->summary());
    text += QStringLiteral("\n\"lomira-cli <polecenie> --help\" opisuje polecenie.\n"
                           "Kod wyjścia: 0 gdy się udało, 2 przy błędnych danych wejściowych.\n");
    return text;
}

int CliDispatcher::run(const QStringList& args, CliContext& context) {
    if (args.isEmpty()) {
        context.err << usage();
        return kExitBadInput;
    }
    if (isHelp(args.first())) {
        context.out << usage();
        return kExitOk;
    }
    // Checked before the lookup, so a mistyped option is reported as an option and not as an
    // unknown command.
    if (LooksLikeOption(args.first()))
        return badInput(context,
                        QStringLiteral("Nieznana opcja: %1\n\n").arg(args.first()) + usage());
    CliCommand* command = find(args.first());
    if (!command)
        return badInput(context,
                        QStringLiteral("Nieznane polecenie: %1\n\n").arg(args.first()) + usage());
    const QStringList rest = args.mid(1);
    // Help is shown here when it is the sole argument; next to others the word goes on to the
    // command.
    if (rest.size() == 1 && isHelp(rest.first())) {
        context.out << command->help();
        return kExitOk;
    }
    return command->run(rest, context);
}

} // namespace lomira::cli
