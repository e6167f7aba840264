#include "charts/DrawingExport.h"

#include "base/Prompt.h"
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

const QString kSaveCaption = QStringLiteral("Zapis rysunku");
constexpr int kPdfDpi = 600;
constexpr double kMetersPerInch = 0.0254;

// Restores what an export changes on the drawing, and the cursor.
class ExportScope {
public:
    explicit ExportScope(TRealDrawing& drawing)
        : m_drawing(drawing)
        , m_saved(drawing) {}
    ~ExportScope() {
        const QRect touched = m_drawing.LastDrawrect;
        static_cast<TRealMapping&>(m_drawing) = m_saved;
        m_drawing.LastDrawrect = touched;
    }
    ExportScope(const ExportScope&) = delete;
    ExportScope& operator=(const ExportScope&) = delete;

private:
    BusyCursor m_busy;
    TRealDrawing& m_drawing;
    TRealMapping m_saved;
};

// Zoom of the bitmap copy and of the streams: the setting when inside the range, else 2.
double zoomInRange(double zoom, double above, double below, bool inclusive) {
    const bool inside = inclusive ? zoom >= above && zoom <= below : zoom > above && zoom < below;
    return inside ? zoom : 2;
}

} // namespace

DrawingExport::DrawingExport(TRealDrawing& drawing, ExportSettings settings)
    : m_drawing(drawing)
    , m_settings(std::move(settings)) {}

double DrawingExport::aspect(const QImage& image) {
    if (image.isNull())
        return 0;
    if (image.height() == 0)
        return 1;
    return static_cast<double>(image.width()) / image.height();
}

QImage DrawingExport::RenderBitmap(double zoom, QImage::Format format) {
    ExportScope scope(m_drawing);
    if (!told(m_drawing.CalcMaxSize()))
        return {};
    const auto width = ToDeviceInt(m_drawing.AbsoluteRect.right() * static_cast<long double>(zoom));
    const auto height =
        ToDeviceInt(m_drawing.AbsoluteRect.bottom() * static_cast<long double>(zoom));
    if (!width || !height || *width < 0 || *height < 0)
        return {};
    QImage image(*width + 10, *height + 10, format);
    if (image.isNull()) {
        m_drawing.prompt().error(kSaveCaption,
                                 QStringLiteral("Za mało pamięci na rysunek %1 × %2 pikseli.")
                                     .arg(*width + 10)
                                     .arg(*height + 10));
        return {};
    }
    const int dotsPerMeter = qRound(kChartScreenDpi / kMetersPerInch);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    m_drawing.Zoom = zoom;
    m_drawing.propdr_x = 1;
    m_drawing.propdr_Y = 1;
    m_drawing.offsetX = 0;
    m_drawing.offsetY = 0;
    QPainter painter(&image);
    QtCanvas canvas(painter, kChartScreenDpi);
    if (!drew(m_drawing.Draw(canvas, dBitmap)))
        return {};
    return image;
}

QByteArray DrawingExport::RenderSvg() {
    ExportScope scope(m_drawing);
    if (!told(m_drawing.CalcMaxSize()))
        return {};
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
    bool drawn = false;
    {
        QPainter painter(&generator);
        QtCanvas canvas(painter, kChartScreenDpi);
        drawn = drew(m_drawing.Draw(canvas, dWMF));
    }
    return drawn ? buffer.data() : QByteArray();
}

bool DrawingExport::told(const Status& measured) {
    if (!measured)
        m_drawing.prompt().error(QStringLiteral("Błąd"), measured.error());
    return measured.ok();
}

bool DrawingExport::drew(const Result<bool>& drawn) {
    if (!drawn) {
        m_drawing.prompt().error(QStringLiteral("Błąd"), drawn.error());
        return false;
    }
    return *drawn;
}

QByteArray DrawingExport::encode(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        m_drawing.prompt().error(
            kSaveCaption,
            QStringLiteral("Nie udało się zakodować rysunku: %1").arg(writer.errorString()));
        return {};
    }
    return buffer.data();
}

bool DrawingExport::writeFile(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_drawing.prompt().error(
            kSaveCaption,
            QStringLiteral("Nie można zapisać pliku %1:\n%2").arg(fileName, file.errorString()));
        return false;
    }
    return true;
}

bool DrawingExport::SavetoPNG(const QString& fileName) {
    // Sixteen bits a channel, as the program's PNG pictures have always had.
    QImage image = RenderBitmap(m_settings.exportZoom, QImage::Format_RGBX64);
    if (image.isNull())
        return false;
    image.setText(QStringLiteral("Made using"),
                  QStringLiteral("Qt %1 PNG").arg(QLatin1String(qVersion())));
    image.setText(QStringLiteral("Program"), m_settings.programNotice);
    const QByteArray png = encode(image, "png", 0);
    if (png.isEmpty())
        return false;
    return writeFile(fileName, WithPngTimeChunk(png, QDateTime::currentDateTimeUtc()));
}

