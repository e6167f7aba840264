#pragma once

#include <QString>
#include <ostream>

// GoogleTest would otherwise print a QString as the bytes of the object.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
