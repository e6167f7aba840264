#include "CurveReadings.h"
#include "StudyTestSupport.h"
#include "model/TLomiraVD.h"

#include <gtest/gtest.h>

using namespace lomira;

namespace {

// A curve of 5 levels with 3 readings each: reading k of level i is 10·i + k.
void FillCurve(TLomiraV& s) {
    std::vector<std::vector<double>> odczyty;
    for (int i = 1; i <= 5; ++i)
        odczyty.push_back({10.0 * i + 1, 10.0 * i + 2, 10.0 * i + 3});
    lomira::test::FillCurveReadings(s, odczyty);
}

} // namespace

TEST(TLomiraV, CurvePointsInBothDeviationModes) {
    StudyEnvironment env;
    TLomiraV s(env);
    FillCurve(s);
    EXPECT_EQ(s.nn, 5);
    EXPECT_DOUBLE_EQ(s.GetY(2), 22);
    env.rsdKrzywej = 1;
    // Setile runs again because nn is counted there: 5 level means become 5·3 = 15 single
    // readings.
    s.Setile(5);
    EXPECT_EQ(s.nn, 15);
    // Index 5 with 3 readings per level: level (5-1)/3+1 = 2, reading (5-1)%3+1 = 2.
    EXPECT_DOUBLE_EQ(s.GetY(5), 22); // reading 2 of point 2
    EXPECT_DOUBLE_EQ(s.GetX(5), 2);
    EXPECT_DOUBLE_EQ(s.GetX(15), 5);
    ASSERT_TRUE(s.Obliczenie_krzywej(kLiniowa)) << s.errorstr.toStdString();
    EXPECT_EQ(s.nn, 15);
    EXPECT_DOUBLE_EQ(s.BX, 10);
    EXPECT_EQ(s.biez_wariant, kLiniowa);
    // The factor is 1 while readings count singly and 1/√3 once a point is the mean of 3; it
    // follows the flag without a new fit.
    EXPECT_DOUBLE_EQ(s.MnoznikCI(), 1);
    env.rsdKrzywej = 0;
    EXPECT_DOUBLE_EQ(s.MnoznikCI(), 1 / std::sqrt(3.0));
}

TEST(TLomiraV, MeanOfReadingsLeavesRejectedOnesOut) {
    StudyEnvironment env;
    TLomiraV s(env);
    FillCurve(s);
    s.Punkt(1).odrzuc_odczyt[3] = true;
    EXPECT_DOUBLE_EQ(s.SredniY(1), 11.5);
    // With no reading left to average the mean is 0, not a division by zero.
    s.Punkt(1).odrzuc_odczyt[1] = s.Punkt(1).odrzuc_odczyt[2] = true;
    EXPECT_EQ(s.SredniY(1), 0);
}

// Reading 3 of level 1 rejected and every reading of level 4, each value worked out by hand
// from the readings that are left.
TEST(TLomiraV, RejectedReadingsStayOutOfTheCurve) {
    const struct {
        int mode;
        int points;
        double b, a, wariancja;
    } cases[] = {
        // Means 11,5 22 32 52 at X 1 2 3 5.
        {0, 4, 10.1, 1.6, 0.05},
        // 11 12, 21 22 23, 31 32 33, 51 52 53.
        {1, 11, 121.0 / 12, 5.0 / 3, 0.75},
    };
    for (const auto& c : cases) {
        StudyEnvironment env;
        env.rsdKrzywej = c.mode;
        TLomiraV s(env);
        FillCurve(s);
        s.Punkt(1).odrzuc_odczyt[3] = true;
        s.Punkt(4).odrzuc_odczyt[1] = s.Punkt(4).odrzuc_odczyt[2] = s.Punkt(4).odrzuc_odczyt[3] =
            true;
        for (int i = 1; i <= 5; ++i) {
            s.Punkt(i).wart_y = s.SredniY(i); // as the data entry keeps it
        }
        ASSERT_TRUE(s.Obliczenie_krzywej(kLiniowa)) << s.errorstr.toStdString();
        EXPECT_EQ(s.nn, c.points) << c.mode;
        EXPECT_EQ(s.IlePoziomowKrzywej(), 4) << c.mode;
        EXPECT_NEAR(s.BX, c.b, 1e-12) << c.mode;
        EXPECT_NEAR(s.AX, c.a, 1e-12) << c.mode;
        EXPECT_NEAR(s.wariancja, c.wariancja, 1e-12) << c.mode;
        EXPECT_DOUBLE_EQ(s.GetX(c.points), 5) << c.mode;
        EXPECT_DOUBLE_EQ(s.OblSredniaX(), c.mode == 0 ? 2.75 : 32.0 / 11) << c.mode;
    }
}

TEST(TLomiraV, LogarithmicMethodFitsAgainstLog10X) {
    lomira::test::LogarithmicCurve curve;
    TLomiraV& s = curve.s;
    ASSERT_TRUE(s.Obliczenie_krzywej(kLiniowa));
    EXPECT_TRUE(s.ZaleznoscLog);
    // The curve is y = 2 + 3·log10(x), so 6.5 gives log10(x) = (6.5-2)/3 = 1.5.
    EXPECT_NEAR(s.BX, 3, 1e-15);
    EXPECT_NEAR(s.oblicz_X(6.5), std::pow(10.0, 1.5), 1e-12);
}

