#pragma once

#include <QByteArray>
#include <QString>

namespace lomira {

// The bytes a text value takes in an exchange file: the few characters XML or the old
// code page cannot carry become numeric references or look-alikes, Polish letters become
// their UTF-8 bytes, anything else its Windows-1250 byte ("?" when it has none).
QByteArray Koduj_XML(const QString& text);
// The inverse for the bytes of a value as the XML reader delivers them (the predefined
// entities already decoded): the Polish letters' UTF-8 pairs, the rest byte by byte in
// Windows-1250, then the numeric references the encoder writes.
QString Dekoduj_XML(const QByteArray& bytes);

// A real as the exchange files write it: at most 15 significant digits, "." as the
// decimal separator, plain when 1e-5 <= |v| < 1e15, otherwise as 1.5E-7.
QByteArray FormatXmlReal(double value);

} // namespace lomira
