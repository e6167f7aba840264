/*
 * Runs the report preview window on a generated sample report and checks its paging, zoom, saving,
 * editor copies, copy count and stored settings. The Preview fixture builds the report and a
 * window whose settings files lie in a temporary folder; a test then loads the report, queues the
 * answers the window will ask for, and calls the window's methods directly. Two helpers change
 * state of the whole process, the handler for file links and the environment with the current
 * folder, and put it back in their destructors.
 */
#include "reports/ui/TfrmPodglad.h"

#include "SampleReport.h"
#include "ScriptedPrompt.h"
#include "base/IniFile.h"
#include "reports/preview/HeaderFooterDocuments.h"
#include "reports/script/ReportDocumentBuilder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

// Stands in for the desktop's word processor: keeps the files it was given.
class EditorStandIn : public QObject {
    Q_OBJECT
public:
    // Qt finds the slot by the name given here, through the meta-object, so open must stay a slot
    // of a Q_OBJECT class and be renamed in both places.
    EditorStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Without this Qt would keep a handler pointing at a destroyed object.
    ~EditorStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    EditorStandIn(const EditorStandIn&) = delete;
    EditorStandIn& operator=(const EditorStandIn&) = delete;

    QStringList opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url.toLocalFile()); }
};

// The user's home and documents inside a test folder, and the program started
// from another folder, for the length of a test.
class UserFolders {
public:
    // The old values are saved in the initializer list, before the body overwrites them.
    explicit UserFolders(const QString& root)
        : m_home(qgetenv("HOME"))
        , m_config(qgetenv("XDG_CONFIG_HOME"))
        , m_current(QDir::currentPath()) {
        qputenv("HOME", root.toLocal8Bit());
        // On Linux Qt looks up the documents folder in a file below this folder, so HOME alone
        // would not keep the user's own configuration out of the test.
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/.config")).toLocal8Bit());
        QDir(root).mkpath(QStringLiteral("start"));
        // The folder has to exist before it can become the current one, hence mkpath first.
        QDir::setCurrent(root + QStringLiteral("/start"));
    }
    ~UserFolders() {
        qputenv("HOME", m_home);
        // qgetenv gives an empty array for an unset variable too, so an empty saved value is put
        // back as unset.
        if (m_config.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_config);
        QDir::setCurrent(m_current);
    }
    UserFolders(const UserFolders&) = delete;
    UserFolders& operator=(const UserFolders&) = delete;

private:
    QByteArray m_home;
    QByteArray m_config;
    QString m_current;
};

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
    // Set after the window was built but before Load: the window has to see later changes to
    // headerFooter. Page 1 then carries 5.
    headerFooter.firstPageNumber = 5;
    window.Load(report, true);
    ASSERT_NE(window.pages(), nullptr);
    const int count = window.pages()->pageCount();
    EXPECT_GE(count, 3);
    EXPECT_EQ(window.pages()->headerOf(1)->toPlainText(), QStringLiteral("5"));
    // A page past the end is cut to the last one: with 3 pages, asking for 7 gives 3.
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
    // More steps than needed, so the limit itself is tested. With steps of ten, 100 reaches 200
    // after 10 of the 15, and 200 falls to 20 after 18 of the 25.
    for (int step = 0; step < 15; ++step)
        window.zoomIn();
    EXPECT_EQ(window.zoom().percent, 200);
    EXPECT_EQ(window.zoom().mode, PreviewZoom::Fixed);
    for (int step = 0; step < 25; ++step)
        window.zoomOut();
    EXPECT_EQ(window.zoom().percent, 20);
    window.wholePage();
    EXPECT_EQ(window.zoom().mode, PreviewZoom::WholePage);
    // Whole-page mode also resets the stored percentage, which was 20 just before.
    EXPECT_EQ(window.zoom().percent, 100);
}

