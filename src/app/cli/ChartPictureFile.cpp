/*
 * Saves a recorded chart as a PNG, SVG or PDF picture, chosen by the extension of the path.
 * Without a size, DrawingExport writes the file itself. With one, a PNG or SVG is first rendered
 * in memory, fitted to that size and then handed to writeBytes.
 */
#include "app/cli/ChartPictureFile.h"

#include "charts/DrawingExport.h"
#include "charts/TRealDrawing.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>

namespace lomira::cli {

namespace {

QString extension(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

Status written(bool ok, const QString& path) {
    if (ok)
        return success();
    return Status::failure(QStringLiteral("Nie udało się zapisać wykresu do pliku %1").arg(path));
}

// Through a file saved whole or not at all, so that a picture that fails leaves an existing
// file as it was.
Status writeBytes(const QString& path, const QByteArray& bytes) {
    // The target changes only at commit(); when an earlier step fails, commit() is not reached and
    // QSaveFile drops what was written. Empty bytes count as a failure too.
    QSaveFile file(path);
    const bool ok = !bytes.isEmpty() && file.open(QIODevice::WriteOnly) &&
                    file.write(bytes) == bytes.size() && file.commit();
    return written(ok, path);
}

Status sizedPng(DrawingExport& exporter, const QString& path, QSize size) {
    // The rendering at zoom 1 only measures the chart. The smaller of the two ratios makes both
    // sides fit: a chart of 800 x 400 in a 400 x 400 picture gets min(0.5, 1) = 0.5, so it should
    // come out at about 400 x 200 and be drawn some 100 pixels from the top.
    const Result<QImage> natural = exporter.RenderBitmap(1, QImage::Format_RGB32);
    if (!natural)
        return Status::failure(natural.error());
    const double zoom = std::min(static_cast<double>(size.width()) / natural->width(),
                                 static_cast<double>(size.height()) / natural->height());
    const Result<QImage> rendered = exporter.RenderBitmap(zoom, QImage::Format_RGB32);
    if (!rendered)
        return Status::failure(rendered.error());
    const QImage& chart = *rendered;
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The block ends the painter before the picture is saved. A rendering larger than the size
        // in either direction is scaled down rather than cut off at the edges.
        QPainter painter(&picture);
        const QImage fitted =
            chart.size().boundedTo(size) == chart.size()
                ? chart
                : chart.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage((size.width() - fitted.width()) / 2,
                          (size.height() - fitted.height()) / 2, fitted);
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return written(false, path);
    return writeBytes(path, png);
}

// The SVG keeps its view box; only the size it asks to be shown at changes.
Status sizedSvg(DrawingExport& exporter, const QString& path, QSize size) {
    const Result<QByteArray> rendered = exporter.RenderSvg();
    if (!rendered)
        return Status::failure(rendered.error());
    QString svg = QString::fromUtf8(*rendered);
    static const QRegularExpression root(QStringLiteral("<svg\\b[^>]*>"));
    const QRegularExpressionMatch match = root.match(svg);
    if (!match.hasMatch())
        return written(false, path);
    QString tag = match.captured();
    static const QRegularExpression width(QStringLiteral("\\swidth=\"[^\"]*\""));
    static const QRegularExpression height(QStringLiteral("\\sheight=\"[^\"]*\""));
    // The whitespace in both patterns keeps names such as stroke-width from matching. Position 4
    // is just after "<svg", so for 600 x 400 the tag begins <svg width="600" height="400" and its
    // other attributes follow.
    tag.remove(width).remove(height);
    tag.insert(4,
               QStringLiteral(" width=\"%1\" height=\"%2\"").arg(size.width()).arg(size.height()));
    svg.replace(match.capturedStart(), match.capturedLength(), tag);
    return writeBytes(path, svg.toUtf8());
}

} // namespace

bool IsChartPictureFile(const QString& path) {
    const QString e = extension(path);
    return e == QLatin1String("png") || e == QLatin1String("svg") || e == QLatin1String("pdf");
}

// A PDF ignores the size, and an extension other than pdf or svg ends in the PNG branch.
Status SaveChartPicture(TRealDrawing& drawing, const QString& path, std::optional<QSize> size) {
    DrawingExport exporter(drawing, ExportSettings{});
    const QString e = extension(path);
    if (e == QLatin1String("pdf"))
        return exporter.SavetoPDF(path, PageMarginsMM{});
    if (e == QLatin1String("svg"))
        return size ? sizedSvg(exporter, path, *size) : exporter.SavetoSVG(path);
    return size ? sizedPng(exporter, path, *size) : exporter.SavetoPNG(path);
}

} // namespace lomira::cli
