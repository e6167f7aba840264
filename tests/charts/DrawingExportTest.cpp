/*
 * Renders one recorded drawing through the exporter to bitmaps, SVG, PDF, streams and the
 * clipboard, and compares the results with a stored picture or with sizes worked out from the
 * zoom. The exporter reads the drawing at the time of each export, so a test may change the
 * drawing first and then check what comes out. Pixel comparisons need zoom 1, the zoom of the
 * stored reference. Failures come back as Status values whose text is checked, together with the
 * absence of a file.
 */
#include "charts/DrawingExport.h"

#include "ReferencePicture.h"
#include "charts/TRealDrawing.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace lomira {
namespace {

class Export : public testing::Test {
protected:
    Export() { test::RecordReferencePicture(drawing); }

    // Gives a null image when the stored file cannot be loaded, so the first test asserts on that
    // before comparing. With the variable set, the picture is rendered and stored first, and
    // comparisons then run against that fresh render.
    QImage reference() {
        const QString path = test::ReferenceFile(QStringLiteral("reference_picture.png"));
        QImage stored(path);
        // Set LOMIRA_WRITE_REFERENCES=1 once to store a new reference after a deliberate change.
        if (qEnvironmentVariableIsSet("LOMIRA_WRITE_REFERENCES")) {
            stored = *exporter.RenderBitmap(1, QImage::Format_RGB32);
            stored.save(path);
        }
        return stored;
    }

    TRealDrawing drawing;
    // Initialised from drawing, so it must stay declared after it. Commands recorded later still
    // reach an export, which the failing replay test relies on.
    DrawingExport exporter{drawing, ExportSettings{}};
    QTemporaryDir folder;
};

TEST_F(Export, BitmapMatchesTheStoredReference) {
    const QImage expected = reference();
    ASSERT_FALSE(expected.isNull());
    const Result<QImage> rendered = exporter.RenderBitmap(1, QImage::Format_RGB32);
    ASSERT_TRUE(rendered) << rendered.error().toStdString();
    const QImage& actual = *rendered;
    EXPECT_EQ(actual.size(), QSize(987, 1010)); // frame edges 977 and 1000, + 10
    EXPECT_LT(test::DifferingShare(actual, expected), test::kAllowedShare);
}

TEST_F(Export, SvgShowsTheSamePicture) {
    const Result<QByteArray> svg = exporter.RenderSvg();
    ASSERT_TRUE(svg && !svg->isEmpty());
    QSvgRenderer renderer(*svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 1001, 1024));
    QImage rendered(renderer.viewBox().size(), QImage::Format_RGB32);
    rendered.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is copied; an image should not be read
        // while a painter is still active on it.
        QPainter painter(&rendered);
        renderer.render(&painter);
    }
    const QImage expected = reference();
    // The SVG canvas of 1001 x 1024 is larger than the 987 x 1010 bitmap, so only the shared top
    // left part is compared.
    EXPECT_LT(test::DifferingShare(rendered.copy(QRect(QPoint(0, 0), expected.size())), expected),
              test::kAllowedShare);
}

TEST_F(Export, ExportZoomScalesRasterFilesAndKeepsTheDrawingsZoom) {
    drawing.Zoom = 1.5;
    const QString path = folder.filePath(QStringLiteral("wykres.png"));
    ASSERT_TRUE(exporter.SavetoPNG(path));
    const QImage png(path);
    // The default export zoom of 2 applies, not the drawing's 1.5: 2 * 977 + 10 = 1964 and 2 *
    // 1000 + 10 = 2010.
    EXPECT_EQ(png.size(), QSize(1964, 2010));
    // 64 bits per pixel means four channels of 16 bits each.
    EXPECT_EQ(png.depth(), 64);
    EXPECT_EQ(png.text(QStringLiteral("Program")), ExportSettings{}.programNotice);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("tIME"));
    EXPECT_EQ(drawing.Zoom, 1.5);
    EXPECT_TRUE(drawing.ready());
}

