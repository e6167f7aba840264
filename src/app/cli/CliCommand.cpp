#include "app/cli/CliCommand.h"

namespace lomira::cli {

int badInput(CliContext& context, const QString& message) {
    // The lower layers break their messages with a lone carriage return, as message boxes
    // take it; on a terminal it would overwrite the line it ends.
    context.err << QString(message)
                       .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                       .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                << Qt::endl;
    return kExitBadInput;
}

} // namespace lomira::cli
