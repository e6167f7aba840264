/*
 * Fills a command dispatcher with one object of each command class included here, from KrytCommand
 * to ArchiwumCommand, and keeps no state of its own.
 */
#include "app/cli/ArchiwumCommand.h"
#include "app/cli/CliDispatcher.h"
#include "app/cli/EksportCommand.h"
#include "app/cli/GrupaCommand.h"
#include "app/cli/HasloCommand.h"
#include "app/cli/ImportCommand.h"
#include "app/cli/KartaCommand.h"
#include "app/cli/KrytCommand.h"
#include "app/cli/KrzywaCommand.h"
#include "app/cli/MasaCommand.h"
#include "app/cli/OdrzutyCommand.h"
#include "app/cli/PorownajCommand.h"
#include "app/cli/RaportCommand.h"
#include "app/cli/WykresCommand.h"
#include "app/cli/WynikCommand.h"
#include "app/cli/WyrazenieCommand.h"

namespace lomira::cli {

// Each object is made here and passed on as a temporary unique_ptr, so this function keeps no
// pointer to a command afterwards. A new command needs its header above and a line here; without
// that line the dispatcher does not get it from this function.
void RegisterCommands(CliDispatcher& dispatcher) {
    dispatcher.add(std::make_unique<KrytCommand>());
    dispatcher.add(std::make_unique<OdrzutyCommand>());
    dispatcher.add(std::make_unique<PorownajCommand>());
    dispatcher.add(std::make_unique<KrzywaCommand>());
    dispatcher.add(std::make_unique<WynikCommand>());
    dispatcher.add(std::make_unique<RaportCommand>());
    dispatcher.add(std::make_unique<KartaCommand>());
    dispatcher.add(std::make_unique<GrupaCommand>());
    dispatcher.add(std::make_unique<WykresCommand>());
    dispatcher.add(std::make_unique<EksportCommand>());
    dispatcher.add(std::make_unique<ImportCommand>());
    dispatcher.add(std::make_unique<HasloCommand>());
    dispatcher.add(std::make_unique<WyrazenieCommand>());
    dispatcher.add(std::make_unique<MasaCommand>());
    dispatcher.add(std::make_unique<ArchiwumCommand>());
}

} // namespace lomira::cli
