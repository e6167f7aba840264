/*
 * Checks two commands from the outside: porownaj, which compares the residual variances of two
 * calibration curves and averages their coefficients if an F test allows it, and odrzuty, which
 * screens the readings of a stored study for outliers. Curves for the first are written to
 * temporary files with a chosen line and scatter, so the fit is known beforehand. The second reads
 * a temporary database that a fixture fills before each test and releases before the command opens
 * it.
 */
#include "RunCommand.h"
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "TestCurveStore.h"

#include <QJsonArray>
#include <QTemporaryFile>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::RunCommand;

namespace {

// A points file of single readings at X = 1..n: Y = a + b X + the deviation of each point.
class CurveFile {
public:
    // The stream is flushed when it goes out of scope at the end of the constructor, so the points
    // are on disk before a command reads them. The file is deleted with this object, which must
    // therefore outlive the runs that use its path.
    CurveFile(double a, double b, const std::vector<double>& deviations) {
        EXPECT_TRUE(m_file.open());
        QTextStream out(&m_file);
        for (std::size_t i = 0; i < deviations.size(); ++i) {
            const double x = static_cast<double>(i + 1);
            out << x << ' ' << QString::number(a + b * x + deviations[i], 'g', 17) << '\n';
        }
    }
    QString path() const { return m_file.fileName(); }

private:
    QTemporaryFile m_file;
};

// These deviations sum to zero, and so do their products with X: 0.01 - 0.04 + 0 + 0.08 - 0.05. A
// least squares line through them therefore keeps the chosen a and b, and two curves built with
// them have equal variances.
const std::vector<double> kScatter{0.01, -0.02, 0, 0.02, -0.01};

TEST(PorownajCommand, EqualVariancesGiveTheAveragedCoefficients) {
    const CurveFile first(0.1, 2.0, kScatter);
    const CurveFile second(0.3, 2.2, kScatter);
    const auto run = RunCommand(QStringLiteral("porownaj"),
                                {first.path(), second.path(), QStringLiteral("--json")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    EXPECT_NEAR(json[QStringLiteral("s1")].toDouble(), json[QStringLiteral("s2")].toDouble(), 1e-12);
    EXPECT_NEAR(json[QStringLiteral("f")].toDouble(), 1.0, 1e-9);
    // 9.28 is the 95% F value for 3 and 3 degrees of freedom, five points less two coefficients on
    // both sides.
    EXPECT_DOUBLE_EQ(json[QStringLiteral("f_kryt")].toDouble(), 9.28);
    EXPECT_TRUE(json[QStringLiteral("mozna_usredniac")].toBool());
    EXPECT_NEAR(json[QStringLiteral("a")].toDouble(), 0.2, 1e-9);
    EXPECT_NEAR(json[QStringLiteral("b")].toDouble(), 2.1, 1e-9);

    const auto text = RunCommand(QStringLiteral("porownaj"), {first.path(), second.path()});
    EXPECT_TRUE(text.out.contains(QStringLiteral("można uśredniać")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("Średnie b = 2,1")));
}

TEST(PorownajCommand, ALargerSecondVarianceForbidsAveraging) {
    const CurveFile first(0.1, 2.0, {0.001, -0.002, 0, 0.002, -0.001});
    // Six points against five give 4 and 3 degrees of freedom, which shows that the larger
    // variance and its own count go on top. The residual deviations are about 0.39 and 0.0018, so
    // F is near 45800, far above the critical 28.71 at 99% and 9.12 at the default level.
    const CurveFile second(0.1, 2.0, {0.3, -0.4, 0.2, 0.5, -0.3, 0.1});
    const auto run = RunCommand(QStringLiteral("porownaj"), {first.path(), second.path(),
                                                           QStringLiteral("--json"),
                                                           QStringLiteral("--p"),
                                                           QStringLiteral("99")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    EXPECT_FALSE(json[QStringLiteral("mozna_usredniac")].toBool());
    // Averaged coefficients are left out altogether when averaging is forbidden, so a script must
    // test mozna_usredniac before reading a.
    EXPECT_FALSE(json.contains(QStringLiteral("a")));
    EXPECT_GT(json[QStringLiteral("s2")].toDouble(), json[QStringLiteral("s1")].toDouble());
    EXPECT_NEAR(json[QStringLiteral("f_kryt")].toDouble(), 28.71, 1e-3);
    const auto text = RunCommand(QStringLiteral("porownaj"), {first.path(), second.path()});
    EXPECT_TRUE(text.out.contains(QStringLiteral("F = s2^2/s1^2 = ")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("Fkryt(4,3) = 9,12")));
}

TEST(PorownajCommand, BadInputIsRefusedInPolish) {
    const CurveFile curve(0.1, 2.0, kScatter);
    // Points without scatter have no residual variance to divide by in the F ratio. That failure
    // arises in the calculation and ends with code 1, while refused arguments and files end with
    // 2.
    const CurveFile exact(0.1, 2.0, {0, 0, 0, 0, 0});
    const struct {
        QStringList args;
        int code;
        const char* message;
    } cases[] = {
        {{curve.path()}, 2, "Podaj dwa pliki"},
        {{curve.path(), QStringLiteral("/nie/ma/takiego.txt")}, 2, "takiego.txt"},
        {{curve.path(), curve.path(), QStringLiteral("--wzor"), QStringLiteral("9")}, 2, "Wzór"},
        {{curve.path(), curve.path(), QStringLiteral("--p"), QStringLiteral("90")}, 2, ""},
        {{exact.path(), curve.path()}, 1, "dzielenie przez zero"},
    };
    for (const auto& c : cases) {
        const auto run = RunCommand(QStringLiteral("porownaj"), c.args);
        EXPECT_EQ(run.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

struct OdrzutyStudy : ::testing::Test {
    void SetUp() override {
        db = database.connect(prompt);
        ASSERT_TRUE(lomira::test::StoreTestCurve(
            *db, {{{0.10, 0.11, 0.50}, {0.20, 0.21, 0.205}, {0.30, 0.31, 0.305}}}, 15));
        // Closes this connection before the test runs the command, which opens the same database
        // by its path.
        db.reset();
    }

    lomira::test::TempDatabase database;
    lomira::test::ScriptedPrompt prompt;
    // Declared last, so it is destroyed before the prompt and the database it was made from, even
    // if SetUp stops early at the assertion.
    std::unique_ptr<TDataM> db;
};

TEST_F(OdrzutyStudy, AStoredCurveIsScreenedLevelByLevel) {
    const auto run = RunCommand(QStringLiteral("odrzuty"),
                                {QStringLiteral("--test"), QStringLiteral("dixon"),
                                 QStringLiteral("--json"), QStringLiteral("--baza"),
                                 database.path(), QStringLiteral("--id"), QStringLiteral("15")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    // Dixon's ratio is the gap to the nearest neighbour over the range. For 0.10, 0.11, 0.50 it is
    // 0.39 / 0.40 = 0.975 and the last reading falls out; the other levels give 0.005 / 0.01 = 0.5
    // and stay whole.
    EXPECT_EQ(json[QStringLiteral("odrzuconych")].toInt(), 1);
    const QJsonArray sets = json[QStringLiteral("zbiory")].toArray();
    ASSERT_EQ(sets.size(), 3);
    const QJsonObject first = sets[0].toObject();
    EXPECT_EQ(first[QStringLiteral("punkt")].toInt(), 1);
    EXPECT_TRUE(first[QStringLiteral("naglowek")].toString().startsWith(
        QStringLiteral("3 odczyty dla stężenia 1")));
    const QJsonArray rejected = first[QStringLiteral("odrzucone")].toArray();
    ASSERT_EQ(rejected.size(), 1);
    // Readings are numbered from 1 in their stored order, as points are, so 0.50 is number 3.
    EXPECT_EQ(rejected[0].toObject()[QStringLiteral("nr")].toInt(), 3);
    EXPECT_DOUBLE_EQ(rejected[0].toObject()[QStringLiteral("v")].toDouble(), 0.5);
    EXPECT_TRUE(sets[1].toObject()[QStringLiteral("odrzucone")].toArray().isEmpty());

    const auto text = RunCommand(QStringLiteral("odrzuty"),
                                 {QStringLiteral("--test"), QStringLiteral("grubbs"),
                                  QStringLiteral("--baza"), database.path(), QStringLiteral("--id"),
                                  QStringLiteral("15")});
    ASSERT_EQ(text.code, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("Odrzuconych razem: ")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("Wartości: 0,1; 0,11; 0,5\n")))
        << text.out.toStdString();
}

TEST_F(OdrzutyStudy, AStudyThatCannotBeScreenedIsRefused) {
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{QStringLiteral("--baza"), database.path()}, "--id"},
        {{QStringLiteral("--baza"), database.path(), QStringLiteral("--id"), QStringLiteral("99")},
         "nie ma badania o numerze 99"},
        {{QStringLiteral("--id"), QStringLiteral("15"), QStringLiteral("-")}, "--baza"},
        {{QStringLiteral("--baza"), database.path(), QStringLiteral("--id"), QStringLiteral("15"),
          QStringLiteral("plik.txt")},
         "nie oba"},
    };
    for (const auto& c : cases) {
        QStringList args{QStringLiteral("--test"), QStringLiteral("dixon")};
        args << c.args;
        const auto run = RunCommand(QStringLiteral("odrzuty"), args);
        EXPECT_EQ(run.code, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    }
}

} // namespace
