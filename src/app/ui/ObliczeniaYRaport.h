#pragma once

#include <QDate>
#include <QStringList>

namespace lomira {

class ReportScript;
class TLomiraV;

// The printout of the "Oblicz Y" list made on `dzien`: heading, the curve's period and the
// names of X and Y, then every list line wrapped to the printable width.
void RaportObliczenY(ReportScript& script, const TLomiraV& krzywa, const QStringList& linie,
                     const QDate& dzien);

} // namespace lomira