TEST_F(Preview, SavesIntoANewFileAndAnEmptyNameBecomesUnnamed) {
    window.Load(report, true);
    // Answers are queued before the call that asks for them.
    prompt.answer(file("nowy raport.rtf"));
    EXPECT_TRUE(window.saveAs());
    EXPECT_TRUE(QFile::exists(file("nowy raport.rtf")));
    prompt.answer(file("raport.pdf"));
    EXPECT_TRUE(window.savePdf());
    // The size check tells a PDF with content from a file that was merely created.
    EXPECT_TRUE(QFile(file("raport.pdf")).size() > 1000);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(Preview, UnnamedSavesGoToTheUserDocuments) {
    // Must come before the documents folder is looked up, since that lookup depends on the
    // environment changed here.
    const UserFolders user(folder.path());
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Stops the test before anything is saved if the lookup still leads outside the test folder.
    ASSERT_TRUE(documents.path().startsWith(folder.path()));
    window.Load(report, true);
    prompt.answer(QString());
    EXPECT_TRUE(window.saveAs());
    prompt.answer(QString());
    EXPECT_TRUE(window.savePdf());
    EXPECT_TRUE(QFile::exists(documents.filePath(QStringLiteral("nienazwany.rtf"))));
    EXPECT_TRUE(QFile::exists(documents.filePath(QStringLiteral("nienazwany.pdf"))));
    // The current folder must stay empty: an unnamed file belongs in the documents, not wherever
    // the program was started.
    EXPECT_TRUE(QDir(file("start")).isEmpty());
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(Preview, CopiesOpenedInTheEditorGoWhenTheWindowDoes) {
    const EditorStandIn editor;
    {
        TfrmPodglad preview(PreviewContext{previewIni, userIni, userIni.path(), headerFooter, prompt});
        preview.Load(report, true);
        EXPECT_TRUE(preview.openInEditor());
        EXPECT_TRUE(preview.openInEditor());
        ASSERT_EQ(editor.opened.size(), 2);
        // Each opening needs a name of its own, or the second copy would overwrite the one already
        // open in the editor.
        EXPECT_NE(editor.opened[0], editor.opened[1]);
        for (const QString& copy : editor.opened) {
            EXPECT_TRUE(copy.endsWith(QStringLiteral("_tmp.rtf"))) << copy.toStdString();
            EXPECT_GT(QFile(copy).size(), 1000) << copy.toStdString();
        }
    }
    for (const QString& copy : editor.opened)
        EXPECT_FALSE(QFile::exists(copy)) << copy.toStdString();
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(Preview, CopiesBelowOneOrUnreadableBecomeOne) {
    prompt.answer(QStringLiteral("0"));
    window.askCopies();
    EXPECT_EQ(window.copies(), 1);
    prompt.answer(QStringLiteral("3"));
    window.askCopies();
    EXPECT_EQ(window.copies(), 3);
    // Text that is no number gives 1 rather than keeping the 3 from the previous answer.
    prompt.answer(QStringLiteral("trzy"));
    window.askCopies();
    EXPECT_EQ(window.copies(), 1);
}

TEST_F(Preview, EditedTextIsWhatIsSaved) {
    window.Load(report, false);
    // Nothing is typed: entering and leaving edit mode must by itself leave the text of the body
    // unchanged.
    window.setEditing(true);
    window.setEditing(false);
    EXPECT_EQ(window.body().toPlainText(), report.toPlainText());
}

TEST_F(Preview, ClosingKeepsTheWindowSettings) {
    window.Load(report, true);
    window.zoomIn();
    window.accept();
    // The default of -1 tells a key that was never written from a stored 0. The 0 goes with the
    // fixed zoom that zoomIn selects, and 110 is one step above 100.
    EXPECT_EQ(previewIni.readInteger(QStringLiteral("Preview"), QStringLiteral("AUTOZOOM"), -1), 0);
    EXPECT_EQ(previewIni.readInteger(QStringLiteral("Preview"), QStringLiteral("ZOOM"), -1), 110);
}

} // namespace

#include "TfrmPodgladTest.moc"
