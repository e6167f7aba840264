/*
 * Checks the text a regression gives for its formula in three forms: plain, with exponents wrapped
 * in & signs, and solved for X. The coefficients are set by hand on a one-point regression and no
 * fit is run, so the strings rest on the formula and its coefficients alone.
 */
#include "PointsRegression.h"

#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::PointsRegression;

TEST(FormulaText, EveryFormulaInPlainMarkupAndSolvedForm) {
    struct Case {
        TWariantWzoru wariant;
        double a, b, c, d;
        const char* plain;
        const char* markup;
        const char* solved;
    };
    // The solved forms carry derived numbers: for the line with a = -0.5 and b = 2 they are 1/b =
    // 0,5 and -a/b = +0,25, and for the power 0.5 the exponent becomes 2. The polynomials expect
    // an empty solved form.
    const Case cases[] = {
        {kOdzera, 0, 2.5, 0, 0, " Y = 2,5 * X", " Y = 2,5 * X", " X = Y * 0,4"},
        {kLiniowa, -0.5, 2, 0, 0, " Y = -0,5 +2 * X", " Y = -0,5 +2 * X", " X = Y * 0,5 +0,25"},
        {kOdwrotn, 1.5, -3, 0, 0, " Y = 1,5 -3 / X", " Y = 1,5 -3 / X", " X = -3/ (  Y  -1,5 )"},
        {kExpX, 2, 0.25, 0, 0, " Y = 2 *  EXP ( 0,25 * X )", " Y = 2 *  EXP ( 0,25 * X )",
         " X = LN ( Y / 2) / 0,25"},
        {kXdoPot, 3, 0.5, 0, 0, " Y = 3 * X ^  0,5", " Y = 3 * X &^ +0,5&", " X = ( Y / 3) ^  2"},
        {kWielomian2st, 1, -2, 0.5, 0, " Y = 1 -2 * X +0,5 * X^2", " Y = 1 -2 * X +0,5 * X&^2&",
         ""},
        {kWielomian3st, 1, 2, -3, 4, " Y = 1 +2 * X -3 * X^2  +4 * X^3",
         " Y = 1 +2 * X -3 * X&^2&  +4 * X&^3&", ""},
    };
    for (const Case& c : cases) {
        PointsRegression r({1}, {1}, c.wariant);
        r.AX = c.a;
        r.BX = c.b;
        r.CX = c.c;
        r.DX = c.d;
        EXPECT_EQ(r.zapis_wzoru(), QString::fromUtf8(c.plain)) << int(c.wariant);
        EXPECT_EQ(r.zapis_wzoru_ind(), QString::fromUtf8(c.markup)) << int(c.wariant);
        EXPECT_EQ(r.zapis_po_X(), QString::fromUtf8(c.solved)) << int(c.wariant);
    }
}

TEST(FormulaText, CaptionListsHaveTenEntries) {
    // ASSERT rather than EXPECT, so that a short list ends the test before at() reads past its
    // end.
    ASSERT_EQ(FormulaNames().size(), 10);
    ASSERT_EQ(FormulaNamesMarkup().size(), 10);
    EXPECT_EQ(FormulaNames().at(kXdoPot), QStringLiteral(" Y = a * X ^b "));
    EXPECT_EQ(FormulaNamesMarkup().at(kWielomian3st),
              QStringLiteral(" Y = a + b*X+ c*X &^2&+ d*X &^3&"));
    EXPECT_TRUE(FormulaNames().at(kNone).isEmpty());
}
