#pragma once

#include "base/Result.h"
#include "charts/RealTypes.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QClipboard;
class QIODevice;

namespace lomira {

class DrawCanvas;
class TRealDrawing;

struct ExportSettings {
    // Zoom of raster exports (the program-wide setting, 2 by default).
    double exportZoom = 2;
    int jpegQuality = 80;
    // Written into the "Program" text of PNG files.
    QString programNotice = QStringLiteral("Lomira c/s, ZELTAN QX");
};

// Chart margins on a PDF page, in millimetres.
struct PageMarginsMM {
    double left = 13;
    double top = 15;
    double right = 10;
    double bottom = 10;
};

// Pictures of a drawing: raster files and streams, SVG (where the Windows
// metafile used to be), one-page PDF files and the clipboard. Every export
// first measures the picture with the extent pass and sizes the target from
// it; the drawing's zoom, offsets and target are restored afterwards, also
// when the export fails. A failure is the result, in words for the user; the
// window or command that exported tells them.
class DrawingExport {
public:
    DrawingExport(TRealDrawing& drawing, ExportSettings settings);

    // Chooses the format by the file's extension: ".png", ".jpg"/".jpeg",
    // ".bmp", ".svg", ".pdf". ".wmf", ".emf" and ".gif" are explained with the
    // format that replaces them.
    Status SavePicture(const QString& fileName);

    Status SavetoPNG(const QString& fileName);
    Status SavetoJpg(const QString& fileName);
    Status SavetoBMP(const QString& fileName);
    Status SavetoSVG(const QString& fileName);
    Status SavetoPDF(const QString& fileName, const PageMarginsMM& margins);

    // The picture as BMP / JPEG into a stream; width/height of the picture.
    Result<double> SavetoBitmapStream(QIODevice& stream);
    Result<double> SavetoJPEGStream(QIODevice& stream);

    // Vector copy: SVG with a PNG picture beside it for programs that take no SVG.
    Status CopyasWMF(QClipboard& clipboard);
    // Bitmap copy; width/height of the picture.
    Result<double> CopyasBitmap(QClipboard& clipboard);

    // The replay into an image at a zoom (extent pass included).
    Result<QImage> RenderBitmap(double zoom, QImage::Format format);
    // The replay as an SVG document.
    Result<QByteArray> RenderSvg();

private:
    Status replay(DrawCanvas& canvas, TWhere target);
    Status writeFile(const QString& fileName, const QByteArray& bytes);
    static Result<QByteArray> encode(const QImage& image, const char* format, int quality);
    Status saveEncoded(const QString& fileName, const Result<QImage>& image, const char* format,
                       int quality);
    static Result<double> streamed(QIODevice& stream, const Result<QImage>& image,
                                   const char* format, int quality);
    static double aspect(const QImage& image);

    TRealDrawing& m_drawing;
    ExportSettings m_settings;
};

} // namespace lomira
