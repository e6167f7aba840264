/*
 * Tests how corridor pairs survive a trip through the settings file, including defaults and
 * out-of-range entries, and how a number is shortened to fit a cell of the values table.
 */
#include "base/IniFile.h"
#include "charts/study/CorridorSettings.h"
#include "charts/study/StudyChartTexts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lomira {
namespace {

TEST(CorridorSettings, DefaultsRoundTripAndClamping) {
    QTemporaryDir folder;
    IniFile ini(folder.filePath(QStringLiteral("lomira_cs.ini")));
    // The file does not exist yet, so what comes back is the default: one grey pair with m = 0.
    std::vector<ParaKorytarza> pary = CzytajParyKorytarza(ini);
    ASSERT_EQ(pary.size(), 1u);
    EXPECT_EQ(pary[0].m, 0);
    EXPECT_EQ(pary[0].kolor, QColor(0x80, 0x80, 0x80));

    pary = {{0, Qt::gray}, {2, QColor(0x00, 0x00, 0x80)}, {20, QColor(1, 2, 3)}};
    ASSERT_TRUE(ZapiszParyKorytarza(ini, pary));
    // Red sits in the lowest byte and blue in the third, so dark blue 00 00 80 is stored as
    // 0x800000.
    EXPECT_EQ(ini.readInteger(QStringLiteral("LINIE PRZEDZ UFN"), QStringLiteral("Kolor2"), 0),
              0x800000); // the platform's BGR integer
    const std::vector<ParaKorytarza> odczytane = CzytajParyKorytarza(ini);
    ASSERT_EQ(odczytane.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(odczytane[i].m, pary[i].m);
        EXPECT_EQ(odczytane[i].kolor, pary[i].kolor);
    }

    // Nine pairs are cut to five and m = 99 to 20. Pairs 4 and 5 were never stored, so they take
    // their defaults.
    ini.writeInteger(QStringLiteral("LINIE PRZEDZ UFN"), QStringLiteral("ILE"), 9);
    ini.writeInteger(QStringLiteral("LINIE PRZEDZ UFN"), QStringLiteral("M1"), 99);
    const std::vector<ParaKorytarza> przyciete = CzytajParyKorytarza(ini);
    EXPECT_EQ(przyciete.size(), 5u);
    EXPECT_EQ(przyciete[0].m, 20);
    EXPECT_EQ(przyciete[4].m, 5); // default of the fifth pair
    EXPECT_EQ(przyciete[4].kolor, QColor(Qt::blue));
}

TEST(ValuesTableCell, NeverLongerThanEightCharactersAndNeverCut) {
    struct Przypadek {
        double v;
        const char* tekst;
    };
    // The exponent form is used when plain digits do not fit: eight digits stay whole, nine become
    // "1,23E8". The mantissa gives way to the exponent, as "-1,50E-12" would take nine characters.
    const Przypadek przypadki[] = {
        {0.21, "0,21"},
        {123.456, "123,5"},
        {-0.000123456, "-1,23E-4"},
        {12345678, "12345678"},
        {123456789, "1,23E8"},
        {-1.5e-12, "-1,5E-12"},
        {0, "0"},
    };
    for (const Przypadek& p : przypadki) {
        const QString tekst = KomorkaTabeli(p.v, QLatin1Char(','));
        EXPECT_EQ(tekst, QString::fromUtf8(p.tekst)) << p.v;
        EXPECT_LE(tekst.size(), 8);
    }
}

} // namespace
} // namespace lomira
