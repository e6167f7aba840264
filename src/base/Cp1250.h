#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace lomira {

// Windows code page 1250 (Central European): the code page of the database
// text, the RTF files, the XML exchange files and old study files.
// nullopt when the text holds a character the code page cannot hold.
std::optional<QByteArray> toCp1250(const QString& text);
QString fromCp1250(const QByteArray& bytes);
bool fitsCp1250(const QString& text);

} // namespace lomira
