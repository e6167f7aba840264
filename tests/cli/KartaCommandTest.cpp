/*
 * Checks the karta command, which computes one control card, and the raport command, which saves
 * card documents as HTML. Values reach the commands either as text on standard input, named by
 * "-", or from a study in a temporary database. The first tests compare the JSON with numbers
 * worked out from a few results; later ones check that a stored card gives the same output as its
 * values file, and that documents hold the expected sections. Refusals are tested beside the
 * successes, by exit code and by a piece of the message.
 */
#include "../app/StoredCurveFixture.h"
#include "RunCommand.h"
#include "TempUserFolders.h"
#include "app/cli/CliDispatcher.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::cli;

namespace {

using Outcome = lomira::test::CommandOutcome;
using lomira::test::RunCommand;

// Shared by the tests on standard input and those on a stored card; the latter leave input empty.
Outcome RunKarta(const QStringList& args, const QString& input = QString()) {
    return RunCommand(QStringLiteral("karta"), args, input);
}

// Runs "karta ARGS --json -" on the values given as standard input.
Outcome Karta(QStringList args, const QString& input, bool json = true) {
    // Without the option the command prints its text report, which the signals test reads through
    // this same helper.
    if (json)
        args << QStringLiteral("--json");
    return RunKarta(args << QStringLiteral("-"), input);
}

// A value that is no array, null included, gives an empty vector, and an element that is no number
// gives 0.
std::vector<double> Numbers(const QJsonValue& v) {
    std::vector<double> numbers;
    for (const QJsonValue& x : v.toArray())
        numbers.push_back(x.toDouble());
    return numbers;
}

// The sizes are asserted first because the loop indexes expected by the positions of actual. A
// missing array therefore fails here and not inside the loop. A tolerance of 0 asks for equal
// numbers, as used for the signal counts.
void ExpectNumbers(const QJsonValue& v, const std::vector<double>& expected, double tolerance) {
    const std::vector<double> actual = Numbers(v);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << i;
}

} // namespace

TEST(KartaCommand, MeanCardWithItsOwnAndWithNormativeLimits) {
    // Values may be written with a decimal comma, as 11,0 is here. The mean is 60 / 5 = 12 and the
    // squared deviations add up to 10, so the SD is sqrt(10 / 4) = 1.5811.
    const QString values = QStringLiteral("10\n12\n11,0\n13\n14\n");
    const double s = 1.5811388300841898;
    struct Case {
        QStringList args;
        double centre;
        double spread;
        std::vector<double> cusum;
        std::vector<double> signals;
    };
    const std::vector<double> none(8, 0);
    // The expected cusum is the running sum of the deviations from the centre line in percent of
    // it. Around 10 the deviations are 0, 20, 10, 30 and 40, which add up to 0, 20, 30, 60 and
    // 100. Around 12 the sum ends at 0, because 12 is the mean. In the last case a normative SD of
    // 0 leaves the card's own SD in use: with limits at 13.16 and 14.74, a single result, 14, lies
    // beyond the warning limit, and no signal fires.
    const Case cases[] = {
        {{}, 12, s, {-100.0 / 6, -100.0 / 6, -25, -100.0 / 6, 0}, none},
        // 12, 13 and 14 lie beyond 11.5; 12 and 13, then 13 and 14, beyond 11 within three.
        {{QStringLiteral("--norm"), QStringLiteral("10,0.5")},
         10,
         0.5,
         {0, 20, 30, 60, 100},
         {3, 0, 0, 0, 3, 0, 0, 0}},
        {{QStringLiteral("--norm"), QStringLiteral("10,0")}, 10, s, {0, 20, 30, 60, 100}, none},
    };
    // The computed srednia and sd stay those of the results in all three cases; --norm moves the
    // centre line and the limits. The limits are listed from one SD outwards to three.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const Outcome o = Karta(
            QStringList{QStringLiteral("--typ"), QStringLiteral("shewhart")} + c.args, values);
        ASSERT_EQ(o.code, 0) << o.err.toStdString();
        const QJsonObject j = o.json();
        EXPECT_EQ(j[QStringLiteral("typ")].toString(), QStringLiteral("shewhart"));
        EXPECT_EQ(j[QStringLiteral("n")].toInt(), 5);
        EXPECT_DOUBLE_EQ(j[QStringLiteral("srednia")].toDouble(), 12);
        EXPECT_NEAR(j[QStringLiteral("sd")].toDouble(), s, 1e-15);
        EXPECT_DOUBLE_EQ(j[QStringLiteral("linia_centralna")].toDouble(), c.centre);
        ExpectNumbers(j[QStringLiteral("granice_dolne")],
                      {c.centre - c.spread, c.centre - 2 * c.spread, c.centre - 3 * c.spread},
                      1e-13);
        ExpectNumbers(j[QStringLiteral("granice_gorne")],
                      {c.centre + c.spread, c.centre + 2 * c.spread, c.centre + 3 * c.spread},
                      1e-13);
        ExpectNumbers(j[QStringLiteral("cusum")], c.cusum, 1e-12);
        ExpectNumbers(j[QStringLiteral("sygnaly")], c.signals, 0);
    }
}

