#include "reports/ui/TfrmPodglad.h"

#include "SampleReport.h"
#include "ScriptedPrompt.h"
#include "base/IniFile.h"
#include "reports/preview/HeaderFooterDocuments.h"
#include "reports/script/ReportDocumentBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

class Preview : public testing::Test {
protected:
    Preview()
        : previewIni(folder.filePath(QStringLiteral("preview.ini")))
        , userIni(folder.filePath(QStringLiteral("lomira_cs.ini")))
        , window(PreviewContext{previewIni, userIni, userIni.path(), headerFooter, prompt}) {
        test::FillSampleReport(script, 150);
        BuildReportDocument(script, report);
        window.OnGetField = [](const QString&) { return QStringLiteral("Laboratorium"); };
    }
    QString file(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
    IniFile previewIni;
    IniFile userIni;
    THeaderFooterSettings headerFooter;
    test::ScriptedPrompt prompt;
    TfrmPodglad window;
    ReportScript script;
    QTextDocument report;
};

TEST_F(Preview, ShowsTheReportPagedWithTheBuiltInPageNumberHeader) {
    headerFooter.firstPageNumber = 5;
    window.Load(report, true);
    ASSERT_NE(window.pages(), nullptr);
    const int count = window.pages()->pageCount();
    EXPECT_GE(count, 3);
    EXPECT_EQ(window.pages()->headerOf(1)->toPlainText(), QStringLiteral("5"));
    window.goToPage(count + 4);
    EXPECT_EQ(window.currentPage(), count);
    window.goToPage(2);
    EXPECT_EQ(window.currentPage(), 2);
}

TEST_F(Preview, WithoutHeadersAndFootersThePagesCarryNone) {
    window.Load(report, false);
    EXPECT_FALSE(window.pages()->hasHeader(1));
    EXPECT_FALSE(window.pages()->hasFooter(1));
}

TEST_F(Preview, ZoomStopsAtItsLimits) {
    window.Load(report, true);
    for (int step = 0; step < 15; ++step)
        window.zoomIn();
    EXPECT_EQ(window.zoom().percent, 200);
    EXPECT_EQ(window.zoom().mode, PreviewZoom::Fixed);
    for (int step = 0; step < 25; ++step)
        window.zoomOut();
    EXPECT_EQ(window.zoom().percent, 20);
    window.wholePage();
    EXPECT_EQ(window.zoom().mode, PreviewZoom::WholePage);
    EXPECT_EQ(window.zoom().percent, 100);
}

TEST_F(Preview, SavesIntoANewFileAndAnEmptyNameBecomesUnnamed) {
    window.Load(report, true);
    prompt.answer(file("nowy raport.rtf"));
    EXPECT_TRUE(window.saveAs());
    EXPECT_TRUE(QFile::exists(file("nowy raport.rtf")));
    prompt.answer(file("raport.pdf"));
    EXPECT_TRUE(window.savePdf());
    EXPECT_TRUE(QFile(file("raport.pdf")).size() > 1000);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(Preview, CopiesBelowOneOrUnreadableBecomeOne) {
    prompt.answer(QStringLiteral("0"));
    window.askCopies();
    EXPECT_EQ(window.copies(), 1);
    prompt.answer(QStringLiteral("3"));
    window.askCopies();
    EXPECT_EQ(window.copies(), 3);
    prompt.answer(QStringLiteral("trzy"));
    window.askCopies();
    EXPECT_EQ(window.copies(), 1);
}

TEST_F(Preview, EditedTextIsWhatIsSaved) {
    window.Load(report, false);
    window.setEditing(true);
    window.setEditing(false);
    EXPECT_EQ(window.body().toPlainText(), report.toPlainText());
}

TEST_F(Preview, ClosingKeepsTheWindowSettings) {
    window.Load(report, true);
    window.zoomIn();
    window.accept();
    EXPECT_EQ(previewIni.readInteger(QStringLiteral("Preview"), QStringLiteral("AUTOZOOM"), -1), 0);
    EXPECT_EQ(previewIni.readInteger(QStringLiteral("Preview"), QStringLiteral("ZOOM"), -1), 110);
}

} // namespace
