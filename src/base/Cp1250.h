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

// The bytes read as UTF-8; nullopt when they are no UTF-8 text.
std::optional<QString> fromUtf8Strictly(const QByteArray& bytes);
// A text file this program wrote (UTF-8) or one the previous edition wrote,
// in the code page.
QString fromUtf8OrCp1250(const QByteArray& bytes);

} // namespace lomira
