/*
 * Checks recovery cards, where a reading is turned into the percentage of an added amount that was
 * found again: (reading - starting concentration) / added amount · 100. Fill() loads the points,
 * after which the tests ask the card for single recoveries, let Oblicz_odzysk() compute the mean,
 * SD and limits, or fit found against added amounts. Rejected readings and points without an added
 * amount must stay out of the mean. The line is obtained in two ways, from
 * Oblicz_regresje_odzysku() and from the card's own Obliczenie_krzywej(), and both must agree.
 */
#include "cards/RecoveryCard.h"

#include "cards/CardComputation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace lomira;

namespace {

// One recovery point: sample concentration, added amount, readings (negative = rejected,
// written as the magnitude).
struct Point {
    double c0;
    double delta;
    std::vector<double> readings;
    // One flag for each reading; left empty, it means that no reading is rejected.
    std::vector<bool> rejected = {};
};

// The list must not be empty, and the first point sets the number of readings for the whole card,
// so each other point needs at least as many. The card counts points and readings from 1, the
// vectors from 0.
void Fill(TLomiraV& s, const std::vector<Point>& points) {
    s.Clear();
    s.typ_danych = cKartaOdzysku;
    s.Setile_powt(static_cast<int>(points.front().readings.size()));
    s.Setile(static_cast<int>(points.size()));
    for (int i = 1; i <= s.ile(); ++i) {
        const Point& p = points[static_cast<std::size_t>(i - 1)];
        s.Punkt(i).wart_x = p.c0;
        s.Punkt(i).wart_y = p.delta;
        for (int k = 1; k <= s.ilepowt(); ++k) {
            s.Punkt(i).odczyty[static_cast<std::size_t>(k)] =
                p.readings[static_cast<std::size_t>(k - 1)];
            s.Punkt(i).odrzuc_odczyt[static_cast<std::size_t>(k)] =
                !p.rejected.empty() && p.rejected[static_cast<std::size_t>(k - 1)];
        }
    }
}

} // namespace

TEST(RecoveryCard, MeanOverSingleReadingsNotOverPointMeans) {
    StudyEnvironment env;
    TLomiraV s(env);
    // Point 1: 98 and 102 %; point 2: 110 % and a rejected 150 %.
    Fill(s, {{1, 2, {2.96, 3.04}}, {1, 2, {3.2, 4.0}, {false, true}}});
    EXPECT_NEAR(s.Odzysk(1, 1), 98, 1e-9);
    EXPECT_NEAR(s.SredniOdzysk(2), 110, 1e-9);
    EXPECT_NEAR(s.OdchylOdzysku(1), 2.8284271247461903, 1e-9);
    EXPECT_EQ(s.OdchylOdzysku(2), 0);
    ASSERT_TRUE(Obliczenie_karty(s, OpcjeKart{}).ok());
    // The three valid readings give (98 + 102 + 110) / 3 = 103.33; averaging the point means 100
    // and 110 would give 105.
    EXPECT_NEAR(s.srednia, 310.0 / 3, 1e-9);
    const double sd =
        std::sqrt(((98 - 310.0 / 3) * (98 - 310.0 / 3) + (102 - 310.0 / 3) * (102 - 310.0 / 3) +
                   (110 - 310.0 / 3) * (110 - 310.0 / 3)) /
                  2);
    EXPECT_NEAR(s.odchyl, sd, 1e-9);
    EXPECT_NEAR(s.odchyl_sredn_odzysku, sd / std::sqrt(3.0), 1e-9);
    // Entries 2 and 5 of granice lie three SDs below and above the mean; entries 1 and 4 lie two
    // SDs away.
    EXPECT_NEAR(s.granice[2], s.srednia - 3 * sd, 1e-9);
    EXPECT_NEAR(s.granice[5], s.srednia + 3 * sd, 1e-9);
}

TEST(RecoveryCard, PointsWithoutAddedAmountOrValidReadingsAreLeftOut) {
    StudyEnvironment env;
    TLomiraV s(env);
    // The second point has no added amount, the third only rejected readings: neither
    // counts as a 0 % recovery.
    Fill(s, {{1, 2, {2.96, 3.04}}, {1, 0, {1.1, 1.2}}, {1, 3, {9, 9}, {true, true}}});
    EXPECT_EQ(s.SredniOdzysk(2), 0);
    EXPECT_EQ(s.Srednia_otrzymana(3), 0);
    // Only the two readings of the first point count, and their mean is (98 + 102) / 2 = 100.
    EXPECT_EQ(IleOdzyskow(s), 2);
    ASSERT_TRUE(Oblicz_odzysk(s).ok());
    EXPECT_NEAR(s.srednia, 100, 1e-9);
}

