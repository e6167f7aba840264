/*
 * Writes the help pages into temporary folders and checks their set, their links and their
 * rewriting, then checks how a page is handed to the browser. ShowHelpPage writes the pages itself
 * before opening one, so its tests start from folders without help. An OpenedUrls object takes the
 * place of the browser while it lives and records the addresses; the scripted prompt records what
 * the user is told. Between them they show for each call whether a page was opened or a message
 * given.
 */
#include "app/help/HelpPages.h"

#include "ScriptedPrompt.h"
#include "app/help/ShowHelpPage.h"
#include "base/AppFolders.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;

// Stands in for the desktop's browser: QDesktopServices hands it every file URL.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // The handler is called by the name "open", so that method has to stay a slot known to the
    // meta-object system; a renamed slot would still compile.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Qt keeps a pointer to this object for the scheme, so it must be withdrawn before the object
    // goes.
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

namespace {

// The check is not fatal, so a file that cannot be opened marks the test as failed and yields an
// empty text.
QString readText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Ties the pages together: the exact set of files, a target for each link and anchor, and a way
// from the index to each page.
TEST(HelpPages, EveryPageIsWrittenAndEveryLinkLeadsToAWrittenPageAndAnchor) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pomoc"));
    const Result<QString> index = WriteHelpPages(folder);
    ASSERT_TRUE(index) << index.error().toStdString();
    EXPECT_EQ(*index, QDir(folder).filePath(QStringLiteral("index.html")));

    // Sorted by name to match the alphabetical list below. The comparison is exact, so a new page
    // must be added there too.
    const QStringList pages = QDir(folder).entryList(QDir::Files, QDir::Name);
    const QStringList expected = {
        QStringLiteral("archiwizacja.html"),
        QStringLiteral("import_kw.html"),
        QStringLiteral("index.html"),
        QStringLiteral("konsola_sql.html"),
        QStringLiteral("narzedzia.html"),
        QStringLiteral("okno_glowne.html"),
        QStringLiteral("opcje_kart.html"),
        QStringLiteral("uprawnienia.html"),
        QStringLiteral("wprowadzanie_danych.html"),
        QStringLiteral("wymiana_xml.html"),
    };
    EXPECT_EQ(pages, expected);

    // The first group takes the page and the second the anchor: "a.html#b" gives "a.html" and "b",
    // while "#b" leaves the first group empty.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
    QStringList linkedFromIndex;
    for (const QString& page : pages) {
        const QString text = readText(QDir(folder).filePath(page));
        for (const QRegularExpressionMatch& found : link.globalMatch(text)) {
            // A link with an anchor alone points into the page it stands on.
            const QString target = found.captured(1).isEmpty() ? page : found.captured(1);
            // A link to anything but a written page fails here, which includes addresses outside
            // the help.
            ASSERT_TRUE(pages.contains(target))
                << page.toStdString() << " -> " << target.toStdString();
            if (page == QStringLiteral("index.html"))
                linkedFromIndex << target;
            if (!found.captured(2).isEmpty()) {
                // The target page must carry the anchor as an id attribute, written with double
                // quotes.
                const QString anchor = QStringLiteral("id=\"%1\"").arg(found.captured(2));
                EXPECT_TRUE(readText(QDir(folder).filePath(target)).contains(anchor))
                    << page.toStdString() << " -> " << target.toStdString() << "#"
                    << found.captured(2).toStdString();
            }
        }
    }
    // No page may be reachable only through other pages; the index itself is exempt.
    for (const QString& page : pages) {
        EXPECT_TRUE(page == QStringLiteral("index.html") || linkedFromIndex.contains(page))
            << page.toStdString();
    }
}

TEST(HelpPages, WritingAgainReplacesThePagesOfAnEarlierRun) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pomoc"));
    ASSERT_TRUE(WriteHelpPages(folder));
    const QString page = QDir(folder).filePath(QStringLiteral("opcje_kart.html"));
    const QString original = readText(page);
    {
        // The block closes the file, so the old text is on disk before the pages are written
        // again.
        QFile stale(page);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stale.write("stara wersja");
    }
    ASSERT_TRUE(WriteHelpPages(folder));
    EXPECT_EQ(readText(page), original);
}

// A plain file stands where the parent folder should be, so "plik/pomoc" cannot be created and the
// error comes back in the result.
TEST(HelpPages, AFolderThatCannotBeMadeIsReported) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("plik"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const Result<QString> index = WriteHelpPages(blocker + QStringLiteral("/pomoc"));
    ASSERT_FALSE(index);
    EXPECT_TRUE(index.error().startsWith(QStringLiteral("Nie można utworzyć folderu ")));
}

