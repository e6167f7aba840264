/*
 * Runs the krzywa command with calibration points from a data file or from input text, then judges
 * its exit code, its JSON or readable output and its error text. Expected values come from
 * certified regression results, from curves with coefficients chosen beforehand, or from a formula
 * worked out in the test. Where JSON is read, the exit code is asserted first, so a failed run
 * stops the test and shows its error text.
 */
#include "RunCommand.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::cli;

namespace {

using Outcome = lomira::test::CommandOutcome;

Outcome Krzywa(const QStringList& args, const QString& input = QString()) {
    return lomira::test::RunCommand(QStringLiteral("krzywa"), args, input);
}

QString DataFile(const char* name) {
    return QStringLiteral(LOMIRA_TEST_DATA_DIR) + QStringLiteral("/calc/") +
           QString::fromUtf8(name);
}

// Counts agreeing significant digits as the negative decimal logarithm of the relative error:
// 1.001 against 1 gives 3. An exact match returns 17, about the limit of a double, because the
// logarithm of zero is not finite. A key absent from the JSON reads as 0 and scores 0 digits, so
// it fails the comparison.
double Digits(double value, double certified) {
    return value == certified ? 17 : -std::log10(std::fabs((value - certified) / certified));
}

} // namespace

TEST(KrzywaCommand, ReproducesTheCertifiedStraightLines) {
    const Outcome norris = Krzywa({QStringLiteral("--wzor"), QStringLiteral("1"),
                                   QStringLiteral("--json"), DataFile("norris.txt")});
    ASSERT_EQ(norris.code, 0) << norris.err.toStdString();
    const QJsonObject n = norris.json();
    EXPECT_EQ(n[QStringLiteral("n")].toInt(), 36);
    EXPECT_GE(Digits(n[QStringLiteral("a")].toDouble(), -0.262323073774029), 12);
    EXPECT_GE(Digits(n[QStringLiteral("b")].toDouble(), 1.00211681802045), 12);
    EXPECT_GE(Digits(n[QStringLiteral("sa")].toDouble(), 0.232818234301152), 12);
    EXPECT_GE(Digits(n[QStringLiteral("sb")].toDouble(), 0.429796848199937e-03), 12);
    EXPECT_GE(Digits(n[QStringLiteral("rsd")].toDouble(), 0.884796396144373), 12);
    // The equation is rounded to six significant digits, so 1.00211681802045 appears as 1,00212,
    // with a decimal comma even inside the JSON.
    EXPECT_EQ(n[QStringLiteral("rownanie")].toString(),
              QStringLiteral(" Y = -0,262323 +1,00212 * X"));
    // Searching the raw text catches a writer that cuts b to fewer digits; whatever follows this
    // prefix is left free.
    EXPECT_TRUE(norris.out.contains(QStringLiteral("\"b\": 1.0021168180204")));

    const Outcome noint = Krzywa({QStringLiteral("--wzor"), QStringLiteral("0"),
                                  QStringLiteral("--json"), DataFile("noint1.txt")});
    ASSERT_EQ(noint.code, 0) << noint.err.toStdString();
    const QJsonObject z = noint.json();
    EXPECT_GE(Digits(z[QStringLiteral("b")].toDouble(), 2.07438016528926), 14);
    EXPECT_GE(Digits(z[QStringLiteral("sb")].toDouble(), 0.165289256198347e-01), 14);
    EXPECT_GE(Digits(z[QStringLiteral("rsd")].toDouble(), 3.56753034006338), 14);
    // A line through the origin has no intercept to fit, so a must be exactly zero; Digits would
    // divide by zero on a near miss.
    EXPECT_EQ(z[QStringLiteral("a")].toDouble(), 0);
}

