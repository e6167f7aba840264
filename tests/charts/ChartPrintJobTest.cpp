/*
 * Prints a recorded drawing through ChartPrintJob and checks the scale, the outcome and the state
 * the drawing is left in. The job reads the page facts from a print target, begins it, paints
 * while reporting its position, and then ends or aborts it. Scripted doubles for the printer and
 * the progress window record those calls, and two tests write to a real PDF target instead. The
 * outcome has three forms: printed, refused with a message, or neither when the job was cancelled
 * or had nothing to print. The margins that enter the scale are tested on their own at the end.
 */
#include "charts/ChartPrintJob.h"

#include "ReferencePicture.h"
#include "base/IniFile.h"
#include "charts/PdfPrintTarget.h"
#include "charts/TMarginesyQX.h"
#include "charts/TRealDrawing.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lomira {
namespace {

// A progress window that presses "Anuluj" once the job is past a position.
class ScriptedProgress : public PrintProgress {
public:
    // A position of 101 lies beyond 100 percent, so a job is not cancelled unless a test lowers
    // this.
    int cancelAt = 101;
    QStringList labels;
    // Starts below the cancel positions used here, so nothing is cancelled before the first
    // position is reported.
    int last = -1;
    bool closed = false;

    void open(const QString& label) override { labels << label; }
    void setPosition(int percent) override { last = percent; }
    bool cancelRequested() const override { return last >= cancelAt; }
    void close() override { closed = true; }
};

// A printer whose page set-up and start are scripted; it paints into an image.
class ScriptedPrinter : public PrintTarget {
public:
    // The resolution differs between the axes, 600 dpi across and 300 down, so that the correction
    // for unequal axes shows in the results. The pixel size fits A4: 4960 / 600 × 25.4 is 210 mm.
    Result<PrintPage> facts = PrintPage{600, 300, QSize(4960, 3508), QSizeF(210, 297), false};
    bool starts = true;
    bool began = false;
    bool ended = false;
    bool wasAborted = false;
    // The image is declared before its painter because members are destroyed in reverse order, and
    // a QPainter must not outlive the device it paints on.
    QImage sheet{200, 200, QImage::Format_RGB32};
    QPainter sheetPainter;

    Result<PrintPage> page() override { return facts; }
    bool begin(const QString& title) override {
        // Set before the outcome is known, so it tells that the job tried to begin, even where
        // starts is false.
        began = true;
        jobTitle = title;
        return starts && sheetPainter.begin(&sheet);
    }
    QPainter& painter() override { return sheetPainter; }
    bool end() override {
        ended = true;
        return sheetPainter.end();
    }
    void abort() override {
        wasAborted = true;
        sheetPainter.end();
    }
    bool aborted() const override { return wasAborted; }
    QString jobTitle;
};

class PrintJob : public testing::Test {
protected:
    PrintJob()
        : settings(folder.filePath(QStringLiteral("lomira_cs.ini")))
        , margins(settings, TMarginesyQX::kCharts) {
        test::RecordReferencePicture(drawing);
    }

    // The order of these members matters: settings needs the path of the folder, and margins needs
    // settings, and members are built in the order they are declared.
    QTemporaryDir folder;
    IniFile settings;
    TMarginesyQX margins;
    TRealDrawing drawing;
    ScriptedProgress progress;
    ScriptedPrinter printer;
};

TEST_F(PrintJob, PortraitPageScalesToThePrintableWidth) {
    // A zoom other than 1 shows where it enters: it enlarges papersize and is divided out of
    // FontMult again.
    drawing.Zoom = 1.5;
    ChartPrintJob job(drawing, printer, progress, margins, QStringLiteral("Lomira c/s"));
    const PrintOutcome outcome = job.Print();
    ASSERT_TRUE(outcome.printed);
    EXPECT_FALSE(outcome.refusal);
    // 600 dpi across: margins 1.3 cm = 307 px and 1.0 cm = 236 px.
    EXPECT_EQ(drawing.offsetX, 307);
    // The 1.5 cm top margin is counted at the 600 dpi of the width, 1.5 / 2.54 × 600 = 354,
    // although the page has 300 dpi down. The factor propdr_Y = 300 / 600 covers the difference.
    EXPECT_EQ(drawing.offsetY, 354);
    EXPECT_EQ(drawing.papersize, 6626); // 1.5 × (4960 − 307 − 236)
    EXPECT_DOUBLE_EQ(drawing.propdr_Y, 0.5);
    EXPECT_DOUBLE_EQ(drawing.linew_ratio, 6626 / 800.0);
    EXPECT_DOUBLE_EQ(drawing.FontMult, 6626 / 800.0 / 4 / 1.5);
    // The width in millimetres is the sheet less the margins of 13 and 10 mm, and the zoom has no
    // part in it.
    EXPECT_DOUBLE_EQ(drawing.PrintWidthMM(), 210 - 23);
    EXPECT_EQ(printer.jobTitle, QStringLiteral("Wykres Lomira c/s"));
    EXPECT_EQ(progress.labels, QStringList{QStringLiteral("Drukowanie na drukarce")});
    EXPECT_TRUE(printer.ended);
    EXPECT_TRUE(progress.closed);
    // The same drawing serves the screen after printing, so the job must not leave its print
    // settings behind.
    EXPECT_TRUE(drawing.AutoSize);
    EXPECT_EQ(drawing.Zoom, 1.5);
}

TEST_F(PrintJob, LandscapeCorrectsTheOtherAxis) {
    // Here the height of 2480 pixels sets the size, and the finer axis is the vertical one, so the
    // factor of 300 / 600 falls on x and y keeps 1.
    printer.facts = PrintPage{300, 600, QSize(3508, 2480), QSizeF(297, 210), true};
    ChartPrintJob job(drawing, printer, progress, margins, QStringLiteral("L"));
    ASSERT_TRUE(job.Print().printed);
    // 300 dpi: top 1.5 cm = 177 px, bottom 1.0 cm = 118 px.
    EXPECT_EQ(drawing.papersize, 2480 - 177 - 118);
    EXPECT_DOUBLE_EQ(drawing.propdr_x, 0.5);
    EXPECT_DOUBLE_EQ(drawing.propdr_Y, 1);
}

TEST_F(PrintJob, CancelAbortsTheJobAndLeavesThePictureReady) {
    // The scripted window asks to stop once the position reaches 50. The job may report in larger
    // steps, hence the comparison with "at least" below.
    progress.cancelAt = 50;
    ChartPrintJob job(drawing, printer, progress, margins, QStringLiteral("L"));
    const PrintOutcome outcome = job.Print();
    EXPECT_FALSE(outcome.printed);
    EXPECT_FALSE(outcome.refusal) << "a cancelled job is no failure";
    EXPECT_TRUE(printer.wasAborted);
    EXPECT_FALSE(printer.ended);
    EXPECT_GE(progress.last, 50);
    EXPECT_TRUE(drawing.ready());
    EXPECT_TRUE(drawing.AutoSize);
}

TEST_F(PrintJob, EmptyDrawingPrintsNothing) {
    // Without a recorded picture the job gives up before begin, so no empty page is sent.
    drawing.Clear();
    ChartPrintJob job(drawing, printer, progress, margins, QStringLiteral("L"));
    const PrintOutcome outcome = job.Print();
    EXPECT_FALSE(outcome.printed);
    EXPECT_FALSE(outcome.refusal);
    EXPECT_FALSE(printer.began);
}

TEST_F(PrintJob, UnreadablePrinterIsReportedAndNothingPrinted) {
    printer.facts = Result<PrintPage>::failure(QStringLiteral("brak sterownika"));
    ChartPrintJob job(drawing, printer, progress, margins, QStringLiteral("L"));
    const PrintOutcome outcome = job.Print();
    EXPECT_FALSE(outcome.printed);
    EXPECT_FALSE(printer.began);
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->caption, QStringLiteral("Błąd drukarki"));
    EXPECT_EQ(outcome.refusal->text,
              QStringLiteral("Błąd podczas odczytu ustawień drukarki\nbrak sterownika"));
    // The page facts are read before anything is scaled, so papersize still has the value it had
    // before the job.
    EXPECT_EQ(drawing.papersize, 4700);
}

