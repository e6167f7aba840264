/*
 * Drives two subcommands, masa and wyrazenie, in-process through RunCommand and checks their exit
 * codes and text. A table of short calls feeds one parameterised test, where the exit code decides
 * whether the expected text is the full output or part of an error. Separate tests cover the
 * longer report and the JSON output, whose computed masses are compared with a tolerance. Each
 * call builds its own dispatcher and streams, so the cases share no state.
 */
#include "RunCommand.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using lomira::test::CommandOutcome;
using lomira::test::RunCommand;

namespace {

// The name becomes the last part of the test's name, so it must be unique in the table and hold
// just letters, digits and underscores.
struct CliCase {
    const char* name;
    const char* command;
    QStringList args;
    int code;
    const char* out; // whole standard output, or for failures a part of standard error
};

class ToolCommands : public testing::TestWithParam<CliCase> {};

TEST_P(ToolCommands, PrintTheValueOrTheReason) {
    const CliCase& c = GetParam();
    const CommandOutcome outcome = RunCommand(QString::fromLatin1(c.command), c.args);
    EXPECT_EQ(outcome.code, c.code) << c.name << ": " << outcome.err.toStdString();
    if (c.code == 0) {
        EXPECT_EQ(outcome.out, QString::fromUtf8(c.out)) << c.name;
    } else {
        // A refused call leaves standard output empty; the message is looked for in standard
        // error, where other text may surround it.
        EXPECT_TRUE(outcome.out.isEmpty()) << c.name;
        EXPECT_TRUE(outcome.err.contains(QString::fromUtf8(c.out)))
            << c.name << ": " << outcome.err.toStdString();
    }
}

// Some rows fix rules of the grammar: powers group from the right, so 2^3^2 is 2^9 = 512, and a
// leading minus binds before the power, so -2^2 is (-2)^2 = 4. With --e the places count
// significant digits: 123456 at 3 gives 1,23E5. An argument such as --2 is taken for an option,
// not for an expression.
INSTANTIATE_TEST_SUITE_P(
    Cli, ToolCommands,
    testing::Values(
        CliCase{"precedence", "wyrazenie", {"2+3*4"}, 0, "14\n"},
        CliCase{"power_right", "wyrazenie", {"2^3^2"}, 0, "512\n"},
        CliCase{"unary_minus", "wyrazenie", {"-2^2"}, 0, "4\n"},
        CliCase{"decimal_comma", "wyrazenie", {"1,5*2"}, 0, "3\n"},
        CliCase{"fraction", "wyrazenie", {"2^-1"}, 0, "0,5\n"},
        CliCase{"decimals", "wyrazenie", {"2/3", "--miejsca", "4"}, 0, "0,6667\n"},
        CliCase{"scientific", "wyrazenie", {"123456", "--e", "--miejsca=3"}, 0, "1,23E5\n"},
        CliCase{"named_lines", "wyrazenie", {"a=2", "b=a*3", "a+b"}, 0, "a = 2\nb = 6\n8\n"},
        CliCase{"division_by_zero", "wyrazenie", {"10/0"}, 2, "Dzielenie przez zero."},
        CliCase{"ln_zero", "wyrazenie", {"LN(0)"}, 2, "Logarytm z liczby niedodatniej."},
        CliCase{"double_minus", "wyrazenie", {"--2"}, 2, "Nieznana opcja: --2"},
        CliCase{"open_paren", "wyrazenie", {"(2+3"}, 2,
                "Oczekiwany operator lub zamknięcie nawiasu.\nLinia nr 1"},
        CliCase{"unknown_name", "wyrazenie", {"1", "SQRTX(16)"}, 2,
                "Oczekiwano wyrażenia.\nLinia nr 2"},
        CliCase{"no_expression", "wyrazenie", {}, 2, "Podaj wyrażenie."},
        CliCase{"bad_decimals", "wyrazenie", {"1", "--miejsca", "13"}, 2, "Liczba miejsc"},
        CliCase{"hydrate", "masa", {"CuSO4*5H2O"}, 0, "249,686\n"},
        CliCase{"water", "masa", {"H2O"}, 0, "18,0153\n"},
        CliCase{"unknown_symbol", "masa", {"Xx2"}, 2, "Błędny wzór: Xx2"},
        CliCase{"stray_digit", "masa", {"2H2O"}, 2, "Błędny wzór"},
        CliCase{"lower_case", "masa", {"hx2"}, 2, "Błędny wzór"},
        CliCase{"unclosed", "masa", {"Ca(OH2"}, 2, "Błędny wzór"},
        CliCase{"no_formula", "masa", {}, 2, "Podaj jeden wzór."}),
    [](const testing::TestParamInfo<CliCase>& row) { return std::string(row.param.name); });

TEST(MasaCommand, ReportAndJson) {
    const CommandOutcome report = RunCommand(QStringLiteral("masa"), {"Ca(OH)2", "--raport"});
    EXPECT_EQ(report.code, 0);
    // Rounding comes after the multiplication: twice the printed 15,999 would be 31,998, but the
    // row shows 31,999.
    EXPECT_EQ(report.out, QStringLiteral("Ca(OH)2\n"
                                         " 2 H  *     1,008 =     2,016\n"
                                         " 2 O  *    15,999 =    31,999\n"
                                         " 1 Ca *    40,078 =    40,078\n"
                                         "-----------------------------\n"
                                         "Razem:                 74,093 g/mol\n"));
    const CommandOutcome json = RunCommand(QStringLiteral("masa"), {"C6H12O6", "--json"});
    EXPECT_EQ(json.code, 0);
    EXPECT_NEAR(json.json()[QStringLiteral("masa")].toDouble(), 180.15768, 1e-9);
    EXPECT_EQ(json.json()[QStringLiteral("miejsca")].toInt(), 3);
    // Carbon's share of the mass: six atoms of 12.011 make 72.066, about 0.4 of the whole.
    EXPECT_NEAR(json.json()[QStringLiteral("mnoznik_c")].toDouble(), 72.066 / 180.15768, 1e-12);
    EXPECT_EQ(json.json()[QStringLiteral("pierwiastki")].toObject()[QStringLiteral("H")].toInt(),
              12);
}

TEST(WyrazenieCommand, Json) {
    const CommandOutcome json = RunCommand(QStringLiteral("wyrazenie"), {"x=2", "x*x", "--json"});
    EXPECT_EQ(json.code, 0);
    const QJsonArray rows = json.json()[QStringLiteral("wiersze")].toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("nazwa")].toString(), QStringLiteral("x"));
    EXPECT_EQ(rows[1].toObject()[QStringLiteral("wyrazenie")].toString(), QStringLiteral("x*x"));
    // The overall result is the value of the last line, here 2*2.
    EXPECT_EQ(json.json()[QStringLiteral("wynik")].toDouble(), 4);
}

} // namespace
