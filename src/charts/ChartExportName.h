#pragma once

#include "base/Result.h"

#include <QString>
#include <QStringList>

namespace lomira {

// The picture types the chart window's "Eksportuj wykres" offers, in the order
// of its save dialog's filter.
QString ChartExportFilter();
QStringList ChartExportExtensions();

// The file to write for a name chosen in the save dialog: a name without an
// extension gets the one of the filter entry chosen (index from 0); a name
// whose extension is not one of the picture types is refused, the failure
// saying why (shown under kWrongExtensionCaption).
Result<QString> ChartExportFileName(const QString& chosen, int filterIndex);
inline const QString kWrongExtensionCaption = QStringLiteral("Niewłaściwe rozszerzenie pliku");

} // namespace lomira
