/*
 * Renders a recorded drawing into raster images, SVG or a PDF page and delivers the result to a
 * file, a stream or the clipboard. Raster and SVG output is produced in memory first, then encoded
 * and written, so a failed rendering leaves the destination untouched; PDF is written straight
 * into a save file that is committed only on success. Each rendering changes the zoom, offsets and
 * proportions of the shared drawing, and a scope object puts them back on every return. Errors
 * travel up as results through each step.
 */
#include "charts/DrawingExport.h"

#include "base/FileErrorText.h"
#include "charts/BusyCursor.h"
#include "charts/DeviceRounding.h"
#include "charts/DrawCanvas.h"
#include "charts/PngChunks.h"
#include "charts/QtCanvas.h"
#include "charts/TRealDrawing.h"

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QFileInfo>
#include <QImageWriter>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace lomira {

namespace {

constexpr int kPdfDpi = 600;
constexpr double kMetersPerInch = 0.0254;

// Restores what an export changes on the drawing, and the cursor.
class ExportScope {
public:
    // The copy takes just the TRealMapping part of the drawing, the part an export changes; the
    // recorded commands are not copied.
    explicit ExportScope(TRealDrawing& drawing)
        : m_drawing(drawing)
        , m_saved(drawing) {}
    ~ExportScope() {
        // The rectangle touched by the replay is carried past the restoring assignment, so after
        // an export it describes that export and not the state before it.
        const QRect touched = m_drawing.LastDrawrect;
        static_cast<TRealMapping&>(m_drawing) = m_saved;
        m_drawing.LastDrawrect = touched;
    }
    ExportScope(const ExportScope&) = delete;
    ExportScope& operator=(const ExportScope&) = delete;

private:
    // Declared first and so destroyed last: the wait cursor stays until the drawing is restored.
    BusyCursor m_busy;
    TRealDrawing& m_drawing;
    TRealMapping m_saved;
};

// Zoom of the bitmap copy and of the streams: the setting when inside the range, else 2.
double zoomInRange(double zoom, double above, double below, bool inclusive) {
    // An exclusive range refuses its own ends: with 0.5 to 3.5 a zoom of 3.5 becomes 2, while with
    // the inclusive 0.5 to 5 a zoom of 5 stays. A value outside is replaced by 2, not moved to the
    // nearest end.
    const bool inside = inclusive ? zoom >= above && zoom <= below : zoom > above && zoom < below;
    return inside ? zoom : 2;
}

} // namespace

DrawingExport::DrawingExport(TRealDrawing& drawing, ExportSettings settings)
    : m_drawing(drawing)
    , m_settings(std::move(settings)) {}

double DrawingExport::aspect(const QImage& image) {
    if (image.height() == 0)
        return 1;
    return static_cast<double>(image.width()) / image.height();
}

// Without a gate a replay stops only at a command it cannot draw.
Status DrawingExport::replay(DrawCanvas& canvas, TWhere target) {
    const Result<bool> drawn = m_drawing.Draw(canvas, target);
    if (!drawn)
        return Status::failure(drawn.error());
    return success();
}

Result<QImage> DrawingExport::RenderBitmap(double zoom, QImage::Format format) {
    ExportScope scope(m_drawing);
    // The extent pass has to come first, because it supplies the AbsoluteRect from which the image
    // size is computed.
    if (const Status measured = m_drawing.CalcMaxSize(); !measured)
        return Result<QImage>::failure(measured.error());
    // An extent of 800 at zoom 1.5 gives 1200, and the image becomes 1210 pixels wide. A product
    // that is not finite or does not fit an int yields no value and ends in the failure below.
    const auto width = ToDeviceInt(m_drawing.AbsoluteRect.right() * static_cast<long double>(zoom));
    const auto height =
        ToDeviceInt(m_drawing.AbsoluteRect.bottom() * static_cast<long double>(zoom));
    if (!width || !height || *width < 0 || *height < 0)
        return Result<QImage>::failure(
            QStringLiteral("Rysunek nie ma rozmiaru, który można zapisać."));
    QImage image(*width + 10, *height + 10, format);
    if (image.isNull()) {
        return Result<QImage>::failure(QStringLiteral("Za mało pamięci na rysunek %1 × %2 pikseli.")
                                           .arg(*width + 10)
                                           .arg(*height + 10));
    }
    // PNG, JPEG and BMP store resolution per metre: 96 / 0.0254 is 3779.5, rounded to 3780.
    const int dotsPerMeter = qRound(kChartScreenDpi / kMetersPerInch);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage has undefined contents, so the background must be filled before anything is
    // drawn.
    image.fill(Qt::white);
    m_drawing.Zoom = zoom;
    // Equal proportions and zero offsets make the picture start at the corner undistorted, even if
    // a page set-up left other values in the drawing.
    m_drawing.propdr_x = 1;
    m_drawing.propdr_Y = 1;
    m_drawing.offsetX = 0;
    m_drawing.offsetY = 0;
    QPainter painter(&image);
    QtCanvas canvas(painter, kChartScreenDpi);
    if (const Status drawn = replay(canvas, dBitmap); !drawn)
        return Result<QImage>::failure(drawn.error());
    return image;
}