// Folders in a temporary place and a prompt that records what the user is told.
struct HelpFolders : ::testing::Test {
    // Declared before `folders`, whose paths are built from it.
    QTemporaryDir root;
    const AppFolders folders{root.filePath(QStringLiteral("program")), QStringLiteral("lomira_cs"),
                             root.filePath(QStringLiteral("config")),
                             root.filePath(QStringLiteral("data"))};
    ScriptedPrompt prompt;

    // Creates the program folder. Without it the pages would go to the data folder, the case the
    // last test sets up on purpose.
    HelpFolders() { QDir().mkpath(root.filePath(QStringLiteral("program"))); }

    // Asks AppFolders for the folder instead of assuming one, so the expected path follows the
    // same choice as the code under test.
    QString helpFile(const QString& name) {
        return QDir(folders.WritableDataFolder(false).value())
            .filePath(QStringLiteral("pomoc/") + name);
    }
};

// Kept apart from HelpFolders so that one test can run with no handler registered at all.
struct ShowHelpFixture : HelpFolders {
    OpenedUrls browser;
};

TEST_F(ShowHelpFixture, OpensTheAskedPageAtItsAnchor) {
    struct Case {
        const char* page;
        const char* file;
        const char* fragment;
    };
    const Case cases[] = {
        {"index.html", "index.html", ""},
        {"opcje_kart.html", "opcje_kart.html", ""},
        {"wprowadzanie_danych.html#opisowe", "wprowadzanie_danych.html", "opisowe"},
        {"wprowadzanie_danych.html#liczbowe", "wprowadzanie_danych.html", "liczbowe"},
    };
    for (const Case& c : cases) {
        // The recorder lives through all cases, so it is emptied to make the count of one hold for
        // each.
        browser.urls.clear();
        ShowHelpPage(prompt, folders, QString::fromLatin1(c.page));
        // Fatal, because front() below needs an element.
        ASSERT_EQ(browser.urls.size(), 1) << c.page;
        const QUrl& url = browser.urls.front();
        EXPECT_EQ(url.toLocalFile(), helpFile(QString::fromLatin1(c.file))) << c.page;
        // The anchor has to travel as the URL's fragment and not as part of the file name, or the
        // file would not be found.
        EXPECT_EQ(url.fragment(), QString::fromLatin1(c.fragment)) << c.page;
        EXPECT_TRUE(QFile::exists(url.toLocalFile())) << c.page;
    }
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(ShowHelpFixture, APageThatIsNotInTheHelpIsReportedAndNothingIsOpened) {
    ShowHelpPage(prompt, folders, QStringLiteral("brak.html#gdzies"));
    EXPECT_TRUE(browser.urls.isEmpty());
    ASSERT_EQ(prompt.shown().size(), 1U);
    EXPECT_EQ(prompt.shown().front().caption, QStringLiteral("Błąd otwarcia pomocy"));
    // The message names the page without its anchor.
    EXPECT_EQ(prompt.shown().front().text, QStringLiteral("Brak strony pomocy brak.html"));
}

TEST_F(HelpFolders, WithoutABrowserTheUserIsToldWhereThePageLies) {
    // No stand-in browser: the test platform opens nothing.
    ShowHelpPage(prompt, folders, QStringLiteral("opcje_kart.html"));
    ASSERT_EQ(prompt.shown().size(), 1U);
    EXPECT_EQ(prompt.shown().front().caption, QStringLiteral("Błąd otwarcia pomocy"));
    const QString page = helpFile(QStringLiteral("opcje_kart.html"));
    EXPECT_EQ(prompt.shown().front().text,
              QStringLiteral("Nie znaleziono przeglądarki internetowej, która otworzyłaby pomoc.\n"
                             "Stronę pomocy można otworzyć ręcznie: ") +
                  page);
    // The page has been written although nothing could open it, so the path in the message is
    // usable.
    EXPECT_TRUE(QFile::exists(page));
}

// Neither folder can take the pages, and the user gets one message about the folder with no second
// one about the help.
TEST(ShowHelp, ADataFolderThatCannotBeMadeIsToldOnceAndNothingIsOpened) {
    QTemporaryDir root;
    QFile blocker(root.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A missing program folder sends the pages to the data folder, which the file blocks.
    const AppFolders folders{root.filePath(QStringLiteral("missing")), QStringLiteral("lomira_cs"),
                             root.filePath(QStringLiteral("config")), blocker.fileName()};
    ScriptedPrompt prompt;
    OpenedUrls browser;
    ShowHelpPage(prompt, folders, QStringLiteral("index.html"));
    EXPECT_TRUE(browser.urls.isEmpty());
    ASSERT_EQ(prompt.shown().size(), 1U);
    EXPECT_EQ(prompt.shown().front().caption, kFolderNotMadeCaption);
    EXPECT_TRUE(
        prompt.shown().front().text.startsWith(QStringLiteral("Folder: ") + blocker.fileName()));
}

} // namespace

#include "HelpPagesTest.moc"
