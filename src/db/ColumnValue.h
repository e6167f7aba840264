#pragma once

#include <QString>
#include <QVariant>

namespace lomira {

// Column values as the program reads and writes them: NULL reads as 0, false or
// empty text; a T_BOOL column holds "T" or "N" and only "T" reads as true.

// Text of a VARCHAR, CHAR or text-blob column. Qt's Firebird driver hands text
// blobs back as the raw bytes of the connection's character set (UTF-8) rather
// than as text, so they are decoded here.
QString textValue(const QVariant& value);
bool flagValue(const QVariant& value);
double numberValue(const QVariant& value);
int integerValue(const QVariant& value);
QString flagText(bool flag);

} // namespace lomira
