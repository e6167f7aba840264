/*
 * Checks how two sample-number switches and the analyst mode are read from and written to an ini
 * file. The reading tests start from raw text in a temporary directory, so key names, letter case
 * and value ranges are tried apart from the writer. Printing sample numbers depends on entering
 * them, a rule that holds on reading and on writing.
 */
#include "app/settings/ControlCardColumnOptions.h"

#include "base/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

QString writeFile(const QTemporaryDir& dir, const QByteArray& content) {
    const QString path = dir.filePath(QStringLiteral("lomira_cs.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The content reaches the disk when `file` is destroyed on return, so an IniFile opened on the
    // path afterwards sees all of it.
    file.write(content);
    return path;
}

// Compared field by field, so a failure says which option is wrong.
void expectOptions(const ControlCardColumnOptions& read, const ControlCardColumnOptions& expected) {
    EXPECT_EQ(read.enterSampleNumbers, expected.enterSampleNumbers);
    EXPECT_EQ(read.printSampleNumbers, expected.printSampleNumbers);
    EXPECT_EQ(read.analystNames, expected.analystNames);
}

struct ReadCase {
    const char* name;
    QByteArray file;
    ControlCardColumnOptions expected;
};

class ReadOptions : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadOptions, GivesTheNormalisedValues) {
    QTemporaryDir dir;
    expectOptions(ReadControlCardColumnOptions(IniFile(writeFile(dir, GetParam().file))),
                  GetParam().expected);
}

// A missing analyst key gives Initials, but a stored number outside 0 to 2 gives None: 3 and -1
// are not moved to the nearest mode. Lower-case section and key names are found too, Polish
// letters included.
INSTANTIATE_TEST_SUITE_P(
    ControlCardColumnOptions, ReadOptions,
    testing::Values(
        ReadCase{"MissingKeys", "[INNE]\nA=1\n", {false, false, AnalystPrinting::Initials}},
        ReadCase{"AllStored",
                 "[karty kontrolne]\nwprowadzanie numerów prób=1\nDRUKOWANIE NUMERÓW PRÓB=1\n"
                 "DRUKOWANIE NAZWISK ANALITYKÓW=2\n",
                 {true, true, AnalystPrinting::FullName}},
        ReadCase{"PrintWithoutEntering",
                 "[KARTY KONTROLNE]\nWPROWADZANIE NUMERÓW PRÓB=0\nDRUKOWANIE NUMERÓW PRÓB=1\n"
                 "DRUKOWANIE NAZWISK ANALITYKÓW=0\n",
                 {false, false, AnalystPrinting::None}},
        ReadCase{"AnalystAboveRange",
                 "[KARTY KONTROLNE]\nDRUKOWANIE NAZWISK ANALITYKÓW=3\n",
                 {false, false, AnalystPrinting::None}},
        ReadCase{"AnalystNegative",
                 "[KARTY KONTROLNE]\nDRUKOWANIE NAZWISK ANALITYKÓW=-1\n",
                 {false, false, AnalystPrinting::None}}),
    [](const testing::TestParamInfo<ReadCase>& row) { return std::string(row.param.name); });

TEST(ControlCardColumnOptions, WrittenValuesReadBack) {
    QTemporaryDir dir;
    // A foreign section is there from the start, to show that writing the options keeps the rest
    // of the file.
    const QString path = writeFile(dir, "[INNE]\nKLUCZ=abc\n");
    const ControlCardColumnOptions written{true, true, AnalystPrinting::None};
    IniFile ini(path);
    ASSERT_TRUE(WriteControlCardColumnOptions(ini, written));
    // A new IniFile reads what is on disk, not what the writing object still holds in memory.
    const IniFile reread(path);
    expectOptions(ReadControlCardColumnOptions(reread), written);
    EXPECT_EQ(reread.readString(QStringLiteral("INNE"), QStringLiteral("KLUCZ"), QString()),
              QStringLiteral("abc"));
}

TEST(ControlCardColumnOptions, PrintFlagStoredFalseWhenNumbersAreNotEntered) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "[KARTY KONTROLNE]\nDRUKOWANIE NUMERÓW PRÓB=1\n");
    IniFile ini(path);
    ASSERT_TRUE(WriteControlCardColumnOptions(ini, {false, true, AnalystPrinting::FullName}));
    const IniFile reread(path);
    const QString section = QStringLiteral("KARTY KONTROLNE");
    // The default is true, so a missing key would fail here: false proves that the flag was
    // written, although the options passed in asked for printing.
    EXPECT_FALSE(reread.readBool(section, QStringLiteral("DRUKOWANIE NUMERÓW PRÓB"), true));
    EXPECT_FALSE(reread.readBool(section, QStringLiteral("WPROWADZANIE NUMERÓW PRÓB"), true));
    // FullName is stored as the number 2; the default -1 would show that the key is missing.
    EXPECT_EQ(reread.readInteger(section, QStringLiteral("DRUKOWANIE NAZWISK ANALITYKÓW"), -1), 2);
}

TEST(ControlCardColumnOptions, UnwritableFileIsReported) {
    QTemporaryDir dir;
    // The folder "brak" does not exist in the new temporary directory, so the file cannot be
    // created there.
    IniFile ini(dir.filePath(QStringLiteral("brak/lomira_cs.ini")));
    EXPECT_FALSE(WriteControlCardColumnOptions(ini, {}));
}

} // namespace