TEST(KartaCommand, MeanAgainstAReferenceValue) {
    // The mean is 2 above the reference and its standard error is sqrt(2.5 / 5) = sqrt(0.5), so t
    // is 2.828. That is just over the critical 2.776 for 4 degrees of freedom at 95 %, and the
    // difference counts as significant. The confidence interval is the same critical value times
    // the standard error, about 1.96.
    const Outcome o = Karta({QStringLiteral("--typ"), QStringLiteral("shewhart"),
                             QStringLiteral("--wzorzec"), QStringLiteral("10")},
                            QStringLiteral("10\n12\n11\n13\n14\n"));
    ASSERT_EQ(o.code, 0) << o.err.toStdString();
    const QJsonObject j = o.json();
    // The reference value is no normative mean: the limits stay the card's own.
    EXPECT_DOUBLE_EQ(j[QStringLiteral("linia_centralna")].toDouble(), 12);
    EXPECT_NEAR(j[QStringLiteral("t_obl")].toDouble(), 2 / std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(j[QStringLiteral("t_kryt")].toDouble(), 2.776, 1e-3);
    EXPECT_TRUE(j[QStringLiteral("rozni_sie_od_wzorca")].toBool());
    EXPECT_NEAR(j[QStringLiteral("przedzial_ufnosci")].toDouble(), std::sqrt(0.5) * 2.7764, 1e-3);
}

TEST(KartaCommand, WarningSignalsWithThePointsThatFireThem) {
    // Centre 0 and SD 1: points 2 and 4 lie beyond the action limits, and within three points
    // of each other beyond the warning limits.
    const Outcome o = Karta({QStringLiteral("--typ"), QStringLiteral("shewhart"),
                             QStringLiteral("--norm"), QStringLiteral("0,1")},
                            QStringLiteral("0,5\n3,5\n0\n-3,2\n0,2\n"));
    ASSERT_EQ(o.code, 0) << o.err.toStdString();
    const QJsonObject j = o.json();
    // Position 0 counts results beyond the action limits and position 4 those of the warning rule
    // within three points. 3.5 and -3.2 lie on opposite sides of the centre and still count
    // together for the latter. Points are numbered from 1, as in the text report.
    ExpectNumbers(j[QStringLiteral("sygnaly")], {2, 0, 0, 0, 2, 0, 0, 0}, 0);
    const QJsonArray points = j[QStringLiteral("punkty_sygnalow")].toArray();
    ASSERT_EQ(points.size(), 8);
    ExpectNumbers(points[0], {2, 4}, 0);
    ExpectNumbers(points[4], {2, 4}, 0);
    EXPECT_TRUE(points[1].toArray().isEmpty());

    const Outcome text = Karta({QStringLiteral("--typ"), QStringLiteral("shewhart"),
                                QStringLiteral("--norm"), QStringLiteral("0,1")},
                               QStringLiteral("0,5\n3,5\n0\n-3,2\n0,2\n"), false);
    ASSERT_EQ(text.code, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral(
        "  1.  Jeden wynik leży poza granicą dopuszczalną        +    (2)  punkty: 2, 4")))
        << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("Występują przyczyny wyznaczalnych zmienności.")));
}

