/*
 * Prints the message and flushes it, so a caller can return the result directly.
 */
#include "app/cli/CliCommand.h"

namespace lomira::cli {

int badInput(CliContext& context, const QString& message) {
    context.err << message << Qt::endl;
    return kExitBadInput;
}

} // namespace lomira::cli
