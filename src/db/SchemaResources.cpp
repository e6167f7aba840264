/*
 * Loads an embedded SQL definition as UTF-8 text and ends the program if it cannot be opened.
 */
#include "db/SchemaResources.h"

#include <QFile>

namespace lomira {

QString resourceText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Missing compiled-in resource %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

} // namespace lomira
