#pragma once

#include "reports/templates/OpenWithAssociatedApplication.h"

#include <QByteArray>
#include <QString>

namespace lomira {

class Prompt;

// Writes the program's own copy of a template to `path`. With `compareSizes`
// an existing file of the same size is left alone (false) and one of another
// size replaced; without it an existing file is overwritten. A failure to
// write is told; false then.
bool SaveResourceToFile(const QByteArray& resource, const QString& path, bool compareSizes,
                        Prompt& prompt);

// "Edytuj wzorzec raportu użytkownika": the user's "r" card template in the
// writable data folder, made from the program's copy when missing, opened
// in the desktop's word processor.
bool EditRCardTemplate(const QString& dataFolder, Prompt& prompt,
                       const UrlOpener& opener = DesktopUrlOpener());

} // namespace lomira