bool DrawingExport::SavetoJpg(const QString& fileName) {
    const QImage image = RenderBitmap(m_settings.exportZoom, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    const QByteArray jpeg = encode(image, "jpeg", m_settings.jpegQuality);
    return !jpeg.isEmpty() && writeFile(fileName, jpeg);
}

bool DrawingExport::SavetoBMP(const QString& fileName) {
    const QImage image = RenderBitmap(m_settings.exportZoom, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    const QByteArray bmp = encode(image, "bmp", -1);
    return !bmp.isEmpty() && writeFile(fileName, bmp);
}

bool DrawingExport::SavetoSVG(const QString& fileName) {
    const QByteArray svg = RenderSvg();
    return !svg.isEmpty() && writeFile(fileName, svg);
}

bool DrawingExport::SavetoPDF(const QString& fileName, const PageMarginsMM& margins) {
    ExportScope scope(m_drawing);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        m_drawing.prompt().error(
            kSaveCaption,
            QStringLiteral("Nie można zapisać pliku %1:\n%2").arg(fileName, file.errorString()));
        return false;
    }
    bool drawn = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfDpi);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(m_settings.programNotice);
        const QRect page = writer.pageLayout().fullRectPixels(kPdfDpi);
        m_drawing.Initialize_PDF(page.width(), kPdfDpi, margins.left, margins.top, margins.right,
                                 margins.bottom);
        QPainter painter(&writer);
        QtCanvas canvas(painter, kChartScreenDpi);
        drawn = drew(m_drawing.Draw(canvas, dPDF));
    }
    if (!drawn) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        m_drawing.prompt().error(
            kSaveCaption,
            QStringLiteral("Nie można zapisać pliku %1:\n%2").arg(fileName, file.errorString()));
        return false;
    }
    return true;
}

bool DrawingExport::SavePicture(const QString& fileName) {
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
        m_drawing.prompt().error(
            kSaveCaption,
            QStringLiteral("Metapliki Windows (.wmf, .emf) nie są zapisywane w tym "
                           "systemie. Zapisz rysunek jako grafikę wektorową SVG (.svg)."));
        return false;
    }
    if (suffix == QLatin1String("gif")) {
        m_drawing.prompt().error(
            kSaveCaption,
            QStringLiteral("Pliki GIF nie są zapisywane w tym systemie. Zapisz rysunek "
                           "jako PNG (.png) – bez utraty jakości."));
        return false;
    }
    m_drawing.prompt().error(
        kSaveCaption, QStringLiteral("Nieznany rodzaj pliku rysunku: „%1”. Rysunek można zapisać "
                                     "jako PNG, JPEG, BMP, SVG lub PDF.")
                          .arg(QFileInfo(fileName).fileName()));
    return false;
}

double DrawingExport::SavetoBitmapStream(QIODevice& stream) {
    const QImage image =
        RenderBitmap(zoomInRange(m_settings.exportZoom, 0.5, 3.5, false), QImage::Format_RGB32);
    const QByteArray bmp = image.isNull() ? QByteArray() : encode(image, "bmp", -1);
    if (bmp.isEmpty() || stream.write(bmp) != bmp.size())
        return 0;
    return aspect(image);
}

double DrawingExport::SavetoJPEGStream(QIODevice& stream) {
    const QImage image =
        RenderBitmap(zoomInRange(m_settings.exportZoom, 0.5, 5, true), QImage::Format_RGB32);
    const QByteArray jpeg =
        image.isNull() ? QByteArray() : encode(image, "jpeg", m_settings.jpegQuality);
    if (jpeg.isEmpty() || stream.write(jpeg) != jpeg.size())
        return 0;
    return aspect(image);
}

double DrawingExport::CopyasBitmap(QClipboard& clipboard) {
    const double zoom = m_settings.exportZoom > 2 ? m_settings.exportZoom : 2;
    const QImage image = RenderBitmap(zoom, QImage::Format_RGB32);
    if (image.isNull())
        return 0;
    clipboard.setImage(image);
    return aspect(image);
}

bool DrawingExport::CopyasWMF(QClipboard& clipboard) {
    const QByteArray svg = RenderSvg();
    if (svg.isEmpty())
        return false;
    const QImage image = RenderBitmap(1, QImage::Format_RGB32);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/svg+xml"), svg);
    if (!image.isNull())
        data->setImageData(image);
    clipboard.setMimeData(data);
    return true;
}

} // namespace lomira