TEST(KartaCommand, DuplicatesWithAbsoluteAndPercentageRanges) {
    // The pairs have means 10.2, 9.95, 10.25 and 9.9 and ranges 0.4, 0.3, 0.1 and 0.4, which gives
    // the overall mean 10.075 and the mean range 0.3. In percent of their own pair's mean the
    // ranges are 3.92, 3.02, 0.98 and 4.04, on average 2.988.
    const QString pairs = QStringLiteral("10 10,4\n9,8 10,1\n10,3 10,2\n10,1 9,7\n");
    const double rProc = 2.9881644502092537;
    struct Case {
        const char* rozstep;
        double sr;
        double centre;
    };
    // The expected sr is reached in two ways. For bezwzgl it is sqrt(0.42 / 8) = 0.2291, the
    // squared ranges summed and divided by twice the number of pairs. For proc it is the sample SD
    // of the four percentage ranges around their mean, 1.4177.
    for (const Case c :
         {Case{"proc", 1.4176920337919048, rProc}, Case{"bezwzgl", 0.22912878474779205, 0.3}}) {
        SCOPED_TRACE(c.rozstep);
        const Outcome o = Karta({QStringLiteral("--typ"), QStringLiteral("powtorzone"),
                                 QStringLiteral("--rozstep"), QString::fromLatin1(c.rozstep)},
                                pairs);
        ASSERT_EQ(o.code, 0) << o.err.toStdString();
        const QJsonObject j = o.json();
        EXPECT_NEAR(j[QStringLiteral("srednia")].toDouble(), 10.075, 1e-13);
        // Both mean ranges are reported whichever one --rozstep chooses; the option decides the SD
        // and the lines of the range card.
        EXPECT_NEAR(j[QStringLiteral("rozstep_bezwzgl")].toDouble(), 0.3, 1e-13);
        EXPECT_NEAR(j[QStringLiteral("rozstep_proc")].toDouble(), rProc, 1e-12);
        EXPECT_NEAR(j[QStringLiteral("sd_powtarzalnosci")].toDouble(), c.sr, 1e-12);
        EXPECT_TRUE(j[QStringLiteral("cusum")].isNull());
        const QJsonArray lines = j[QStringLiteral("granice_rozstepu")].toArray();
        ASSERT_EQ(lines.size(), 5);
        EXPECT_NEAR(lines[0].toObject()[QStringLiteral("wartosc")].toDouble(), c.centre, 1e-12);
        EXPECT_EQ(lines[4].toObject()[QStringLiteral("nazwa")].toString(),
                  QStringLiteral("górna granica dopuszczalna"));
        EXPECT_NEAR(lines[4].toObject()[QStringLiteral("wartosc")].toDouble(),
                    c.centre + 3 * std::sqrt(2.0) * c.sr, 1e-12);
    }
}

TEST(KartaCommand, AnalyticalRangeCardInBothRanges) {
    // The first column is the lower range and the second the upper one, here nine times larger.
    // The deviations are 0, +10 and -10 percent of the mean in both, so the two cards share one
    // cusum, 0, 10, 0, while mean and SD differ by the factor of nine.
    const QString values = QStringLiteral("1 9\n1,1 9,9\n0,9 8,1\n");
    struct Case {
        const char* zakres;
        double mean;
        double sd;
        std::vector<double> cusum;
    };
    for (const Case& c : {Case{"dolny", 1, 0.1, {0, 10, 0}}, Case{"gorny", 9, 0.9, {0, 10, 0}}}) {
        SCOPED_TRACE(c.zakres);
        const Outcome o = Karta({QStringLiteral("--typ"), QStringLiteral("zakres"),
                                 QStringLiteral("--zakres"), QString::fromLatin1(c.zakres)},
                                values);
        ASSERT_EQ(o.code, 0) << o.err.toStdString();
        const QJsonObject j = o.json();
        EXPECT_NEAR(j[QStringLiteral("srednia")].toDouble(), c.mean, 1e-14);
        EXPECT_NEAR(j[QStringLiteral("sd")].toDouble(), c.sd, 1e-14);
        ExpectNumbers(j[QStringLiteral("granice_gorne")],
                      {c.mean + c.sd, c.mean + 2 * c.sd, c.mean + 3 * c.sd}, 1e-13);
        ExpectNumbers(j[QStringLiteral("cusum")], c.cusum, 1e-12);
    }
}

