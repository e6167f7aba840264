/*
 * Checks the plain-text report window and the two functions beside it, one that builds clipboard
 * text and one that prints lines. Printing is tested by writing a PDF and reading it back with the
 * pdftotext program, which must be installed, so both the text and its position on the sheet are
 * compared as another program sees them. The window tests add lines, then reset, save, copy or
 * export them, with file names supplied by a scripted prompt.
 */
#include "reports/ui/TfrmPrintMem.h"

#include "ScriptedPrompt.h"
#include "reports/preview/TextLines.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

TEST(TextReportClipboard, StopsBeforeTheLineThatPassesTheLimit) {
    const QStringList lines(300, QString(50, u'x'));
    const QStringList copied =
        TextReportClipboard(lines).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // A line and its line end take 52 characters, so 226 lines come to 11752 and one more would
    // make 11804. The copy ends with a whole line instead of being cut at the limit.
    EXPECT_EQ(copied.size(), 226);
}

TEST(PrintTextLines, ALongTextRunsOverSeveralPages) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tekst.pdf"));
    QStringList lines;
    for (int line = 1; line <= 150; ++line)
        lines.append(QStringLiteral("Krok %1 testu Dixona").arg(line));
    {
        // The writer lives in its own block so that it is gone, and its file complete, before
        // pdftotext reads it.
        QPdfWriter pdf(path);
        pdf.setResolution(300);
        pdf.setPageMargins(QMarginsF());
        ASSERT_TRUE(PrintTextLines(pdf, lines, QFont(QStringLiteral("Courier New"), 9)));
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    // pdftotext ends each page with a form feed, which leaves an empty piece after the last one;
    // it is removed so that pages holds just the printed pages.
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    pages.removeAll(QString());
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].trimmed().startsWith(QStringLiteral("Krok 1 testu")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Krok")));
    EXPECT_TRUE(pages.join(QString()).contains(QStringLiteral("Krok 150 testu")));
}

// The top-left corner, in points, of the first word on the first page.
QPointF firstWordCorner(const QString& pdf) {
    QProcess pdftotext;
    // With -bbox pdftotext lists each word with its box in points, measured from the top left of
    // the page; -l 1 stops after page one.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                     QStringLiteral("-")});
    // A failure is returned as a corner at -1, -1, which misses both expectations of the caller,
    // as the expected position is positive.
    if (!pdftotext.waitForFinished(30000))
        return {-1, -1};
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\""));
    const QRegularExpressionMatch found =
        word.match(QString::fromUtf8(pdftotext.readAllStandardOutput()));
    if (!found.hasMatch())
        return {-1, -1};
    return {found.captured(1).toDouble(), found.captured(2).toDouble()};
}

// A printer that paints from the sheet's corner cannot put ink on its
// unprintable edges: the lines keep their 40 pixels from the printable area.
TEST(PrintTextLines, StartsInsideThePrintableAreaOfAFullPagePrinter) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tekst.pdf"));
    constexpr double kUnprintableMM = 15;
    {
        QPdfWriter pdf(path);
        pdf.setResolution(300);
        // The margins are zero while the minimum margins are 15 mm: the page claims the whole
        // sheet, and only the minimum margins tell where the printer can put ink.
        QPageLayout sheet(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                          QPageLayout::Millimeter,
                          QMarginsF(kUnprintableMM, kUnprintableMM, kUnprintableMM,
                                    kUnprintableMM));
        sheet.setMode(QPageLayout::FullPageMode);
        ASSERT_TRUE(pdf.setPageLayout(sheet));
        // If the writer dropped this mode, its painting area would already start inside the
        // margins and the test would prove nothing.
        ASSERT_EQ(pdf.pageLayout().mode(), QPageLayout::FullPageMode);
        ASSERT_TRUE(PrintTextLines(pdf, {QStringLiteral("Raport")},
                                   QFont(QStringLiteral("Courier New"), 9)));
    }
    // 15 mm is 42.5 points and 40 pixels at 300 dpi are 9.6 points, so the text should start about
    // 52.1 points from the edge.
    const double expected = kUnprintableMM * 72 / 25.4 + 40 * 72.0 / 300;
    const QPointF corner = firstWordCorner(path);
    EXPECT_NEAR(corner.x(), expected, 1.5);
    // Only a lower bound, since how far down the word's box begins also depends on the font.
    EXPECT_GT(corner.y(), expected - 1);
}

class TextReportWindow : public testing::Test {
protected:
    test::ScriptedPrompt prompt;
    TfrmPrintMem window{prompt};
};

TEST_F(TextReportWindow, RestoreDefaultsEmptiesAndResets) {
    window.Add(QStringLiteral("stary wiersz"));
    // Changes the window's state first, so that RestoreDefaults has more to undo than the added
    // line.
    window.UstawDoEdycji();
    window.RestoreDefaults();
    EXPECT_TRUE(window.lines().isEmpty());
    EXPECT_EQ(window.size(), QSize(600, 300));
    EXPECT_EQ(window.memo().font().family(), QStringLiteral("Courier New"));
    window.Add(QStringLiteral("a"));
    window.Add(QStringLiteral("b"));
    // The first line added after a reset must be the first in the list, with no blank or old line
    // before it.
    EXPECT_EQ(window.lines(), (QStringList{"a", "b"}));
}

TEST_F(TextReportWindow, SavesTheLinesAndCopiesThemWithLineEnds) {
    QTemporaryDir folder;
    window.RestoreDefaults();
    window.Add(QStringLiteral("Raport z testu Dixona"));
    window.Add(QStringLiteral("Q = 0,412"));
    prompt.answer(folder.filePath(QStringLiteral("raport_z_obliczeń.txt")));
    ASSERT_TRUE(window.Zapisz());
    QFile saved(folder.filePath(QStringLiteral("raport_z_obliczeń.txt")));
    // Opened without text translation, so the line ends are compared as stored: the file has a
    // bare \n after each line, the clipboard \r\n, and both end the last line too.
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()),
              QStringLiteral("Raport z testu Dixona\nQ = 0,412\n"));
    window.Kopiuj();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Raport z testu Dixona\r\nQ = 0,412\r\n"));
}

TEST_F(TextReportWindow, OptionalHandlersAreCalledWithZeroOnlyWhenAttached) {
    window.ZapiszXLS(); // nothing attached: nothing happens
    // Starts at -1 so that a call with 0 can be told from no call.
    int called = -1;
    window.SetSaveXLSProc([&called](int argument) { called = argument; });
    window.ZapiszXLS();
    EXPECT_EQ(called, 0);
}

} // namespace
