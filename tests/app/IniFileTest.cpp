/*
 * Checks how IniFile looks up, defaults and rewrites values, and how ReadStartupSettings turns
 * such a file into settings within their limits. Tests that need stored values write a small file
 * into their own temporary folder with writeFile and then open an IniFile on its path. The write
 * test opens a second IniFile afterwards, so what it sees comes from disk and not from the object
 * that wrote it.
 */
#include "base/IniFile.h"

#include "app/settings/StartupSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

// The file is closed on return, so an IniFile opened on the path finds the whole content. The path
// is valid only as long as the caller's QTemporaryDir lives.
QString writeFile(const QTemporaryDir& dir, const char* name, const char* content) {
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

} // namespace

TEST(IniFile, NamesAreComparedWithoutRegardToCaseIncludingPolishLetters) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "a.ini",
                                   "[NAGŁÓWEK]\nLOKALIZACJA=2\n[obliczenia]\n"
                                   "mnożnik granicy wykrywalności=2,5\n");
    const IniFile ini(path);
    // The file has capitals and the query small letters, Ó and Ł among them, so folding only the
    // ASCII letters would miss the section and give 0.
    EXPECT_EQ(ini.readInteger(QStringLiteral("nagłówek"), QStringLiteral("lokalizacja"), 0), 2);
    // The stored number has a decimal comma: "2,5" must read as 2.5. The default of 3 differs, so
    // a failed lookup cannot pass.
    EXPECT_DOUBLE_EQ(ini.readFloat(QStringLiteral("OBLICZENIA"),
                                   QStringLiteral("MNOŻNIK GRANICY WYKRYWALNOŚCI"), 3),
                     2.5);
}

TEST(IniFile, MissingOrMalformedValuesGiveTheDefault) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "a.ini", "[S]\nI=abc\nB=\nN=nan\nF=-inf\n");
    const IniFile ini(path);
    // Found by fuzzing: "nan" and "inf" read as numbers no setting can hold.
    EXPECT_EQ(ini.readFloat(QStringLiteral("S"), QStringLiteral("N"), 1.5), 1.5);
    EXPECT_EQ(ini.readFloat(QStringLiteral("S"), QStringLiteral("F"), 1.5), 1.5);
    // The three remaining ways to get the default: text that is no number, an empty value, and a
    // section that does not exist.
    EXPECT_EQ(ini.readInteger(QStringLiteral("S"), QStringLiteral("I"), 7), 7);
    EXPECT_TRUE(ini.readBool(QStringLiteral("S"), QStringLiteral("B"), true));
    EXPECT_EQ(ini.readString(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST(IniFile, WritesKeepTheFirstSpellingAndOtherKeys) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "a.ini", "[Sort]\nField=NAZWISKO\nDate=1\n");
    IniFile ini(path);
    ASSERT_TRUE(
        ini.writeString(QStringLiteral("SORT"), QStringLiteral("FIELD"), QStringLiteral("DATA")));
    const IniFile reread(path);
    EXPECT_EQ(reread.readString(QStringLiteral("sort"), QStringLiteral("field"), QString()),
              QStringLiteral("DATA"));
    // The neighbouring key must survive the write. Its 1 reads as true, while a lost key would
    // give the default false.
    EXPECT_TRUE(reread.readBool(QStringLiteral("SORT"), QStringLiteral("DATE"), false));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Lookups ignore case, so only the raw bytes can show that the header kept its spelling and
    // was not replaced by "[SORT]".
    EXPECT_TRUE(file.readAll().contains("[Sort]"));
}

TEST(StartupSettings, DefaultsWhenTheFileIsMissing) {
    QTemporaryDir dir;
    const StartupSettings s =
        ReadStartupSettings(IniFile(dir.filePath(QStringLiteral("none.ini"))));
    EXPECT_DOUBLE_EQ(s.detectionLimitMultiplier, 3.0);
    EXPECT_DOUBLE_EQ(s.quantificationLimitMultiplier, 6.0);
    EXPECT_TRUE(s.chartEditorSavesOnExit);
    EXPECT_EQ(s.cards.analystNames, AnalystPrinting::Initials);
    EXPECT_EQ(s.sortField, QStringLiteral("DATA"));
    EXPECT_TRUE(s.repeatedCardAbsoluteR);
    EXPECT_FALSE(s.showDixonReport);
}

// Zero multipliers give way to the defaults 3 and 6. The printing of sample numbers comes out off
// although its own key is 1, because the entry key is 0. The sort field is cut to ten characters,
// so NAZWISKO_OSOBY becomes NAZWISKO_O.
TEST(StartupSettings, StoredValuesAreNormalised) {
    QTemporaryDir dir;
    const QString path =
        writeFile(dir, "u.ini",
                  "[obliczenia]\nmnożnik granicy wykrywalności=0\nmnożnik granicy oznaczalności=0\n"
                  "[KARTY KONTROLNE]\nWPROWADZANIE NUMERÓW PRÓB=0\nDRUKOWANIE NUMERÓW PRÓB=1\n"
                  "[SORT]\nFIELD=NAZWISKO_OSOBY\n"
                  "[DBGRID]\nWIDTH_COL_0=20\nWIDTH_COL_1=21\nWIDTH_COL_2=599\nWIDTH_COL_3=600\n");
    const StartupSettings s = ReadStartupSettings(IniFile(path));
    EXPECT_DOUBLE_EQ(s.detectionLimitMultiplier, 3.0);
    EXPECT_DOUBLE_EQ(s.quantificationLimitMultiplier, 6.0);
    EXPECT_FALSE(s.cards.printSampleNumbers);
    EXPECT_EQ(s.sortField, QStringLiteral("NAZWISKO_O"));
    // Both limits are exclusive: widths of 20 and 600 are dropped, 21 and 599 are kept. A dropped
    // column has no entry at all, rather than a corrected width.
    EXPECT_EQ(s.columnWidths, (QMap<int, int>{{1, 21}, {2, 599}}));
}