TEST(KartaCommand, CusumStudyAndBlankCard) {
    // In each row the second value is compared with the first. The differences 1, -1 and 3 add up
    // to 1, 0 and 3. This type has no limits, so they come as null, and n counts rows, not values.
    const Outcome cusum = Karta({QStringLiteral("--typ"), QStringLiteral("cusum")},
                                QStringLiteral("100 101\n100 99\n100 103\n"));
    ASSERT_EQ(cusum.code, 0) << cusum.err.toStdString();
    ExpectNumbers(cusum.json()[QStringLiteral("cusum")], {1, 0, 3}, 1e-12);
    EXPECT_TRUE(cusum.json()[QStringLiteral("granice_dolne")].isNull());
    EXPECT_EQ(cusum.json()[QStringLiteral("n")].toInt(), 3);

    // Mean 0.03 and SD 0.01; the deviations are -33.3, 0 and +33.3 percent of the mean, so the
    // running sum returns to 0.
    const Outcome blank = Karta({QStringLiteral("--typ"), QStringLiteral("slepa")},
                                QStringLiteral("0,02\n0,03\n0,04\n"));
    ASSERT_EQ(blank.code, 0) << blank.err.toStdString();
    EXPECT_NEAR(blank.json()[QStringLiteral("srednia")].toDouble(), 0.03, 1e-15);
    EXPECT_NEAR(blank.json()[QStringLiteral("sd")].toDouble(), 0.01, 1e-15);
    ExpectNumbers(blank.json()[QStringLiteral("cusum")], {-100.0 / 3, -100.0 / 3, 0}, 1e-12);
}

