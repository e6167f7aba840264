/*
 * Checks the recovery card of the `karta` command: what it computes from concentrations or from
 * volumes, its text report, and the lines it refuses. Odzysk() fixes the card type and feeds the
 * rows as standard input. In the concentration form a row holds the initial amount, the added
 * amount and then the readings; a reading marked with ! stays in the row but out of the results. A
 * recovery is the reading less the initial amount, divided by the added amount.
 */
#include "RunCommand.h"

#include <QJsonArray>
#include <cmath>
#include <gtest/gtest.h>

using lomira::test::CommandOutcome;
using lomira::test::RunCommand;

namespace {

// The dash for standard input goes last, after the options of the case.
CommandOutcome Odzysk(QStringList args, const QString& input) {
    return RunCommand(QStringLiteral("karta"),
                      QStringList{QStringLiteral("--typ"), QStringLiteral("odzysk")} + args +
                          QStringList{QStringLiteral("-")},
                      input);
}

} // namespace

TEST(KartaOdzysk, BothInputWaysGiveTheSameRecoveries) {
    // Point 1: 98 and 102 % (the 3.30 rejected); point 2: 90, 80 and 85 %; point 3 has no
    // added amount and is left out. In volumes: cs·Vs/(Vs+Vw) = c0 and cw·Vw/(Vs+Vw) = Δ.
    const QString stezenia =
        QStringLiteral("1 2 2,96 3.04 !3.30\n1;4;4,6;4,2;4,4\n1 0 1.1 1.1 1.1\n");
    // The columns are cs, Vs, cw and Vw. Row 1 gives 1.25 * 4/5 = 1 and 10 * 1/5 = 2, row 2 gives
    // 1 and 20 * 1/5 = 4, the same amounts as above, so one set of expectations serves both forms.
    const QString objetosci = QStringLiteral(
        "1.25 4 10 1 2.96 3.04 !3.30\n1,25 4 20 1 4.6 4.2 4.4\n1 10 5 0 1.1 1.1 1.1\n");
    struct Case {
        const char* name;
        QStringList args;
        QString input;
    };
    const Case cases[] = {
        {"stężenia", {QStringLiteral("--json")}, stezenia},
        {"objętości", {QStringLiteral("--json"), QStringLiteral("--objetosci")}, objetosci}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandOutcome o = Odzysk(c.args, c.input);
        ASSERT_EQ(o.code, 0) << o.err.toStdString();
        const QJsonObject j = o.json();
        EXPECT_EQ(j[QStringLiteral("typ")].toString(), QStringLiteral("odzysk"));
        EXPECT_EQ(j[QStringLiteral("n")].toInt(), 5);
        // The mean is taken over the five recoveries, 455/5 = 91, not over the two point means,
        // which would give 92.5.
        EXPECT_NEAR(j[QStringLiteral("srednia")].toDouble(), 91, 1e-9);
        const QJsonArray points = j[QStringLiteral("odzysk_punktow")].toArray();
        ASSERT_EQ(points.size(), 3);
        EXPECT_NEAR(points[0].toDouble(), 100, 1e-9);
        EXPECT_NEAR(points[1].toDouble(), 85, 1e-9);
        // A point without a recovery keeps its place as null, so the positions still match the
        // input rows.
        EXPECT_TRUE(points[2].isNull());
        const double sd = j[QStringLiteral("sd")].toDouble();
        // The deviations from 91 are 7, 11, -1, -11 and -6; their squares sum to 328, and 328/4 =
        // 82.
        EXPECT_NEAR(sd, std::sqrt(82.0), 1e-9);
        EXPECT_NEAR(j[QStringLiteral("granice_gorne")].toArray()[2].toDouble(), 91 + 3 * sd, 1e-9);
        EXPECT_NEAR(j[QStringLiteral("granice_dolne")].toArray()[0].toDouble(), 91 - sd, 1e-9);
        const QJsonObject line = j[QStringLiteral("regresja")].toObject();
        // The line counts points, not recoveries, and the point with nothing added belongs to it
        // although its recovery is null.
        EXPECT_EQ(line[QStringLiteral("n")].toInt(), 3);
    }
}

TEST(KartaOdzysk, TextReportAndNormativeLimits) {
    // The limits come from the normative mean and SD, 100 + 3 * 5 = 115. A single added amount
    // cannot carry a regression, but that costs the report one line of explanation and not the
    // run, which still ends with code 0.
    const CommandOutcome o = Odzysk({QStringLiteral("--norm"), QStringLiteral("100,5")},
                                    QStringLiteral("1 2 2,96 3,04\n"));
    ASSERT_EQ(o.code, 0) << o.err.toStdString();
    EXPECT_TRUE(o.out.contains(QStringLiteral("Punkt 1: średnia odczytów = 3, odzysk = 100,00 %")))
        << o.out.toStdString();
    EXPECT_TRUE(o.out.contains(QStringLiteral("Średni odzysk = 100,00 %")));
    EXPECT_TRUE(o.out.contains(QStringLiteral("górna granica dopuszczalna = 115,00 %")));
    EXPECT_TRUE(o.out.contains(QStringLiteral(
        "Regresja odzysku: Do sporządzenia wykresu potrzebne są przynajmniej dwa różne "
        "dodatki wzorca")));
}

TEST(KartaOdzysk, BadInputIsRefusedWithItsLine) {
    struct Case {
        const char* name;
        QStringList args;
        QString input;
        QString message;
    };
    // Readings must be as many in each row as in the first. In "one recovery" the ! leaves a
    // single result, too few for an SD, so the message is about the calculation and names no row.
    const Case cases[] = {
        {"rejected added amount", {}, QStringLiteral("1 !2 3\n"), QStringLiteral("Wiersz 1:")},
        {"no readings", {}, QStringLiteral("1 2\n"), QStringLiteral("Wiersz 1:")},
        {"uneven readings", {}, QStringLiteral("1 2 3 3\n1 2 3\n"), QStringLiteral("Wiersz 2:")},
        {"not a number", {}, QStringLiteral("1 2 x\n"), QStringLiteral("Wiersz 1:")},
        {"one recovery",
         {},
         QStringLiteral("1 2 3 !3\n"),
         QStringLiteral("Błąd przy obliczeniu odzysku")},
        {"empty", {}, QString(), QStringLiteral("żadnego punktu")},
        {"volumes for another card",
         {QStringLiteral("--objetosci")},
         QStringLiteral("1\n"),
         QStringLiteral("--objetosci dotyczy tylko badań odzysku")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandOutcome o =
            std::string(c.name) == "volumes for another card"
                ? RunCommand(QStringLiteral("karta"),
                             {QStringLiteral("--typ"), QStringLiteral("shewhart"),
                              QStringLiteral("--objetosci"), QStringLiteral("-")},
                             c.input)
                : Odzysk(c.args, c.input);
        EXPECT_EQ(o.code, 2);
        EXPECT_TRUE(o.err.contains(c.message)) << o.err.toStdString();
        EXPECT_TRUE(o.out.isEmpty());
    }
}