TEST(KrzywaCommand, JsonCarriesEveryKeyScriptsReadAsANumber) {
    const QStringList args{QStringLiteral("--wzor"), QStringLiteral("1"),   QStringLiteral("--x"),
                           QStringLiteral("5"),      QStringLiteral("--m"), QStringLiteral("2"),
                           QStringLiteral("--json"), QStringLiteral("-")};
    const Outcome run =
        Krzywa(args, QStringLiteral("1 2,1 2,0\n2 3,9 4,1\n3 6,2 6,0\n4 7,8 8,1\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    // isDouble fails for a null, a string or an absent key, so c and d must be numbers even for a
    // straight line.
    for (const char* key : {"wzor", "n", "a", "b", "c", "d", "r", "rsd", "wariancja", "rss", "sa",
                            "sb", "ci_a", "ci_b", "x", "u", "U"})
        EXPECT_TRUE(json.value(QString::fromUtf8(key)).isDouble()) << key;
    EXPECT_TRUE(json.value(QStringLiteral("rownanie")).isString());
    // Seventeen numbers and the equation make 18, so a key added to the output must be added here
    // too.
    EXPECT_EQ(json.size(), 18);
}

TEST(KrzywaCommand, FitsEveryFormulaToItsOwnCurve) {
    // The coefficient count sets the degrees of freedom of the expected scatter. Only a and b are
    // compared with the fit; the higher polynomial terms are checked through the residual.
    struct Case {
        int wzor;
        int coefficients;
        double (*curve)(double);
        double a, b;
    };
    const Case cases[] = {
        {0, 1, [](double x) { return 0.2 * x; }, 0, 0.2},
        {1, 2, [](double x) { return 0.05 + 0.2 * x; }, 0.05, 0.2},
        {2, 2, [](double x) { return 0.05 + 0.2 / x; }, 0.05, 0.2},
        {3, 2, [](double x) { return 0.05 * std::exp(0.2 * x); }, 0.05, 0.2},
        {4, 2, [](double x) { return 0.05 * std::pow(x, 0.2); }, 0.05, 0.2},
        {5, 3, [](double x) { return 0.05 + 0.2 * x - 0.01 * x * x; }, 0.05, 0.2},
        {6, 4, [](double x) { return 0.05 + 0.2 * x - 0.01 * x * x + 0.001 * x * x * x; }, 0.05,
         0.2},
    };
    for (const Case& c : cases) {
        // Three readings a level, spread symmetrically about the curve.
        QString data = QStringLiteral("# X; odczyty\n");
        for (double x : {1.0, 2.0, 4.0, 6.0, 8.0, 10.0}) {
            const double y = c.curve(x);
            // 17 significant digits bring a double back unchanged from text. Semicolons separate
            // the columns because the comma, put in after formatting, is the decimal mark.
            data += QStringLiteral("%1;%2;%3;%4\n")
                        .arg(x)
                        .arg(y - 1e-3, 0, 'g', 17)
                        .arg(y, 0, 'g', 17)
                        .arg(y + 1e-3, 0, 'g', 17)
                        .replace(QLatin1Char('.'), QLatin1Char(','));
        }
        const Outcome run = Krzywa({QStringLiteral("--wzor"), QString::number(c.wzor),
                                    QStringLiteral("--json"), QStringLiteral("-")},
                                   data);
        ASSERT_EQ(run.code, 0) << c.wzor << run.err.toStdString();
        const QJsonObject j = run.json();
        EXPECT_EQ(j[QStringLiteral("wzor")].toInt(), c.wzor);
        // Without --tryb the three readings of a level are averaged, so six points remain, on the
        // curve apart from rounding.
        EXPECT_EQ(j[QStringLiteral("n")].toInt(), 6);
        EXPECT_NEAR(j[QStringLiteral("a")].toDouble(), c.a, 1e-12) << c.wzor;
        EXPECT_NEAR(j[QStringLiteral("b")].toDouble(), c.b, 1e-12) << c.wzor;
        // The residual sum of the straight line comes from a difference of large sums.
        EXPECT_NEAR(j[QStringLiteral("rsd")].toDouble(), 0, 1e-9) << c.wzor;

        const Outcome single =
            Krzywa({QStringLiteral("--wzor"), QString::number(c.wzor), QStringLiteral("--tryb"),
                    QStringLiteral("1"), QStringLiteral("--json"), QStringLiteral("-")},
                   data);
        ASSERT_EQ(single.code, 0) << c.wzor << single.err.toStdString();
        EXPECT_EQ(single.json()[QStringLiteral("n")].toInt(), 18);
        // Each level adds 0.001² twice, from its low and its high reading, so six levels give a
        // residual sum of 12e-6. Divided by 18 minus the number of coefficients, this makes an rsd
        // of about 0.000866 for two coefficients and 0.000926 for four.
        EXPECT_NEAR(single.json()[QStringLiteral("rsd")].toDouble(),
                    1e-3 * std::sqrt(12.0 / (18 - c.coefficients)),
                    5e-8)
            << c.wzor; // the log-linearised formulas weigh the spread a little unevenly
    }
}

TEST(KrzywaCommand, ReportsXWithItsUncertainty) {
    const QString data = QStringLiteral("1 2,1\n2 3,9\n3 6,2\n4 7,8\n5 10,1\n");
    const Outcome run = Krzywa({QStringLiteral("--wzor"), QStringLiteral("1"),
                                QStringLiteral("--x"), QStringLiteral("5"), QStringLiteral("--m"),
                                QStringLiteral("4"), QStringLiteral("--json"), QStringLiteral("-")},
                               data);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonObject j = run.json();
    const double a = j[QStringLiteral("a")].toDouble();
    const double b = j[QStringLiteral("b")].toDouble();
    EXPECT_NEAR(j[QStringLiteral("x")].toDouble(), (5 - a) / b, 1e-14);
    // 6.02 is the mean of the five Y values. Under the root below, 0.2 is 1/5 for the calibration
    // points, 0.25 is 1/4 for the --m readings, and 10 is the sum of squared distances of X from
    // its mean 3: 4 + 1 + 0 + 1 + 4.
    const double dy = 5 - 6.02;
    const double u =
        std::sqrt(0.2 + 0.25 + dy * dy / (b * b * 10)) * j[QStringLiteral("rsd")].toDouble() / b;
    EXPECT_NEAR(j[QStringLiteral("u")].toDouble(), u, 1e-14);
    // 3.1824 is the two-sided 95% Student factor for 5 - 2 = 3 degrees of freedom.
    EXPECT_NEAR(j[QStringLiteral("U")].toDouble(), u * 3.1824, 1e-12);

    const Outcome text = Krzywa({QStringLiteral("--wzor"), QStringLiteral("1"),
                                 QStringLiteral("--x"), QStringLiteral("5"), QStringLiteral("-")},
                                data);
    EXPECT_TRUE(text.out.contains(QStringLiteral("Równanie regresji: Y = ")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("Niepewność rozszerzona U = ")));
}

TEST(KrzywaCommand, CurvedFormulasGiveXWithoutAnUncertainty) {
    // 1 + X²: the reading 5 lies at X = 2, and no uncertainty model belongs to this formula.
    const QString data = QStringLiteral("0 1\n1 2\n2 5\n3 10\n4 17\n");
    const QStringList args{QStringLiteral("--wzor"), QStringLiteral("5"), QStringLiteral("--x"),
                           QStringLiteral("5"), QStringLiteral("-")};
    const Outcome json = Krzywa(QStringList(args) << QStringLiteral("--json"), data);
    ASSERT_EQ(json.code, 0) << json.err.toStdString();
    // X = -2 solves the equation too; the root expected is the one inside the calibrated range 0
    // to 4.
    EXPECT_NEAR(json.json()[QStringLiteral("x")].toDouble(), 2, 1e-12);
    EXPECT_FALSE(json.json().contains(QStringLiteral("u")));
    EXPECT_FALSE(json.json().contains(QStringLiteral("U")));
    const Outcome text = Krzywa(args, data);
    ASSERT_EQ(text.code, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("X = 2")));
    EXPECT_FALSE(text.out.contains(QStringLiteral("Niepewność")));
}

TEST(KrzywaCommand, RefusesBadInputWithExitCodeTwo) {
    struct Case {
        const char* name;
        QStringList args;
        const char* input;
        // The whole error text, compared after trimming, so any change of wording breaks its row.
        const char* message;
    };
    // Four points leave a cubic with four coefficients no degree of freedom. The unknown formula
    // comes with a single point, so its number has to be refused before the data are counted. The
    // last row lies on X² - 2X + 3, whose minimum is 2 at X = 1: for a reading of -1 the
    // discriminant is 4 - 16 = -12, so no real X exists.
    const Case cases[] = {
        {"empty file",
         {QStringLiteral("--wzor"), QStringLiteral("1"), QStringLiteral("-")},
         "",
         "za mała liczba danych"},
        {"text for a number",
         {QStringLiteral("--wzor"), QStringLiteral("1"), QStringLiteral("-")},
         "1 0,1\n2 abc\n",
         "Wiersz 2: To nie jest liczba: abc"},
        {"too few points for the cubic",
         {QStringLiteral("--wzor"), QStringLiteral("6"), QStringLiteral("-")},
         "1 1\n2 8\n3 27\n4 64\n",
         "za mała liczba danych"},
        {"zero X for the power formula",
         {QStringLiteral("--wzor"), QStringLiteral("4"), QStringLiteral("-")},
         "0 1\n1 2\n2 4\n",
         "występuje zerowe X"},
        {"unknown formula",
         {QStringLiteral("--wzor"), QStringLiteral("7"), QStringLiteral("-")},
         "1 1\n",
         "Wzór musi być w zakresie 0..6, a jest 7"},
        {"no formula", {QStringLiteral("-")}, "1 1\n", "Brak opcji --wzor (0..6)"},
        {"missing file",
         {QStringLiteral("--wzor"), QStringLiteral("1"), QStringLiteral("/nie/ma/pliku.txt")},
         "",
         "Nie można otworzyć pliku /nie/ma/pliku.txt: plik nie istnieje"},
        {"reading below the quadratic's minimum",
         {QStringLiteral("--wzor"), QStringLiteral("5"), QStringLiteral("--x"),
          QStringLiteral("-1"), QStringLiteral("-")},
         "0 3\n1 2\n2 3\n3 6\n",
         "funkcja nie ma miejsc zerowych"},
    };
    for (const Case& c : cases) {
        const Outcome run = Krzywa(c.args, QString::fromUtf8(c.input));
        EXPECT_EQ(run.code, 2) << c.name;
        EXPECT_EQ(run.err.trimmed(), QString::fromUtf8(c.message)) << c.name;
        // A refused run must print nothing that a script could take for a result.
        EXPECT_TRUE(run.out.isEmpty()) << c.name;
    }
}
