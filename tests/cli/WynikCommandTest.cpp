/*
 * Runs the wynik command on argument lists and checks its exit code, output and error text. The
 * command works out X for samples of readings from a calibration curve, which comes either from a
 * points file or from a study kept in a database. PointsFile puts the shared readings on disk,
 * Wynik runs the command, and the JSON or text that comes back is compared with fixed numbers, or,
 * for a stored curve, with the run on the points file. The database tests store their rows and
 * drop their own connection before the command runs.
 */
#include "RunCommand.h"
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "TestCurveStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::cli;
using lomira::test::kPiecPoziomowPoTrzy;
using lomira::test::ScriptedPrompt;
using lomira::test::StoreTestCurve;
using lomira::test::TempDatabase;

namespace {

// Adds no fields, so Wynik can build it in braces from the CommandOutcome it extends. A missing
// probki comes back as an empty array, so the tests' size checks fail before an element is read.
struct WynikOutcome : lomira::test::CommandOutcome {
    QJsonArray probki() const { return json()[QStringLiteral("probki")].toArray(); }
};

WynikOutcome Wynik(const QStringList& args) {
    return {lomira::test::RunCommand(QStringLiteral("wynik"), args)};
}

// The points file of the five levels of three readings; the expected values were computed
// apart from the program from the textbook formulas, with t(3) = 3.1824 (95 %) and 5.8409
// (99 %) as the tables hold.
class PointsFile {
public:
    // Writes one line for each level: its number as X, from 1 to 5, then its readings. Seventeen
    // significant digits let a double be read back unchanged, which the narrow tolerances below
    // depend on. The stream is local, so its destructor flushes the text to the file before a test
    // can ask for path().
    PointsFile() {
        EXPECT_TRUE(m_file.open());
        QTextStream out(&m_file);
        for (std::size_t i = 0; i < kPiecPoziomowPoTrzy.size(); ++i) {
            out << i + 1;
            for (double y : kPiecPoziomowPoTrzy[i]) {
                out << ' ' << QString::number(y, 'g', 17);
            }
            out << '\n';
        }
    }
    QString path() const { return m_file.fileName(); }

private:
    // The file is deleted with this object, so a PointsFile must outlive the last command that
    // reads its path.
    QTemporaryFile m_file;
};

// An absent key reads as 0 and so fails against a nonzero expectation. The tolerances leave room
// for rounding in the last digits only.
void ExpectSample(const QJsonValue& value, int m, double srednia, double x, double u, double U,
                  const char* name) {
    const QJsonObject s = value.toObject();
    EXPECT_EQ(s[QStringLiteral("m")].toInt(), m) << name;
    EXPECT_NEAR(s[QStringLiteral("srednia")].toDouble(), srednia, 1e-15) << name;
    EXPECT_NEAR(s[QStringLiteral("x")].toDouble(), x, 1e-12) << name;
    EXPECT_NEAR(s[QStringLiteral("u")].toDouble(), u, 1e-13) << name;
    EXPECT_NEAR(s[QStringLiteral("U")].toDouble(), U, 1e-13) << name;
}

} // namespace

TEST(WynikCommand, StraightLineSamplesWithTheirUncertainty) {
    const PointsFile points;
    struct Case {
        const char* name;
        QStringList options;
        double u, U;
    };
    // U is u times the t value: 0.0125235 * 3.1824 is about 0.03985 by default, and 0.0125235 *
    // 5.8409 about 0.07315 with --p 99, where u itself does not change. With --tylko-kalibracja u
    // is smaller, and U shrinks in the same proportion.
    const Case cases[] = {
        {"default", {}, 0.01252345241254641, 0.03985463495768769},
        {"precision of calibration only",
         {QStringLiteral("--tylko-kalibracja")},
         0.00797301165370345,
         0.025373312286745855},
        {"99 %",
         {QStringLiteral("--p"), QStringLiteral("99")},
         0.01252345241254641,
         0.07314823319644233},
    };
    for (const Case& c : cases) {
        // The first sample mixes a decimal comma, decimal points, a space and a semicolon, and
        // must still count as three readings with the mean 0.751 / 3 = 0.250333. The second joins
        // its value to the option with an equals sign.
        const WynikOutcome o =
            Wynik(QStringList{points.path(), QStringLiteral("--probka"),
                              QStringLiteral("0,250 0.254;0.247"), QStringLiteral("--probka=0.45"),
                              QStringLiteral("--json")} +
                  c.options);
        ASSERT_EQ(o.code, 0) << c.name << o.err.toStdString();
        const QJsonArray probki = o.probki();
        ASSERT_EQ(probki.size(), 2) << c.name;
        ExpectSample(probki[0], 3, 0.25033333333333335, 2.478550049883605, c.u, c.U, c.name);
        EXPECT_EQ(probki[1].toObject()[QStringLiteral("m")].toInt(), 1) << c.name;
        EXPECT_NEAR(probki[1].toObject()[QStringLiteral("x")].toDouble(), 4.470568673096109, 1e-12)
            << c.name;
    }
}

