/*
 * Checks the calculation of Y from a given X on a fitted curve, together with the texts shown
 * around it. The points lie exactly on a known line, so the expected Y can be worked out by hand.
 * A refused calculation returns no value but a title, and sometimes a text, for the message. The
 * last two tests cover the counter and the list line, which need no curve.
 */
#include "app/core/ObliczenieY.h"

#include "model/StudyNameLookup.h"
#include "model/TLomiraV.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

// Gives a logarithmic method for whatever id is asked, so the curve needs no database to be
// treated as logarithmic.
class LogMethod : public StudyNameLookup {
public:
    std::optional<SubstanceNames> Substancja(int) const override { return std::nullopt; }
    std::optional<MethodNames> Metodyka(int) const override {
        MethodNames m;
        m.log = true;
        return m;
    }
    QString Osoba(int) const override { return {}; }
};

// Y = 2 + 3·X at X = 1, 2, 3, 4 (against log10 X when the method is logarithmic).
void Fill(TLomiraV& s, bool log) {
    s.Setile(4);
    for (int i = 1; i <= 4; ++i) {
        // For i = 2 the logarithmic case stores x = 100, whose log10 is 2, so both cases have y =
        // 8 and lie on the same line.
        s.Punkt(i).wart_x = log ? std::pow(10.0, i) : i;
        s.Punkt(i).wart_y = 2 + 3.0 * i;
    }
}

} // namespace

TEST(ObliczenieY, YOfXOrTheMessageThatRefusesIt) {
    StudyEnvironment env;
    TLomiraV s(env);
    Fill(s, false);
    const TWynikY y = ObliczY(s, kLiniowa, 2.5);
    ASSERT_TRUE(y.y.has_value());
    // 2 + 3 · 2.5 = 9.5.
    EXPECT_NEAR(*y.y, 9.5, 1e-12);
    const TWynikY zero = ObliczY(s, kOdwrotn, 0);
    EXPECT_FALSE(zero.y.has_value());
    EXPECT_EQ(zero.tytul, QStringLiteral("Dzielenie przez zero"));
    EXPECT_EQ(zero.tekst, QStringLiteral("nie można obliczyć Y wg. tego wzoru bo X=0"));
}

TEST(ObliczenieY, LogarithmicCurveRefusesXZeroAndTakesLogOfX) {
    LogMethod names;
    StudyEnvironment env;
    // The environment keeps just the address, so names is declared first and outlives both it and
    // the curve.
    env.nazwy = &names;
    TLomiraV s(env);
    Fill(s, true);
    // Neither zero nor a negative number has a logarithm. Both are refused by the title alone,
    // with an empty text.
    for (const double x : {0.0, -1.0}) {
        const TWynikY y = ObliczY(s, kLiniowa, x);
        EXPECT_FALSE(y.y.has_value()) << x;
        EXPECT_EQ(y.tytul, QStringLiteral("Tej liczby nie da się logarytmować")) << x;
        EXPECT_TRUE(y.tekst.isEmpty()) << x;
    }
    const TWynikY y = ObliczY(s, kLiniowa, 100);
    ASSERT_TRUE(y.y.has_value());
    // The logarithm is taken inside: log10 100 = 2, and 2 + 3 · 2 = 8.
    EXPECT_NEAR(*y.y, 8, 1e-12);
}

TEST(ObliczenieY, FailedFitGivesTheWarning) {
    StudyEnvironment env;
    TLomiraV s(env);
    // A single point does not determine a straight line, so the fit fails before any Y can be
    // computed.
    s.Setile(1);
    const TWynikY y = ObliczY(s, kLiniowa, 1);
    EXPECT_FALSE(y.y.has_value());
    EXPECT_EQ(y.tytul, QStringLiteral("Uwaga:"));
}

TEST(ObliczenieY, CounterWordFollowsThePolishPlural) {
    // The singular is for 1 alone, so 21 and 101 take "obliczeń". Endings 2 to 4 take
    // "obliczenia", except 12 to 14: 22 and 104 do, 12 and 112 do not.
    const std::pair<int, const char*> cases[] = {
        {0, "Wykonano 0 obliczeń"},       {1, "Wykonano 1 obliczenie"},
        {2, "Wykonano 2 obliczenia"},     {4, "Wykonano 4 obliczenia"},
        {5, "Wykonano 5 obliczeń"},       {12, "Wykonano 12 obliczeń"},
        {21, "Wykonano 21 obliczeń"},     {22, "Wykonano 22 obliczenia"},
        {25, "Wykonano 25 obliczeń"},     {101, "Wykonano 101 obliczeń"},
        {104, "Wykonano 104 obliczenia"}, {112, "Wykonano 112 obliczeń"},
    };
    for (const auto& [n, text] : cases) {
        EXPECT_EQ(LicznikObliczen(n), QString::fromUtf8(text)) << n;
    }
}

TEST(ObliczenieY, ListLinePadsOrCutsXToTenCharacters) {
    // "2,5" gets seven blanks to reach ten characters, and one more separates it from Y. A longer
    // X is cut, not rounded, so its last three digits are lost.
    EXPECT_EQ(LiniaObliczeniaY(QStringLiteral("2,5"), QStringLiteral("9,5")),
              QStringLiteral("X = 2,5        Y = 9,5"));
    EXPECT_EQ(LiniaObliczeniaY(QStringLiteral("1234567890123"), QStringLiteral("1")),
              QStringLiteral("X = 1234567890 Y = 1"));
}