Result<QByteArray> DrawingExport::RenderSvg() {
    ExportScope scope(m_drawing);
    if (const Status measured = m_drawing.CalcMaxSize(); !measured)
        return Result<QByteArray>::failure(measured.error());
    // The size is taken at zoom 1 with 24 units to spare at the right and bottom, so an extent of
    // 800 gives a width of 824. The view box equals the size, which makes one drawing unit one SVG
    // unit.
    const QSize size(m_drawing.AbsoluteRect.right() + 24, m_drawing.AbsoluteRect.bottom() + 24);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kChartScreenDpi);
    generator.setTitle(m_settings.programNotice);
    m_drawing.Zoom = 1;
    m_drawing.propdr_x = 1;
    m_drawing.propdr_Y = 1;
    m_drawing.offsetX = 0;
    m_drawing.offsetY = 0;
    Status drawn = success();
    {
        // The painter must end before the buffer is read: the generator completes the document
        // only when painting finishes.
        QPainter painter(&generator);
        QtCanvas canvas(painter, kChartScreenDpi);
        drawn = replay(canvas, dWMF);
    }
    if (!drawn)
        return Result<QByteArray>::failure(drawn.error());
    return buffer.data();
}

Result<QByteArray> DrawingExport::encode(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        return Result<QByteArray>::failure(
            QStringLiteral("Nie udało się zakodować rysunku: %1").arg(writer.errorString()));
    }
    return buffer.data();
}

Status DrawingExport::writeFile(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and replaces the target in commit, so if opening,
    // writing or committing fails, an existing file keeps its old contents. A short write counts
    // as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return Status::failure(QStringLiteral("Nie można zapisać pliku %1:\n%2")
                                   .arg(fileName, FileErrorText(file, FileUse::Writing)));
    }
    return success();
}

Status DrawingExport::saveEncoded(const QString& fileName, const Result<QImage>& image,
                                  const char* format, int quality) {
    if (!image)
        return Status::failure(image.error());
    const Result<QByteArray> bytes = encode(*image, format, quality);
    if (!bytes)
        return Status::failure(bytes.error());
    return writeFile(fileName, *bytes);
}

Status DrawingExport::SavetoPNG(const QString& fileName) {
    // Sixteen bits a channel, as the program's PNG pictures have always had.
    Result<QImage> rendered = RenderBitmap(m_settings.exportZoom, QImage::Format_RGBX64);
    if (!rendered)
        return Status::failure(rendered.error());
    QImage image = std::move(rendered).value();
    // The texts belong to the image and must be set before encoding, which writes them into the
    // PNG.
    image.setText(QStringLiteral("Made using"),
                  QStringLiteral("Qt %1 PNG").arg(QLatin1String(qVersion())));
    image.setText(QStringLiteral("Program"), m_settings.programNotice);
    // PNG is lossless, so quality 0 asks for the strongest compression and costs no detail.
    const Result<QByteArray> png = encode(image, "png", 0);
    if (!png)
        return Status::failure(png.error());
    // The time chunk is inserted into the finished bytes, in UTC as the PNG format defines it.
    return writeFile(fileName, WithPngTimeChunk(*png, QDateTime::currentDateTimeUtc()));
}

Status DrawingExport::SavetoJpg(const QString& fileName) {
    return saveEncoded(fileName, RenderBitmap(m_settings.exportZoom, QImage::Format_RGB32), "jpeg",
                       m_settings.jpegQuality);
}

Status DrawingExport::SavetoBMP(const QString& fileName) {
    // A quality of -1 leaves the choice to the image writer.
    return saveEncoded(fileName, RenderBitmap(m_settings.exportZoom, QImage::Format_RGB32), "bmp",
                       -1);
}

Status DrawingExport::SavetoSVG(const QString& fileName) {
    const Result<QByteArray> svg = RenderSvg();
    if (!svg)
        return Status::failure(svg.error());
    return writeFile(fileName, *svg);
}

