/*
 * Checks the defaults of the report options and their round trip through the ini file.
 */
#include "calc/RegressionReportOptions.h"

#include "base/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lomira {
namespace {

TEST(RegressionReportOptions, DefaultsWithoutASettingsFile) {
    QTemporaryDir folder;
    // Nothing has been written to the fresh folder, so the values read can only be defaults.
    const IniFile ini(folder.filePath(QStringLiteral("lomira_cs.ini")));
    EXPECT_EQ(ReadRegressionReportOptions(ini), RegressionReportOptions{});
    const RegressionReportOptions d;
    EXPECT_TRUE(d.przedzialUfnosci && d.istotnoscAB && d.wykrywalnosc && d.zmiennosc);
    EXPECT_FALSE(d.istotnoscR || d.oznaczalnosc || d.Sa || d.Sb);
}

TEST(RegressionReportOptions, WrittenFlagsReadBackUnderTheirKeys) {
    QTemporaryDir folder;
    IniFile ini(folder.filePath(QStringLiteral("lomira_cs.ini")));
    const RegressionReportOptions written{false, true, true, false, true, false, true, false};
    ASSERT_TRUE(WriteRegressionReportOptions(ini, written));
    // A second IniFile on the same path shows that the flags reached the file and are not merely
    // held by the first object.
    EXPECT_EQ(ReadRegressionReportOptions(IniFile(ini.path())), written);
    const QString section = QStringLiteral("ZAWARTOSC WYDRUKU OBLICZEN REGRESJI");
    // Each default passed here is the opposite of the flag expected, so a missing or renamed key
    // fails the check.
    EXPECT_FALSE(ini.readBool(section, QStringLiteral("PRZEDZIAL UFNOSCI"), true));
    EXPECT_TRUE(ini.readBool(section, QStringLiteral("ISTOTNOSC R"), false));
    EXPECT_TRUE(ini.readBool(section, QStringLiteral("Sa"), false));
}

} // namespace
} // namespace lomira