TEST(WynikCommand, QuadraticAndEmptySamplesGiveNoUncertaintyOrAnError) {
    const PointsFile points;
    const WynikOutcome o = Wynik({points.path(), QStringLiteral("--wzor"), QStringLiteral("5"),
                                  QStringLiteral("--probka"), QStringLiteral("0.3 0.31"),
                                  QStringLiteral("--probka"), QString(), QStringLiteral("--json")});
    ASSERT_EQ(o.code, 0) << o.err.toStdString();
    const QJsonArray probki = o.probki();
    ASSERT_EQ(probki.size(), 2);
    const QJsonObject first = probki[0].toObject();
    // The whole key list is compared, so a u or U given with formula 5 would fail here.
    // QJsonObject returns its keys sorted, hence the fixed order.
    EXPECT_EQ(first.keys(),
              (QStringList{QStringLiteral("m"), QStringLiteral("srednia"), QStringLiteral("x")}));
    // A sample without readings keeps its place in the array with blad as its single key. It
    // neither changes the exit code nor stops the sample before it from being computed.
    EXPECT_EQ(probki[1].toObject(),
              (QJsonObject{{QStringLiteral("blad"), QStringLiteral("brak odczytów")}}));
}

TEST(WynikCommand, TextNamesEverySample) {
    const PointsFile points;
    const WynikOutcome o =
        Wynik({points.path(), QStringLiteral("--probka"), QStringLiteral("0,250 0.254 0.247"),
               QStringLiteral("--probka"), QStringLiteral("")});
    ASSERT_EQ(o.code, 0) << o.err.toStdString();
    // The text rounds what the JSON gives in full: X 2.478550 becomes 2,479, u 0.012523 becomes
    // 0,0125 and U 0.039855 becomes 0,040. Samples are numbered from 1, and one in error still
    // gets its line.
    EXPECT_EQ(o.out, QStringLiteral("Równanie regresji: Y = 0,0019 +0,100233 * X\n"
                                    "Próbka 1: średnia = 0,250333, m = 3, X = 2,479, "
                                    "u = 0,0125, U = ± 0,040\n"
                                    "Próbka 2: błąd: brak odczytów\n"));
}

TEST(WynikCommand, RefusesIncompleteOrContradictoryArguments) {
    const PointsFile points;
    const QString p = points.path();
    const QString probka = QStringLiteral("--probka");
    // In order: no sample, no curve, a points file together with a stored study, a database
    // without a study number, --log with a stored study, a reading that is not a number, --probka
    // without its value, and formula number 7. The points file's path also serves as the --baza
    // argument, so no database is set up here.
    const QStringList cases[] = {
        {p},
        {probka, QStringLiteral("1")},
        {p, QStringLiteral("--baza"), p, QStringLiteral("--id"), QStringLiteral("1"), probka,
         QStringLiteral("1")},
        {QStringLiteral("--baza"), p, probka, QStringLiteral("1")},
        {QStringLiteral("--baza"), p, QStringLiteral("--id"), QStringLiteral("1"),
         QStringLiteral("--log"), probka, QStringLiteral("1")},
        {p, probka, QStringLiteral("1 x")},
        {p, probka},
        {p, QStringLiteral("--wzor"), QStringLiteral("7"), probka, QStringLiteral("1")},
    };
    for (const QStringList& args : cases) {
        const WynikOutcome o = Wynik(args);
        EXPECT_EQ(o.code, kExitBadInput) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(o.err.isEmpty()) << args.join(QLatin1Char(' ')).toStdString();
        // A refusal leaves the standard output empty, so a caller that reads results from it gets
        // no partial ones.
        EXPECT_TRUE(o.out.isEmpty());
    }
}

