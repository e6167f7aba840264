#include "app/cli/CliDispatcher.h"
#include "app/cli/KrytCommand.h"
#include "app/cli/OdrzutyCommand.h"

namespace lomira::cli {

void RegisterCommands(CliDispatcher& dispatcher) {
    dispatcher.add(std::make_unique<KrytCommand>());
    dispatcher.add(std::make_unique<OdrzutyCommand>());
}

} // namespace lomira::cli
