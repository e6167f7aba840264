/*
 * Checks the parser of calibration levels, where each line gives an X followed by its readings,
 * and every level must have as many readings as the first.
 */
#include "calc/CalibrationLevels.h"

#include <gtest/gtest.h>

using namespace lomira;

TEST(CalibrationLevels, SeparatorsDecimalMarksAndComments) {
    // Blanks, tabs and semicolons separate the values, while comma and point are both decimal
    // marks, even in one line: the second line is X 0.5 with the readings 0.101, 0.099 and 0.1.
    const auto levels = ParseCalibrationLevels(
        QStringLiteral("# X; odczyty\n0,5 0.101;0,099\t0.1  # poziom 1\n\n1.0;0,2 0.21 0,19\n"));
    ASSERT_TRUE(levels.ok()) << levels.error().toStdString();
    ASSERT_EQ(levels->size(), 2u);
    EXPECT_DOUBLE_EQ(levels->at(0).x, 0.5);
    EXPECT_EQ(levels->at(0).odczyty, (std::vector<double>{0.101, 0.099, 0.1}));
    EXPECT_DOUBLE_EQ(levels->at(1).odczyty.at(1), 0.21);
}

TEST(CalibrationLevels, BadLinesAreNamed) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 2\n2 abc\n", "Wiersz 2: To nie jest liczba: abc"},
        {"1\n", "Wiersz 1: po X brak odczytu"},
        {"1 2 3\n2 4\n", "Wiersz 2: liczba odczytów inna niż w pierwszym poziomie"},
    };
    for (const Case& c : cases) {
        const auto levels = ParseCalibrationLevels(QString::fromUtf8(c.text));
        EXPECT_FALSE(levels.ok()) << c.text;
        EXPECT_EQ(levels.error(), QString::fromUtf8(c.error)) << c.text;
    }
}

TEST(CalibrationLevels, TextWithoutLevelsGivesNone) {
    const auto levels = ParseCalibrationLevels(QStringLiteral("# tylko komentarz\n\n"));
    // A text without levels is a success with an empty list, so callers must check for that
    // themselves.
    ASSERT_TRUE(levels.ok());
    EXPECT_TRUE(levels->empty());
}