// The same curve stored as a study gives the same numbers as its points file, with the
// method's logarithmic dependence and the study's default formula.
TEST(WynikCommand, StoredCurveGivesWhatItsPointsFileGives) {
    for (const bool log : {false, true}) {
        TempDatabase database;
        ScriptedPrompt prompt;
        {
            // The scope ends the test's connection before the command opens the same database by
            // its path.
            auto db = database.connect(prompt);
            const Status stored = StoreTestCurve(*db, {kPiecPoziomowPoTrzy, log, kOdzera});
            ASSERT_TRUE(stored) << stored.error().toStdString();
        }
        const PointsFile points;
        // The file run has to name formula 0 and, for the second pass, --log. The database run
        // below passes neither, so both must come from the stored study.
        QStringList fileArgs{points.path(), QStringLiteral("--wzor"), QStringLiteral("0")};
        if (log) {
            fileArgs << QStringLiteral("--log");
        }
        const QStringList samples{QStringLiteral("--probka"), QStringLiteral("0.25 0.254"),
                                  QStringLiteral("--probka"), QStringLiteral("0.41"),
                                  QStringLiteral("--json")};
        const WynikOutcome fromFile = Wynik(fileArgs + samples);
        const WynikOutcome fromDatabase =
            Wynik(QStringList{QStringLiteral("--baza"), database.path(), QStringLiteral("--id"),
                              QStringLiteral("15")} +
                  samples);
        ASSERT_EQ(fromDatabase.code, 0) << fromDatabase.err.toStdString();
        ASSERT_EQ(fromFile.code, 0) << fromFile.err.toStdString();
        // The two JSON texts are compared as they stand, so a difference in one printed digit
        // fails. The size check after it makes sure that both samples were really answered.
        EXPECT_EQ(fromDatabase.out, fromFile.out) << log;
        EXPECT_EQ(fromDatabase.probki().size(), 2);
    }
}

TEST(WynikCommand, StoredStudyMustExistAndBeACurve) {
    TempDatabase database;
    ScriptedPrompt prompt;
    {
        auto db = database.connect(prompt);
        WriteTransaction write(*db);
        // The study row comes last because it refers to the indicator, method and person inserted
        // before it. Its TYP of 1 makes it a study that is not a calibration curve.
        for (const char* sql : {"INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (1, 'Azotany')",
                                "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (1, 1, 'UV')",
                                "INSERT INTO OSOBY (ID, NAZWISKO) VALUES (1, 'Kowalska')",
                                "INSERT INTO BADANIA (ID, TYP, ID_WSK, ID_METODY, ID_OSOBY) "
                                "VALUES (9, 1, 1, 1, 1)"})
            db->execute(SqlStatement(QString::fromUtf8(sql)));
        write.commit();
    }
    struct Case {
        QString id;
        QString message;
    };
    // No study 8 was inserted, while study 9 exists but has the wrong type, so the two refusals
    // must carry different messages.
    for (const Case& c :
         {Case{QStringLiteral("8"), QStringLiteral("nie ma badania o numerze 8")},
          Case{QStringLiteral("9"), QStringLiteral("nie jest krzywą kalibracji")}}) {
        const WynikOutcome o =
            Wynik({QStringLiteral("--baza"), database.path(), QStringLiteral("--id"), c.id,
                   QStringLiteral("--probka"), QStringLiteral("1")});
        EXPECT_EQ(o.code, kExitBadInput);
        EXPECT_TRUE(o.err.contains(c.message)) << o.err.toStdString();
    }
}
