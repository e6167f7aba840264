/*
 * Turns the program's filter text into Qt's form by walking it as pairs of description and
 * patterns; a last part without a partner is dropped.
 */
#include "base/FileFilter.h"

#include <QStringList>

namespace lomira {

QString toQtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList qtFilters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // In Qt "*.*" matches only names with a dot, so "*" is needed for all files.
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        qtFilters << parts.at(i).trimmed() + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
    }
    return qtFilters.join(QStringLiteral(";;"));
}

} // namespace lomira