TEST(KartaCommand, RefusesWhatItCannotCompute) {
    struct Case {
        QStringList args;
        const char* input;
        const char* message;
    };
    // Covers an unknown type, too few results, no results, rows with the wrong number of columns,
    // options with missing values or used for the wrong type, and text that is no number. Rows are
    // counted from 1, so a bad second row is reported as "Wiersz 2".
    const Case cases[] = {
        {{QStringLiteral("--typ"), QStringLiteral("xbar")}, "1\n2\n", "Podaj typ karty"},
        {{QStringLiteral("--typ"), QStringLiteral("shewhart")},
         "5\n",
         "Błąd przy obliczeniu karty Shewharta: Do obliczenia"},
        {{QStringLiteral("--typ"), QStringLiteral("shewhart")}, "", "Karta nie ma wyników"},
        {{QStringLiteral("--typ"), QStringLiteral("zakres")}, "1 9\n2\n", "Wiersz 2"},
        {{QStringLiteral("--typ"), QStringLiteral("powtorzone")}, "10\n11\n", "od 2 do 20"},
        {{QStringLiteral("--typ"), QStringLiteral("shewhart"), QStringLiteral("--norm"),
          QStringLiteral("10")},
         "1\n2\n",
         "--norm oczekuje"},
        {{QStringLiteral("--typ"), QStringLiteral("slepa"), QStringLiteral("--wzorzec"),
          QStringLiteral("1")},
         "1\n2\n",
         "--wzorzec dotyczy"},
        {{QStringLiteral("--typ"), QStringLiteral("shewhart")}, "1\nx\n", "Wiersz 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Outcome o = Karta(c.args, QString::fromUtf8(c.input));
        EXPECT_EQ(o.code, kExitBadInput);
        EXPECT_TRUE(o.err.contains(QString::fromUtf8(c.message))) << o.err.toStdString();
        // A refused card prints nothing on standard output, so a caller reading JSON from there
        // gets no half result.
        EXPECT_TRUE(o.out.isEmpty());
    }
}

// The stored curve of the fixture, turned into an analytical-range card of three measurements.
class StoredCard : public lomira::test::StoredCurveFixture {
protected:
    // The base SetUp provides krzywa, which is then reshaped: two values per measurement and three
    // measurements are set before the points are filled. Points are counted from 1, the array from
    // 0. Saving under 15 is what lets the tests find the card by that number.
    void SetUp() override {
        StoredCurveFixture::SetUp();
        TLomira& s = *krzywa;
        s.typ_danych = cKartaZakresu;
        s.Setile_powt(2);
        s.Setile(3);
        const double values[][2] = {{1, 9}, {1.1, 9.9}, {0.9, 8.1}};
        for (int i = 1; i <= 3; ++i) {
            s.Punkt(i).wart_x = values[i - 1][0];
            s.Punkt(i).wart_y = values[i - 1][1];
        }
        const Status stored = s.Zapis_bad(15);
        ASSERT_TRUE(stored) << stored.error().toStdString();
    }
};

TEST_F(StoredCard, GivesWhatItsValuesFileGives) {
    // The text on standard input holds the same three rows that SetUp stored. The outputs are
    // compared as whole strings, so even a difference in how a number is formatted between the two
    // sources shows up.
    for (const char* zakres : {"dolny", "gorny"}) {
        const QStringList options{QStringLiteral("--typ"), QStringLiteral("zakres"),
                                  QStringLiteral("--zakres"), QString::fromLatin1(zakres),
                                  QStringLiteral("--json")};
        const Outcome fromFile = RunKarta(options + QStringList{QStringLiteral("-")},
                                          QStringLiteral("1 9\n1,1 9,9\n0,9 8,1\n"));
        const Outcome fromDatabase =
            RunKarta(options + QStringList{QStringLiteral("--baza"), database.path(),
                                           QStringLiteral("--id"), QStringLiteral("15")});
        ASSERT_EQ(fromDatabase.code, 0) << fromDatabase.err.toStdString();
        EXPECT_EQ(fromDatabase.out, fromFile.out) << zakres;
    }
    struct Case {
        QStringList args;
        const char* message;
    };
    // Study 8 does not exist; study 15 exists but has the range type, so asking for it as shewhart
    // is refused instead of being computed as another card.
    const Case cases[] = {
        {{QStringLiteral("--typ"), QStringLiteral("zakres"), QStringLiteral("--id"),
          QStringLiteral("8")},
         "nie ma badania o numerze 8"},
        {{QStringLiteral("--typ"), QStringLiteral("shewhart"), QStringLiteral("--id"),
          QStringLiteral("15")},
         "nie jest kartą typu shewhart"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunKarta(c.args + QStringList{QStringLiteral("--baza"), database.path()});
        EXPECT_EQ(o.code, kExitBadInput);
        EXPECT_TRUE(o.err.contains(QString::fromUtf8(c.message))) << o.err.toStdString();
    }
    // Database and values file exclude each other, even when --id is missing.
    const Outcome both = RunKarta({QStringLiteral("--typ"), QStringLiteral("zakres"),
                                   QStringLiteral("--baza"), database.path(), QStringLiteral("-")});
    EXPECT_EQ(both.code, kExitBadInput);
    EXPECT_TRUE(both.err.contains(QStringLiteral("albo --baza i --id")));
}

TEST_F(StoredCard, WithoutTypeTheStoredCardsOwnTypeHolds) {
    // The type is left out here on purpose of the comparison: named adds --typ zakres, own does
    // not, and both must give the same output.
    const QStringList stored{QStringLiteral("--baza"), database.path(), QStringLiteral("--id"),
                             QStringLiteral("15"), QStringLiteral("--json")};
    const Outcome named =
        RunKarta(stored + QStringList{QStringLiteral("--typ"), QStringLiteral("zakres")});
    const Outcome own = RunKarta(stored);
    ASSERT_EQ(own.code, 0) << own.err.toStdString();
    EXPECT_EQ(own.out, named.out);
    EXPECT_EQ(own.json().value(QStringLiteral("typ")).toString(), QStringLiteral("zakres"));

    struct Case {
        QStringList args;
        const char* message;
    };
    // A values file carries no type, so there --typ is required, while --objetosci is refused for
    // a stored card that is no recovery study. The whole message is compared, including its line
    // end.
    const Case refused[] = {
        {stored + QStringList{QStringLiteral("--objetosci")},
         "--objetosci dotyczy tylko badań odzysku\n"},
        {{QStringLiteral("-")},
         "Podaj typ karty: --typ shewhart|slepa|zakres|powtorzone|cusum|odzysk\n"},
    };
    for (const Case& c : refused) {
        const Outcome o = RunKarta(c.args, QStringLiteral("1 9\n"));
        EXPECT_EQ(o.code, kExitBadInput);
        EXPECT_EQ(o.err, QString::fromUtf8(c.message));
        EXPECT_TRUE(o.out.isEmpty());
    }
    // The document's settings are those of an empty configuration folder.
    const lomira::test::TempUserFolders userFolders;
    const QString html = QDir(database.folder()).filePath(QStringLiteral("karta.html"));
    // The report command accepts a stored card without --typ as well.
    const Outcome document =
        RunCommand(QStringLiteral("raport"),
                   {QStringLiteral("karta"), QStringLiteral("--baza"), database.path(),
                    QStringLiteral("--id"), QStringLiteral("15"), QStringLiteral("--html"), html});
    EXPECT_EQ(document.code, 0) << document.err.toStdString();
    EXPECT_TRUE(QFile::exists(html));
}

// The card documents of `raport`, saved with the settings of an empty configuration folder.
class CardDocuments : public ::testing::Test {
protected:
    // Runs "raport ARGS --html FILE -" and gives the HTML saved, empty when none was.
    QString Html(const QStringList& args, const QString& values, Outcome& outcome) {
        // The path is the same for each call within a test, so the file of an earlier call is
        // removed first. Otherwise a refused command would seem to have saved a report. The
        // outcome is handed back through the parameter because the HTML takes the return value.
        const QString path = m_out.filePath(QStringLiteral("raport.html"));
        QFile::remove(path);
        outcome = RunCommand(
            QStringLiteral("raport"),
            args + QStringList{QStringLiteral("--html"), path, QStringLiteral("-")}, values);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // A values file beside the saved report.
    QString ValuesFile(const QString& name, const QString& values) {
        // The file closes when the function returns, so a command started afterwards reads it in
        // full.
        const QString path = m_out.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(values.toUtf8());
        return path;
    }

private:
    lomira::test::TempUserFolders m_userFolders;
    QTemporaryDir m_out;
};

TEST_F(CardDocuments, EachDocumentOfACardIsSaved) {
    struct Case {
        QStringList args;
        const char* values;
        const char* text;
    };
    // The first argument chooses the document: karta, cusum or sygnaly. One phrase typical of the
    // document is looked for, enough to tell them apart. The last case uses the card's own limits,
    // 12 plus or minus multiples of 1.58, beyond which no signal fires.
    const Case cases[] = {
        {{QStringLiteral("karta"), QStringLiteral("--typ"), QStringLiteral("shewhart")},
         "10\n12\n11\n13\n14\n",
         "Karta Shewharta dla"},
        {{QStringLiteral("karta"), QStringLiteral("--typ"), QStringLiteral("slepa")},
         "0,02\n0,03\n0,04\n",
         "KARTA KONTROLNA PRÓBY ŚLEPEJ"},
        {{QStringLiteral("karta"), QStringLiteral("--typ"), QStringLiteral("zakres"),
          QStringLiteral("--zakres"), QStringLiteral("gorny")},
         "1 9\n1,1 9,9\n0,9 8,1\n",
         "ZAKRESU ANALITYCZNEGO"},
        {{QStringLiteral("karta"), QStringLiteral("--typ"), QStringLiteral("powtorzone")},
         "10 10,4\n9,8 10,1\n",
         "KARTA KONTROLNA PRÓBEK POWTÓRZONYCH"},
        {{QStringLiteral("cusum"), QStringLiteral("--typ"), QStringLiteral("cusum")},
         "100 101\n100 99\n",
         "Karta CUSUM dla"},
        {{QStringLiteral("sygnaly"), QStringLiteral("--typ"), QStringLiteral("shewhart")},
         "10\n12\n11\n13\n14\n",
         "Brak przyczyn wyznaczalnych zmienności."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Outcome outcome{};
        const QString html = Html(c.args, QString::fromUtf8(c.values), outcome);
        ASSERT_EQ(outcome.code, 0) << outcome.err.toStdString();
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.text)));
    }
}

TEST_F(CardDocuments, RefusesWhatItCannotSave) {
    struct Case {
        QStringList args;
        const char* message;
    };
    // Both cases get the single value 5. For cusum that is not even a full row, yet the message
    // expected concerns the type, so the type must be refused before the row is. For shewhart one
    // result is too few for an SD.
    const Case cases[] = {
        {{QStringLiteral("sygnaly"), QStringLiteral("--typ"), QStringLiteral("cusum")},
         "tylko dla kart z granicami"},
        {{QStringLiteral("karta"), QStringLiteral("--typ"), QStringLiteral("shewhart")},
         "co najmniej 2 wyniki"},
    };
    for (const Case& c : cases) {
        Outcome outcome{};
        // An empty string means that no file was left behind, not just that the command
        // complained.
        EXPECT_TRUE(Html(c.args, QStringLiteral("5\n"), outcome).isEmpty());
        EXPECT_EQ(outcome.code, kExitBadInput);
        EXPECT_TRUE(outcome.err.contains(QString::fromUtf8(c.message)))
            << outcome.err.toStdString();
    }
    // raport has no JSON output and points to karta --json instead.
    const Outcome json =
        RunCommand(QStringLiteral("raport"),
                   {QStringLiteral("cusum"), QStringLiteral("--typ"), QStringLiteral("cusum"),
                    QStringLiteral("--json"), QStringLiteral("-")},
                   QStringLiteral("100 101\n"));
    EXPECT_EQ(json.code, kExitBadInput);
    EXPECT_TRUE(json.err.contains(QStringLiteral("karta --json")));
}

TEST_F(CardDocuments, CombinedReportPrintsTheChosenSectionsInTheirOrder) {
    const QString card = QStringLiteral("10,35\n9,75\n10,25\n9,85\n10,45\n9,65\n10,15\n9,95\n");
    // The T and F tests compare two cards, so a second values file is named with --poprzednia.
    const QString previous = ValuesFile(QStringLiteral("poprzednia.txt"),
                                        QStringLiteral("10\n10,1\n9,9\n10,05\n9,95\n"));
    const QStringList shewhart{QStringLiteral("laczony"), QStringLiteral("--typ"),
                               QStringLiteral("shewhart")};
    Outcome outcome{};
    const QString all =
        Html(shewhart + QStringList{QStringLiteral("--poprzednia"), previous}, card, outcome);
    ASSERT_EQ(outcome.code, 0) << outcome.err.toStdString();
    const QStringList order{QStringLiteral("Karta Shewharta dla"),
                            QStringLiteral("Test Dixona"),
                            QStringLiteral("Test Grubbsa"),
                            QStringLiteral("Test T dla dwóch kart kontrolnych średniej"),
                            QStringLiteral("Test F dla dwóch kart kontrolnych średniej"),
                            QStringLiteral("Testy konfiguracji")};
    // Starting at -1 makes a missing first section fail too: indexOf then gives -1, which is not
    // greater than last. A section found before its predecessor fails in the same way.
    qsizetype last = -1;
    for (const QString& section : order) {
        const qsizetype at = all.indexOf(section);
        EXPECT_GT(at, last) << section.toStdString();
        last = at;
    }

    // The sections are asked for as "f,grubbs". The F test has no second card to compare with and
    // is dropped without an error, so the exit code stays 0.
    const QString chosen =
        Html(shewhart + QStringList{QStringLiteral("--sekcje"), QStringLiteral("f,grubbs")}, card,
             outcome);
    ASSERT_EQ(outcome.code, 0) << outcome.err.toStdString();
    EXPECT_TRUE(chosen.contains(QStringLiteral("Test Grubbsa")));
    // A card from a file has no previous card unless one is named: the tests are left out.
    EXPECT_FALSE(chosen.contains(QStringLiteral("Test F dla dwóch")));
    EXPECT_FALSE(chosen.contains(QStringLiteral("Karta Shewharta dla")));

    struct Refusal {
        QStringList args;
        const char* message;
    };
    // One unknown section name refuses the whole report, although karta beside it is valid. A
    // cusum card is refused by its type, whatever the values are.
    const Refusal refusals[] = {
        {shewhart + QStringList{QStringLiteral("--sekcje"), QStringLiteral("karta,wykres")},
         "Nieznana część raportu: wykres"},
        {{QStringLiteral("laczony"), QStringLiteral("--typ"), QStringLiteral("cusum")},
         "tylko dla kart shewhart, slepa, zakres i powtorzone"},
    };
    for (const Refusal& r : refusals) {
        EXPECT_TRUE(Html(r.args, card, outcome).isEmpty());
        EXPECT_EQ(outcome.code, kExitBadInput);
        EXPECT_TRUE(outcome.err.contains(QString::fromUtf8(r.message)))
            << outcome.err.toStdString();
    }
}
