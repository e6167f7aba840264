/*
 * Completes or refuses a picture file name by its extension. The filter text and the extension
 * list must keep the same order, because the filter index picks from the list.
 */
#include "charts/ChartExportName.h"

#include <QFileInfo>

namespace lomira {

QString ChartExportFilter() {
    return QStringLiteral("Plik PNG |*.PNG|Plik JPEG |*.JPG|Plik BMP |*.BMP|"
                          "Rysunek wektorowy SVG |*.SVG|Dokument PDF |*.PDF");
}

QStringList ChartExportExtensions() {
    return {QStringLiteral("PNG"), QStringLiteral("JPG"), QStringLiteral("BMP"),
            QStringLiteral("SVG"), QStringLiteral("PDF")};
}

Result<QString> ChartExportFileName(const QString& chosen, int filterIndex) {
    const QStringList extensions = ChartExportExtensions();
    const QString suffix = QFileInfo(chosen).suffix();
    if (suffix.isEmpty()) {
        // With index 1 "wykres" becomes "wykres.JPG"; an index outside the list gives PNG.
        const QString extension = extensions.value(filterIndex, extensions.front());
        return chosen + QLatin1Char('.') + extension;
    }
    const QString upper = suffix.toUpper();
    // JPEG needs its own test because the list holds only JPG; the name keeps its letter case.
    if (extensions.contains(upper) || upper == QLatin1String("JPEG"))
        return chosen;
    return Result<QString>::failure(
        QStringLiteral("Podano rozszerzenie pliku \"") + QLatin1Char('.') + suffix +
        QStringLiteral("\" nie występujące na liście typów plików graficznych"));
}

} // namespace lomira
