#pragma once

#include <QString>
#include <QStringList>

namespace lomira {

class TLomiraV;

// Title lines of a chart: the study's lines with their tokens replaced, empty ones left out.
QStringList LinieTytulu(const TLomiraV& badanie, const QStringList& linie);

// A left-axis title is written vertically, where formatting codes are not rendered: its
// tokens are replaced and its codes removed.
QString TytulOsiPionowej(const TLomiraV& badanie, const QString& tytul);

// A values-table cell: about three significant digits in at most eight characters, in the
// exponent form when the plain one would be longer, so no digit that matters is cut off.
QString KomorkaTabeli(double wartosc, QChar separator);

} // namespace lomira