TEST(RecoveryCard, TooFewRecoveriesFailWithTheirResults) {
    StudyEnvironment env;
    TLomiraV s(env);
    Fill(s, {{1, 2, {3.2, 5.0}, {false, true}}});
    EXPECT_FALSE(Oblicz_odzysk(s).ok());
    // A failure still leaves what could be worked out: one recovery has a mean, (3.2 - 1) / 2 =
    // 110 %, but its SD is reported as 0.
    EXPECT_NEAR(s.srednia, 110, 1e-9);
    EXPECT_EQ(s.odchyl, 0);
    Fill(s, {{1, 2, {3.2, 5.0}, {true, true}}});
    EXPECT_FALSE(Oblicz_odzysk(s).ok());
    EXPECT_EQ(s.srednia, 0);
    // One point with two valid readings is a card.
    Fill(s, {{1, 2, {2.96, 3.04}}});
    EXPECT_TRUE(Oblicz_odzysk(s).ok());
}

TEST(RecoveryCard, AcceptedNormativeValuesAreUsedAsTheyStand) {
    StudyEnvironment env;
    TLomiraV s(env);
    Fill(s, {{1, 2, {2.96, 3.04}}});
    s.WartNorm.przyjete = true;
    s.WartNorm.srednia1 = 100;
    s.WartNorm.odchyl1 = 0;
    ASSERT_TRUE(Oblicz_odzysk(s).ok());
    // An accepted SD of 0 is not replaced by the computed one, so all limits fall together on the
    // accepted mean.
    for (const double g : s.granice)
        EXPECT_EQ(g, 100);
    s.WartNorm.odchyl1 = 5;
    ASSERT_TRUE(Oblicz_odzysk(s).ok());
    // Two accepted SDs either side: 100 - 2 · 5 and 100 + 2 · 5.
    EXPECT_EQ(s.granice[1], 90);
    EXPECT_EQ(s.granice[4], 110);
}

TEST(RecoveryCard, VolumeLayoutDilutesSampleAndStandardTogether) {
    StudyEnvironment env;
    TLomiraV s(env);
    // The added amount is given as 0 because in this layout it comes from the volumes.
    Fill(s, {{2, 0, {2.75, 2.85}}});
    s.jak_Odzysk = zObjetosciRrow;
    s.Punkt(1).wart_v1 = 9;
    s.Punkt(1).wart_v2 = 10;
    s.Punkt(1).wart_v3 = 1;
    // Nine volumes of sample at 2 and one of standard at 10 make ten: 2 · 9 / 10 = 1.8 before the
    // addition and 10 · 1 / 10 = 1 added. The reading 2.75 then recovers (2.75 - 1.8) / 1 = 95 %.
    EXPECT_NEAR(s.stezeniePrzedDodatkiem(1), 1.8, 1e-12);
    EXPECT_NEAR(s.dodatekOdzysku(1), 1, 1e-12);
    EXPECT_NEAR(s.Odzysk(1, 1), 95, 1e-9);
    ASSERT_TRUE(Oblicz_odzysk(s).ok());
    EXPECT_NEAR(s.srednia, 100, 1e-9);
    // No volume at all: no added amount, no recovery.
    s.Punkt(1).wart_v1 = 0;
    s.Punkt(1).wart_v3 = 0;
    EXPECT_EQ(s.dodatekOdzysku(1), 0);
    EXPECT_FALSE(Oblicz_odzysk(s).ok());
}

