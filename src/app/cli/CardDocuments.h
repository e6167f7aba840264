#pragma once

#include "app/cli/CliCommand.h"

namespace lomira::cli {

// The documents of a control card that `raport` saves: "karta" (the report of the card's
// type), "cusum" (the CUSUM table) and "sygnaly" (the warning signals).
bool IsCardDocument(const QString& name);

// `raport karta|cusum|sygnaly` with the options of `karta` and --rtf|--html|--pdf WYJSCIE;
// args begin with the document's name.
int RunCardDocument(const QStringList& args, CliContext& context);

// The lines of the usage text of `raport` that name them.
QString CardDocumentsHelp();

} // namespace lomira::cli
