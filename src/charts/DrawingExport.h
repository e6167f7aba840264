#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QClipboard;
class QIODevice;

namespace lomira {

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
// when the export fails. Failures are told to the user through the drawing's
// prompt and give false.
class DrawingExport {
public:
    DrawingExport(TRealDrawing& drawing, ExportSettings settings);

    // Chooses the format by the file's extension: ".png", ".jpg"/".jpeg",
    // ".bmp", ".svg", ".pdf". ".wmf", ".emf" and ".gif" are explained with the
    // format that replaces them.
    bool SavePicture(const QString& fileName);

    bool SavetoPNG(const QString& fileName);
    bool SavetoJpg(const QString& fileName);
    bool SavetoBMP(const QString& fileName);
    bool SavetoSVG(const QString& fileName);
    bool SavetoPDF(const QString& fileName, const PageMarginsMM& margins);

    // The picture as BMP / JPEG into a stream; width/height of the picture
    // (1 for an empty one), 0 on failure.
    double SavetoBitmapStream(QIODevice& stream);
    double SavetoJPEGStream(QIODevice& stream);

    // Vector copy: SVG with a PNG picture beside it for programs that take no SVG.
    bool CopyasWMF(QClipboard& clipboard);
    // Bitmap copy; width/height of the picture, 0 on failure.
    double CopyasBitmap(QClipboard& clipboard);

    // The replay into an image at a zoom (extent pass included); null on failure.
    QImage RenderBitmap(double zoom, QImage::Format format);
    // The replay as an SVG document; empty on failure.
    QByteArray RenderSvg();

private:
    // A failure of the extent pass or of the replay, told like the other export failures.
    bool told(const Status& measured);
    bool drew(const Result<bool>& drawn);
    bool writeFile(const QString& fileName, const QByteArray& bytes);
    QByteArray encode(const QImage& image, const char* format, int quality);
    static double aspect(const QImage& image);

    TRealDrawing& m_drawing;
    ExportSettings m_settings;
};

} // namespace lomira