TEST(RecoveryCard, RegressionNeedsTwoDifferentAddedAmounts) {
    StudyEnvironment env;
    TLomiraV s(env);
    struct Case {
        const char* name;
        double second;
        bool different;
    };
    // The tolerance is relative: 10 and 10.005 differ by 0.05 % and count as the same amount,
    // although the plain difference is more than 0.001; 10.02 differs by 0.2 %.
    const Case cases[] = {{"within a thousandth", 10.005, false}, {"beyond it", 10.02, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(s, {{0, 10, {9.8}}, {0, c.second, {9.9}}});
        EXPECT_EQ(s.Sa_rozne_dodatki_wzorca(), c.different);
        const Result<RegresjaOdzysku> line = Oblicz_regresje_odzysku(s);
        EXPECT_EQ(line.ok(), c.different);
        if (!c.different) {
            EXPECT_EQ(line.error().toStdString(),
                      "Do sporządzenia wykresu potrzebne są przynajmniej dwa różne dodatki "
                      "wzorca");
        }
    }
}

TEST(RecoveryCard, RegressionFitsPointsWithValidReadingsOnly) {
    StudyEnvironment env;
    env.rsdKrzywej = 1;
    TLomiraV s(env);
    // Found = 0.1 + 0.9 · added over three points; the fourth, all rejected, would spoil it.
    Fill(s, {{1, 1, {2.0, 2.0}},
             {1, 2, {2.8, 3.0}},
             {1, 3, {3.8, 3.8}},
             {1, 4, {50, 50}, {true, true}}});
    const Result<RegresjaOdzysku> line = Oblicz_regresje_odzysku(s);
    ASSERT_TRUE(line.ok()) << line.error().toStdString();
    EXPECT_EQ(line->n, 3);
    EXPECT_NEAR(line->a, 0.1, 1e-9);
    EXPECT_NEAR(line->b, 0.9, 1e-9);
    EXPECT_NEAR(line->r, 1, 1e-9);
    // A fourth amount met only by rejected readings does not make the amounts differ.
    Fill(s, {{1, 1, {2.0}}, {1, 4, {50}, {true}}});
    EXPECT_FALSE(s.Sa_rozne_dodatki_wzorca());
}

TEST(RecoveryCard, StudysOwnLineLeavesOutPointsWithoutAValidReading) {
    StudyEnvironment env;
    TLomiraV s(env);
    // The middle point lost every reading: as the chart draws the study's own line, it must
    // be the fitted line of the other three, whatever the study's formula.
    Fill(s, {{1, 1, {2.0}}, {1, 2, {50}, {true}}, {1, 2, {2.9}}, {1, 3, {3.8}}});
    // The study's default formula is deliberately another one; the type passed to
    // Obliczenie_krzywej() must win.
    s.domyslny_wzor = kOdwrotn;
    ASSERT_TRUE(s.Obliczenie_krzywej(kLiniowa)) << s.errorstr.toStdString();
    EXPECT_EQ(s.nn, 3);
    // Points left out do not keep their place: the third point entered becomes the second of the
    // line, at 2 added and 2.9 - 1 = 1.9 found.
    EXPECT_DOUBLE_EQ(s.GetX(2), 2);
    EXPECT_NEAR(s.GetY(2), 1.9, 1e-12);
    EXPECT_NEAR(s.AX, 0.1, 1e-9);
    EXPECT_NEAR(s.BX, 0.9, 1e-9);
}

TEST(RecoveryCard, ALastPointWithNothingAddedAndNothingFoundStaysOnTheLine) {
    StudyEnvironment env;
    TLomiraV s(env);
    // (0, 0) is a measured point of the line, not an empty row of the grid.
    Fill(s, {{1, 2, {3.0}}, {1, 4, {4.6}}, {1, 0, {1.0}}});
    const Result<RegresjaOdzysku> line = Oblicz_regresje_odzysku(s);
    ASSERT_TRUE(line.ok()) << line.error().toStdString();
    // Dropping the last point would leave a line through (2, 2) and (4, 3.6), with slope 0.8 and
    // intercept 0.4.
    EXPECT_EQ(line->n, 3);
    ASSERT_TRUE(s.Obliczenie_krzywej(kLiniowa));
    EXPECT_EQ(s.nn, 3);
    EXPECT_NEAR(s.AX, line->a, 1e-12);
    EXPECT_NEAR(s.BX, line->b, 1e-12);
    // Through (0, 0), (2, 2) and (4, 3.6): b = 0.9, a = 1.8667 - 0.9 · 2 = 1/15.
    EXPECT_NEAR(line->b, 0.9, 1e-9);
    EXPECT_NEAR(line->a, 1.0 / 15, 1e-9);
}
