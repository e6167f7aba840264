/*
 * Checks how the chosen probability levels of the statistical tests are kept in an INI file. Each
 * case works in its own temporary folder, writes the file through the writer or by hand, or leaves
 * it out, and reads it back through a new IniFile. The last case covers the display texts, which
 * use a decimal comma.
 */
#include "stats/TestProbabilities.h"

#include "base/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

TEST(TestProbabilities, MissingFileGivesNinetyFivePercent) {
    QTemporaryDir dir;
    const TestProbabilities read =
        ReadTestProbabilities(IniFile(dir.filePath(QStringLiteral("u.ini"))));
    EXPECT_EQ(read.f, Tprawd_testu::p95);
    EXPECT_EQ(read.t, Tprawd_testu::p95);
    EXPECT_EQ(read.grubbs, Tprawd_testu::p95);
}

TEST(TestProbabilities, WrittenAsIntegersAndReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("u.ini"));
    IniFile ini(path);
    ASSERT_TRUE(
        WriteTestProbabilities(ini, {Tprawd_testu::p99, Tprawd_testu::p95, Tprawd_testu::p99}));
    // A second IniFile built from the path takes the levels from the file itself.
    const TestProbabilities read = ReadTestProbabilities(IniFile(path));
    EXPECT_EQ(read.f, Tprawd_testu::p99);
    EXPECT_EQ(read.t, Tprawd_testu::p95);
    EXPECT_EQ(read.grubbs, Tprawd_testu::p99);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Blanks are dropped so that the checks hold whether or not the file has spaces around the
    // equals sign.
    const QByteArray text = file.readAll().replace(" ", "");
    EXPECT_TRUE(text.contains("[TESTY_STAT]"));
    EXPECT_TRUE(text.contains("PRAWD_F=1"));
    EXPECT_TRUE(text.contains("PRAWD_GRUBBSA=1"));
}

TEST(TestProbabilities, UnknownLevelReadsAsNinetyFive) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("u.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The p99 read for PRAWD_F shows that the lower-case section is found, so the p95 for level 7
    // is not just a missed section.
    file.write("[testy_stat]\nprawd_t=7\nPRAWD_F=1\n");
    file.close();
    const TestProbabilities read = ReadTestProbabilities(IniFile(path));
    EXPECT_EQ(read.t, Tprawd_testu::p95);
    EXPECT_EQ(read.f, Tprawd_testu::p99);
}

TEST(TestProbabilities, TextsOfTheLevels) {
    EXPECT_EQ(ProbabilityText(Tprawd_testu::p95), QStringLiteral("0,95"));
    EXPECT_EQ(ProbabilityLabelSuffix(Tprawd_testu::p99), QStringLiteral("; 0,99)&"));
}

} // namespace
