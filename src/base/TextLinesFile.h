#pragma once

#include "base/Result.h"

#include <QString>
#include <QStringList>

namespace lomira {

// Saves `lines` as a text file, one per line, whole or not at all: a file already there
// survives a failed write. The failure names the file and says in Polish why.
Status SaveTextLines(const QString& path, const QStringList& lines);

} // namespace lomira