TEST(TLomiraV, ClearGivesAnEmptyLinearCurve) {
    StudyEnvironment env;
    TLomiraV s(env);
    FillCurve(s);
    s.domyslny_wzor = kExpX;
    s.nazwy_zakr = {QStringLiteral("a"), QStringLiteral("b")};
    s.typ_danych = cShewhart;
    s.Clear();
    EXPECT_EQ(s.ile(), 0);
    EXPECT_EQ(s.ilepowt(), 1);
    EXPECT_EQ(s.typ_danych, cLomira);
    EXPECT_EQ(s.domyslny_wzor, kLiniowa);
    EXPECT_EQ(s.nazwy_zakr[0], QStringLiteral("10"));
    EXPECT_EQ(s.nazwy_zakr[1], QStringLiteral("90"));
    // Point 1 can still be reached when ile() is 0, and it must read as zero.
    EXPECT_EQ(s.Punkt(1).wart_x, 0);
    EXPECT_EQ(s.TytulWykrP, QStringList{QStringLiteral("Lomira kalibracji")});
    EXPECT_EQ(s.data_pocz.date(), QDate::currentDate());
}

TEST(TLomiraV, AssignKeepsTheTargetsIdAndComparisonStudies) {
    StudyEnvironment env;
    TLomiraVD source(env);
    FillCurve(source);
    source.id = 11;
    source.symbol = QStringLiteral("K-1");
    source.ile_porown_kart = 3;
    ASSERT_TRUE(source.Obliczenie_krzywej(kLiniowa));
    TLomiraVD target(env);
    target.id = 22;
    // A mark on the target's own comparison study shows whether Assign overwrites it.
    target.Dodatkowe(2).symbol = QStringLiteral("własna");
    target.Assign(source);
    EXPECT_EQ(target.id, 22);
    EXPECT_EQ(target.symbol, QStringLiteral("K-1"));
    EXPECT_EQ(target.ile(), 5);
    EXPECT_EQ(target.ilepowt(), 3);
    EXPECT_EQ(target.ile_porown_kart, 3);
    EXPECT_DOUBLE_EQ(target.BX, source.BX);
    EXPECT_DOUBLE_EQ(target.Punkt(4).odczyty[2], 42);
    EXPECT_EQ(target.Dodatkowe(2).symbol, QStringLiteral("własna"));
    EXPECT_TRUE(target.Dodatkowe(2).dodatkowa);
}

TEST(TLomiraV, DecimalsWrittenInTheValues) {
    StudyEnvironment env;
    TLomiraV s(env);
    // An empty curve falls back on 5 in both counts.
    EXPECT_EQ(s.KomaOstCyfX(), 5);
    EXPECT_EQ(s.MaxPCyfX(), 5);
    s.typ_danych = cShewhart;
    s.Setile(3);
    const double xs[] = {1, 2.5, 0.125};
    for (int i = 1; i <= 3; ++i) {
        s.Punkt(i).wart_x = xs[i - 1];
        s.Punkt(i).wart_y = i * 100;
    }
    // 0.125 needs the most decimals, 3; the whole numbers in Y still give 1.
    EXPECT_EQ(s.KomaOstCyfX(), 3);
    EXPECT_EQ(s.KomaOstCyfY(), 1);
    EXPECT_EQ(s.MaxPCyfX(), 1); // 2.5 rounds to 2
    EXPECT_EQ(s.MaxPCyfY(), 3);
}

TEST(TLomiraV, ThreeSignificantDigitsOfTheSmallestY) {
    StudyEnvironment env;
    TLomiraV s(env);
    s.typ_danych = cShewhart;
    struct Case {
        std::vector<double> ys;
        int decimals;
    };
    // 0.0123 shows three digits at 4 decimals, all zeros fall back on 5, and -1 becomes -1.00
    // because the sign takes no digit.
    const Case cases[] = {{{0.0123, 5}, 4}, {{0, 0}, 5}, {{-1, 40}, 2}};
    for (const Case& c : cases) {
        s.Setile(static_cast<int>(c.ys.size()));
        for (std::size_t i = 0; i < c.ys.size(); ++i) {
            s.Punkt(static_cast<int>(i) + 1).wart_y = c.ys[i];
        }
        EXPECT_EQ(s.Koma3cyfYN(), c.decimals) << c.ys.front();
    }
}

TEST(TLomiraV, ValuesOfCardsAndRecoveryPoints) {
    StudyEnvironment env;
    TLomiraV s(env);
    s.Setile(1);
    T1Pomiar& p = s.Punkt(1);
    p.wart_x = 2;
    p.wart_y = 4;
    s.typ_danych = cKartaProbPowtorz;
    // This type gives the mean of the pair, (2+4)/2 = 3.
    EXPECT_DOUBLE_EQ(s.wartY(1), 3);
    s.typ_danych = cKartaZakresu;
    env.biezacyZakres = zGorny;
    EXPECT_DOUBLE_EQ(s.wartY(1), 4);
    // Recovery from volumes: cs = 2, Vs = 9 ml, cw = 10, Vw = 1 ml gives c0 = 1.8 and Δ = 1.
    s.typ_danych = cKartaOdzysku;
    s.jak_Odzysk = zObjetosciRrow;
    // The reference p is used after this call, so changing the number of readings must leave the
    // points where they are.
    s.Setile_powt(2);
    p.wart_v1 = 9;
    p.wart_v2 = 10;
    p.wart_v3 = 1;
    p.odczyty[1] = 2.7;
    p.odczyty[2] = 2.9;
    EXPECT_DOUBLE_EQ(s.GetX(1), 1);
    // Mean reading 2.8 less c0 = 1.8 leaves 1.0, which over Δ = 1 is 100 % in wartY.
    EXPECT_NEAR(s.GetY(1), 1.0, 1e-15);
    EXPECT_NEAR(s.wartY(1), 100, 1e-12);
    EXPECT_DOUBLE_EQ(s.Oblicz_Stez_KPS(5), 5);
    // A zero slope cannot be divided by, so the result is 0.
    s.b_do_KPS = 0;
    EXPECT_EQ(s.Oblicz_Stez_KPS(5), 0);
}