TEST_F(PrintJob, JobThatCannotStartIsReported) {
    // The page can be read but begin returns false, which needs its own message, unlike a printer
    // whose settings cannot be read.
    printer.starts = false;
    ChartPrintJob job(drawing, printer, progress, margins, QStringLiteral("L"));
    const PrintOutcome outcome = job.Print();
    EXPECT_FALSE(outcome.printed);
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->text, QStringLiteral("drukarka nie włączona lub brak papieru"));
}

TEST_F(PrintJob, PrintsToAPdfFile) {
    const QString path = folder.filePath(QStringLiteral("wykres.pdf"));
    PdfPrintTarget pdf(
        path, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), 300);
    ChartPrintJob job(drawing, pdf, progress, margins, QStringLiteral("Lomira c/s"));
    ASSERT_TRUE(job.Print().printed);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Title"));
    // The sheet width is taken from the layout so that Qt's own rounding applies. The margins at
    // 300 dpi are 1.3 cm = 154 px and 1.0 cm = 118 px.
    const int sheet = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())
                          .fullRectPixels(300)
                          .width();
    EXPECT_EQ(drawing.papersize, sheet - 154 - 118);
}

TEST_F(PrintJob, CancelledPdfLeavesNoFile) {
    // The job is stopped after it has begun reporting, and the target must then leave nothing
    // under the chosen name, not even a partial PDF.
    progress.cancelAt = 10;
    const QString path = folder.filePath(QStringLiteral("wykres.pdf"));
    PdfPrintTarget pdf(
        path, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), 300);
    ChartPrintJob job(drawing, pdf, progress, margins, QStringLiteral("L"));
    EXPECT_FALSE(job.Print().printed);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Margins, StoredAsWholeMillimetresUnderTheirSection) {
    QTemporaryDir folder;
    IniFile settings(folder.filePath(QStringLiteral("lomira_cs.ini")));
    TMarginesyQX margins(settings, TMarginesyQX::kCharts);
    margins.Read();
    EXPECT_DOUBLE_EQ(margins.FLewy, 1.3);
    // Margins are held in centimetres but stored as whole millimetres: 2.04 cm is written as 20
    // and read back as 2.0. The zero set next is a valid margin and must not be taken for a
    // missing entry on reading.
    margins.FLewy = 2.04;
    margins.FDolny = 0;
    ASSERT_TRUE(margins.Save());
    EXPECT_EQ(settings.readInteger(QStringLiteral("MARGINESY WYKRESÓW"), QStringLiteral("lewy"), 0),
              20);
    TMarginesyQX reread(settings, TMarginesyQX::kCharts);
    reread.Read();
    EXPECT_DOUBLE_EQ(reread.FLewy, 2.0);
    EXPECT_DOUBLE_EQ(reread.FDolny, 0);
    EXPECT_DOUBLE_EQ(reread.FGorny, 1.5);
    // The second argument is pixels per millimetre: 13 mm × 600 / 25.4 = 307.09, rounded to 307.
    EXPECT_EQ(TMarginesyQX::ToPixels(1.3, 600 / 25.4), 307);
}

} // namespace
} // namespace lomira
