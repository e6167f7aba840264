#include "reports/preview/TextLines.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

namespace lomira {

QString TextReportClipboard(const QStringList& lines) {
    constexpr qsizetype kLimit = 11999;
    QString text;
    qsizetype count = 1;
    for (const QString& line : lines) {
        count += line.size() + 3;
        if (count > kLimit)
            break;
        text += line + QStringLiteral("\r\n");
    }
    return text;
}

Status PrintTextLines(QPagedPaintDevice& device, const QStringList& lines, const QFont& font) {
    constexpr int kEdge = 40;
    QPainter painter;
    if (!painter.begin(&device))
        return Status::failure(QStringLiteral("Nie można rozpocząć wydruku."));
    QFont printerFont(font.family());
    printerFont.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() : 9);
    painter.setFont(printerFont);
    const QFontMetrics metrics(printerFont, &device);
    const int lineHeight =
        static_cast<int>(std::lround(1.1 * metrics.boundingRect(QStringLiteral("A")).height()));
    const int pageHeight = device.height();
    int y = kEdge;
    for (const QString& line : lines) {
        if (y > pageHeight - kEdge) {
            if (!device.newPage()) {
                painter.end();
                return Status::failure(QStringLiteral("Nie można rozpocząć nowej strony wydruku."));
            }
            y = kEdge;
        }
        painter.drawText(kEdge, y + metrics.ascent(), line);
        y += lineHeight;
    }
    if (!painter.end())
        return Status::failure(QStringLiteral("Nie można zakończyć wydruku."));
    return success();
}

} // namespace lomira
