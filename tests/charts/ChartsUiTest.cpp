/*
 * Drives the chart widget, the print job and two windows, the print progress and the margins
 * dialog, on a drawing that the shared fixture records anew for each test. Painting is forced by
 * grabbing the widget, printing goes to a PDF in a temporary folder, and the windows are operated
 * through child controls found by object name. Margins sit on a temporary INI file, so a test can
 * compare the object in memory with what was saved.
 */
#include "ReferencePicture.h"
#include "ScriptedPrompt.h"
#include "base/IniFile.h"
#include "charts/ChartPrintJob.h"
#include "charts/TMarginesyQX.h"
#include "charts/TRealDrawing.h"
#include "charts/ui/PrinterPrintTarget.h"
#include "charts/ui/RealDrawingWidget.h"
#include "charts/ui/TPrintprogress.h"
#include "charts/ui/TfrmRvMargins.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lomira {
namespace {

// Member order matters: settings opens a path inside folder and margins is built on settings, so
// each must stay declared after what it uses.
class ChartsUi : public testing::Test {
protected:
    ChartsUi()
        : settings(folder.filePath(QStringLiteral("lomira_cs.ini")))
        , margins(settings, TMarginesyQX::kCharts) {
        test::RecordReferencePicture(drawing);
    }

    QTemporaryDir folder;
    IniFile settings;
    TMarginesyQX margins;
    test::ScriptedPrompt prompt;
    TRealDrawing drawing;
};

TEST_F(ChartsUi, WidgetShowsTheSamePictureAsTheBitmap) {
    // 99 % of 1010 pixels is the 1000 of the bitmap export at zoom 1.
    drawing.WindowSize = 1010;
    drawing.Ratio = 1;
    RealDrawingWidget widget(drawing);
    QPalette white = widget.palette();
    white.setColor(QPalette::Window, Qt::white);
    widget.setPalette(white);
    widget.resize(1010, 1010);
    QSignalSpy painted(&widget, &RealDrawingWidget::afterPaint);
    widget.PlotDrawing();
    // grab() makes the widget paint at once without being shown, which is why exactly one
    // afterPaint is expected.
    const QImage shown = widget.grab().toImage();
    ASSERT_EQ(painted.count(), 1);
    EXPECT_TRUE(drawing.ready());
    const QImage expected(test::ReferenceFile(QStringLiteral("reference_picture.png")));
    EXPECT_LT(test::DifferingShare(shown.copy(QRect(QPoint(0, 0), expected.size())), expected),
              test::kAllowedShare);
}

TEST_F(ChartsUi, LockedWidgetDoesNotReplay) {
    RealDrawingWidget widget(drawing);
    widget.resize(200, 200);
    QSignalSpy painted(&widget, &RealDrawingWidget::afterPaint);
    widget.LockPaint();
    widget.PlotDrawing();
    // Asks for a paint in the same way as the test above, so a count of zero means the lock held
    // the replay back, not that nothing requested one.
    widget.grab();
    EXPECT_EQ(painted.count(), 0);
}

TEST_F(ChartsUi, PrintsThroughThePrinterToAPdfFile) {
    const QString path = folder.filePath(QStringLiteral("druk.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    PrinterPrintTarget target(printer);
    TPrintprogress progress;
    ChartPrintJob job(drawing, target, progress, margins, QStringLiteral("Lomira c/s"));
    ASSERT_TRUE(job.Print().printed);
    EXPECT_FALSE(progress.isVisible());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    EXPECT_GT(drawing.papersize, 0);
}

TEST_F(ChartsUi, CancelButtonOfTheProgressWindowStopsTheJob) {
    TPrintprogress progress;
    progress.open(QStringLiteral("Drukowanie na drukarce"));
    EXPECT_EQ(progress.windowTitle(), QStringLiteral(" Informacja"));
    EXPECT_FALSE(progress.cancelRequested());
    // The button is looked up by object name; after a rename findChild would return null and the
    // click would crash.
    progress.findChild<QPushButton*>(QStringLiteral("anuluj"))->click();
    EXPECT_TRUE(progress.cancelRequested());
    // Opening the window again must clear the earlier cancel, or the next job would stop before it
    // began.
    progress.open(QStringLiteral("Drukowanie na drukarce"));
    EXPECT_FALSE(progress.cancelRequested());
}

TEST_F(ChartsUi, MarginsDialogClampsNegativesAndSaves) {
    TfrmRvMargins dialog(margins, QSizeF(210, 297), u',', prompt);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Marginesy"));
    EXPECT_EQ(dialog.paperText(), QStringLiteral("Rozmiar kartki papieru: 21,0 x 29,7 cm"));
    dialog.findChild<QDoubleSpinBox*>(QStringLiteral("Lewy"))->setValue(-1.5);
    dialog.findChild<QDoubleSpinBox*>(QStringLiteral("Dolny"))->setValue(2.2);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(margins.FLewy, 0);
    // The fallback -1 tells a missing key from a stored 0, so this proves the clamped margin was
    // written. The dialog works in centimetres and the file in whole millimetres: 2.2 is stored as
    // 22.
    EXPECT_EQ(settings.readInteger(TMarginesyQX::kCharts, QStringLiteral("Lewy"), -1), 0);
    EXPECT_EQ(settings.readInteger(TMarginesyQX::kCharts, QStringLiteral("Dolny"), -1), 22);
}

TEST_F(ChartsUi, MarginsDialogWithoutPrinterSaysSo) {
    TfrmRvMargins dialog(margins, std::nullopt, u',', prompt);
    EXPECT_EQ(dialog.paperText(), QStringLiteral("Brak zainstalowanej drukarki"));
}

} // namespace
} // namespace lomira