TEST_F(Export, StreamsAndCopiesApplyTheirZoomRanges) {
    DrawingExport zoomed(drawing, ExportSettings{4, 80, QStringLiteral("x")});
    QBuffer bmp;
    bmp.open(QIODevice::WriteOnly);
    // The result is width divided by height. A zoom of 4 is refused for the bitmap stream and 2 is
    // used instead, while the JPEG stream and the clipboard accept it: 4 * 977 + 10 = 3918.
    EXPECT_DOUBLE_EQ(*zoomed.SavetoBitmapStream(bmp), 1964.0 / 2010);
    EXPECT_EQ(QImage::fromData(bmp.data()).width(), 1964); // 4 is outside 0.5..3.5
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    ASSERT_TRUE(zoomed.SavetoJPEGStream(jpeg));
    EXPECT_EQ(QImage::fromData(jpeg.data()).width(), 3918);
    QClipboard* clipboard = QGuiApplication::clipboard();
    EXPECT_DOUBLE_EQ(*zoomed.CopyasBitmap(*clipboard), 3918.0 / 4010);
    EXPECT_EQ(clipboard->image().width(), 3918);
}

TEST_F(Export, EveryFileFormatIsWrittenByItsExtension) {
    for (const char* name : {"a.png", "b.JPG", "c.jpeg", "d.bmp", "e.svg", "f.pdf"}) {
        const QString path = folder.filePath(QLatin1String(name));
        const Status saved = exporter.SavePicture(path);
        EXPECT_TRUE(saved) << name << saved.error().toStdString();
        EXPECT_GT(QFileInfo(path).size(), 1000) << name;
    }
    QFile pdf(folder.filePath(QStringLiteral("f.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The line end after the word keeps the /Type /Pages tree node out of the count, so 1 means a
    // single page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
}

TEST_F(Export, RasterFilesShowTheReferencePicture) {
    const QImage expected = reference();
    // Zoom 1 gives files of the reference's size, which a pixel by pixel comparison needs.
    DrawingExport atZoomOne(drawing, ExportSettings{1, 95, QStringLiteral("x")});
    for (const char* name : {"a.png", "b.jpg", "c.bmp"}) {
        const QString path = folder.filePath(QLatin1String(name));
        ASSERT_TRUE(atZoomOne.SavePicture(path)) << name;
        EXPECT_LT(test::DifferingShare(QImage(path), expected), test::kAllowedShare) << name;
    }
}

TEST_F(Export, WindowsOnlyFormatsNameTheirReplacement) {
    struct Case {
        const char* name;
        const char* replacement;
    };
    for (const Case& c : {Case{"w.wmf", "SVG"}, Case{"w.EMF", "SVG"}, Case{"w.gif", "PNG"}}) {
        const Status saved = exporter.SavePicture(folder.filePath(QLatin1String(c.name)));
        ASSERT_FALSE(saved);
        EXPECT_TRUE(saved.error().contains(QLatin1String(c.replacement))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(QLatin1String(c.name))));
    }
}

TEST_F(Export, UnwritableFileIsReportedToTheCaller) {
    // The parent folders do not exist, so opening the file for writing fails.
    const QString path = folder.filePath(QStringLiteral("brak/folderu/w.svg"));
    const Status saved = exporter.SavetoSVG(path);
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().startsWith(QStringLiteral("Nie można zapisać pliku ") + path));
}

// A command that cannot be drawn fails the export with the replay's words and writes nothing.
TEST_F(Export, AFailingReplayFailsTheExport) {
    // The command is recorded without complaint; the NaN coordinate only surfaces when the export
    // replays the drawing.
    drawing.Line(0, 0, std::numeric_limits<double>::quiet_NaN(), 1);
    const QString path = folder.filePath(QStringLiteral("w.png"));
    const Status saved = exporter.SavetoPNG(path);
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().startsWith(QStringLiteral("Błąd przy")))
        << saved.error().toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
} // namespace lomira