Status DrawingExport::SavetoPDF(const QString& fileName, const PageMarginsMM& margins) {
    ExportScope scope(m_drawing);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return Status::failure(QStringLiteral("Nie można zapisać pliku %1:\n%2")
                                   .arg(fileName, FileErrorText(file, FileUse::Writing)));
    }
    Status drawn = success();
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfDpi);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Page margins are zero so that painting starts at the paper's edge; the chart margins go
        // to Initialize_PDF instead and would otherwise be added to the writer's own.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(m_settings.programNotice);
        const QRect page = writer.pageLayout().fullRectPixels(kPdfDpi);
        // The target width comes from the A4 page, roughly 4960 pixels at 600 dpi, and not from
        // the export zoom.
        m_drawing.Initialize_PDF(page.width(), kPdfDpi, margins.left, margins.top, margins.right,
                                 margins.bottom);
        // Painter and writer are destroyed at the end of this block, which completes the PDF;
        // committing earlier would save an unfinished document.
        QPainter painter(&writer);
        QtCanvas canvas(painter, kChartScreenDpi);
        drawn = replay(canvas, dPDF);
    }
    if (!drawn) {
        // Cancelling discards the partial output and leaves an earlier file of that name in place.
        file.cancelWriting();
        return drawn;
    }
    if (!file.commit()) {
        return Status::failure(QStringLiteral("Nie można zapisać pliku %1:\n%2")
                                   .arg(fileName, FileErrorText(file, FileUse::Writing)));
    }
    return success();
}

Status DrawingExport::SavePicture(const QString& fileName) {
    // Only the last extension counts, in any letter case: "Wykres.PNG" is saved as PNG. A name
    // without one reaches the failure at the end.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return SavetoPNG(fileName);
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return SavetoJpg(fileName);
    if (suffix == QLatin1String("bmp"))
        return SavetoBMP(fileName);
    if (suffix == QLatin1String("svg"))
        return SavetoSVG(fileName);
    if (suffix == QLatin1String("pdf"))
        return SavetoPDF(fileName, PageMarginsMM{});
    if (suffix == QLatin1String("wmf") || suffix == QLatin1String("emf")) {
        return Status::failure(
            QStringLiteral("Metapliki Windows (.wmf, .emf) nie są zapisywane w tym "
                           "systemie. Zapisz rysunek jako grafikę wektorową SVG (.svg)."));
    }
    if (suffix == QLatin1String("gif")) {
        return Status::failure(QStringLiteral("Pliki GIF nie są zapisywane w tym systemie. Zapisz "
                                              "rysunek jako PNG (.png) – bez utraty jakości."));
    }
    return Status::failure(QStringLiteral("Nieznany rodzaj pliku rysunku: „%1”. Rysunek można "
                                          "zapisać jako PNG, JPEG, BMP, SVG lub PDF.")
                               .arg(QFileInfo(fileName).fileName()));
}

Result<double> DrawingExport::streamed(QIODevice& stream, const Result<QImage>& image,
                                       const char* format, int quality) {
    if (!image)
        return Result<double>::failure(image.error());
    const Result<QByteArray> bytes = encode(*image, format, quality);
    if (!bytes)
        return Result<double>::failure(bytes.error());
    // The caller passes a stream already open for writing; fewer bytes taken than encoded is a
    // failure.
    if (stream.write(*bytes) != bytes->size())
        return Result<double>::failure(
            QStringLiteral("Nie udało się zapisać rysunku: %1").arg(stream.errorString()));
    // The ratio is that of the encoded image with its 10 spare pixels: an extent of 400 × 200 at
    // zoom 2 gives 810 / 410, about 1.98, and not 2.
    return aspect(*image);
}

Result<double> DrawingExport::SavetoBitmapStream(QIODevice& stream) {
    return streamed(
        stream,
        RenderBitmap(zoomInRange(m_settings.exportZoom, 0.5, 3.5, false), QImage::Format_RGB32),
        "bmp", -1);
}

Result<double> DrawingExport::SavetoJPEGStream(QIODevice& stream) {
    return streamed(
        stream,
        RenderBitmap(zoomInRange(m_settings.exportZoom, 0.5, 5, true), QImage::Format_RGB32),
        "jpeg", m_settings.jpegQuality);
}

Result<double> DrawingExport::CopyasBitmap(QClipboard& clipboard) {
    // The clipboard copy is never smaller than zoom 2: a setting of 1.5 gives 2, while 3 is kept,
    // with no upper limit here.
    const double zoom = m_settings.exportZoom > 2 ? m_settings.exportZoom : 2;
    const Result<QImage> image = RenderBitmap(zoom, QImage::Format_RGB32);
    if (!image)
        return Result<double>::failure(image.error());
    clipboard.setImage(*image);
    return aspect(*image);
}

Status DrawingExport::CopyasWMF(QClipboard& clipboard) {
    const Result<QByteArray> svg = RenderSvg();
    if (!svg)
        return Status::failure(svg.error());
    // The bitmap is only an addition for programs that take no SVG, so its failure is ignored and
    // the vector copy still succeeds.
    const Result<QImage> image = RenderBitmap(1, QImage::Format_RGB32);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/svg+xml"), *svg);
    if (image)
        data->setImageData(*image);
    // The clipboard takes ownership of the data object, so it is not deleted here; it is created
    // after the last early return and cannot be left behind.
    clipboard.setMimeData(data);
    return success();
}

} // namespace lomira
