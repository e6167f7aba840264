/*
 * Checks the Polish reason that FileErrorText gives for a file that could not be opened. Each test
 * provokes a real failure in a fresh temporary folder and hands the same file object over
 * afterwards, since the text is about that object's last open. The tests cover plain files, a save
 * file and a successful open.
 */
#include "base/FileErrorText.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

struct FailedOpen {
    const char* path; // under a fresh folder holding the folder "folder"
    QIODevice::OpenMode mode;
    FileUse use;
    const char* reason; // "%1" stands for the fresh folder
};

} // namespace

TEST(FileErrorText, AFailedOpenSaysInPolishWhatIsWrongOnTheDisk) {
    // A folder in place of a file gets the same reason for reading and for writing, while a
    // missing parent is reported as the folder, not as the file.
    const FailedOpen cases[] = {
        {"brak.txt", QIODevice::ReadOnly, FileUse::Reading, "plik nie istnieje"},
        {"folder", QIODevice::ReadOnly, FileUse::Reading, "to jest folder, nie plik"},
        {"folder", QIODevice::WriteOnly, FileUse::Writing, "to jest folder, nie plik"},
        {"brak/wynik.txt", QIODevice::WriteOnly, FileUse::Writing, "folder %1/brak nie istnieje"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    for (const FailedOpen& c : cases) {
        QFile file(dir.filePath(QString::fromUtf8(c.path)));
        ASSERT_FALSE(file.open(c.mode)) << c.path;
        // Only the last case holds the marker: with a fresh folder /tmp/x it expects "folder
        // /tmp/x/brak nie istnieje". The other reasons pass through unchanged.
        EXPECT_EQ(FileErrorText(file, c.use),
                  QString::fromUtf8(c.reason).replace(QStringLiteral("%1"),
                                                      QDir::toNativeSeparators(dir.path())))
            << c.path;
    }
}

TEST(FileErrorText, ASaveFileIntoAMissingFolderNamesTheFolderAndAGoodFileHasNoReason) {
    QTemporaryDir dir;
    QSaveFile missing(dir.filePath(QStringLiteral("brak/wynik.txt")));
    ASSERT_FALSE(missing.open(QIODevice::WriteOnly));
    EXPECT_EQ(FileErrorText(missing, FileUse::Writing),
              QStringLiteral("folder %1 nie istnieje")
                  .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("brak")))));

    // An empty text is how a file without an error is told apart.
    QFile good(dir.filePath(QStringLiteral("dobry.txt")));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    EXPECT_TRUE(FileErrorText(good, FileUse::Writing).isEmpty());
}
