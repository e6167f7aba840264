#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lomira {

class Prompt;

// The picture types the chart window's "Eksportuj wykres" offers, in the order
// of its save dialog's filter.
QString ChartExportFilter();
QStringList ChartExportExtensions();

// The file to write for a name chosen in the save dialog: a name without an
// extension gets the one of the filter entry chosen (index from 0); a name
// whose extension is not one of the picture types is refused with a message
// and nothing comes back.
std::optional<QString> ChartExportFileName(const QString& chosen, int filterIndex, Prompt& prompt);

} // namespace lomira
