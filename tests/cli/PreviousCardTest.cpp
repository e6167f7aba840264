/*
 * Checks how the karta command compares a control card with a previous one, which comes either
 * from a values file or from a study in a database. Two fixed series with known means and
 * deviations serve both ways, so the file and database runs must reach the same t statistic.
 * PreviousCardFile feeds the current card through standard input and the previous one through a
 * file. StoredCards writes both series to a database, and its last test also starts a new card
 * from a stored one and reads it back.
 */
#include "../app/StoredCurveFixture.h"
#include "RunCommand.h"
#include "cards/NewCardFromCurrent.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::cli;

namespace {

using Outcome = lomira::test::CommandOutcome;
using lomira::test::RunCommand;

// Each neighbouring pair adds up to 20.1, so the mean is 10.05. The squared deviations sum to
// 1.28, and S = sqrt(1.28 / 19) = 0.25955.
const std::vector<double> kAktualna20{10.35, 9.75, 10.25, 9.85, 10.45, 9.65, 10.15,
                                      9.95,  10.3, 9.8,   10.4, 9.7,   10.2, 9.9,
                                      10.1,  10.0, 10.35, 9.75, 10.25, 9.85};
// The deviations from 10 cancel out, so the mean is 10. Their squares sum to 0.0604, and S =
// sqrt(0.0604 / 14) = 0.065683.
const std::vector<double> kPoprzednia15{10.0,  10.1, 9.9,  10.05, 9.95, 10.0,  10.1, 9.9,
                                        10.02, 9.98, 10.0, 10.08, 9.92, 10.03, 9.97};

// QString::number keeps six significant digits by default. The series above need at most four, so
// nothing is lost; longer values would be rounded.
QString Lines(const std::vector<double>& values) {
    QString text;
    for (const double v : values)
        text += QString::number(v) + QLatin1Char('\n');
    return text;
}

// A values file of the previous card that lives as long as the test.
class PreviousCardFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        previous = write(QStringLiteral("poprzednia.txt"), Lines(kPoprzednia15));
    }
    // The QFile is closed, and so flushed, when the function returns, which makes the path ready
    // for a command to read.
    QString write(const QString& name, const QString& text) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write(text.toUtf8());
        return path;
    }
    // The trailing "-" makes the command take the current card's values from input. args is a
    // copy, so a test can reuse its own list for several runs.
    Outcome Karta(QStringList args, const QString& input) {
        return RunCommand(QStringLiteral("karta"), args << QStringLiteral("-"), input);
    }

    QTemporaryDir m_dir;
    QString previous;
};

} // namespace

TEST_F(PreviousCardFile, TwentyAgainstFifteenInTextAndJson) {
    const QStringList typ{QStringLiteral("--typ"), QStringLiteral("shewhart"),
                          QStringLiteral("--poprzednia"), previous};
    const Outcome text = Karta(typ, Lines(kAktualna20));
    ASSERT_EQ(text.code, kExitOk) << text.err.toStdString();
    // No --usrednianie is given here. The means agree but the variances do not, and both the mean
    // and S are then taken from the current card, as with razem below. The warning limits follow
    // as 10.05 ± 2 * 0.25955.
    for (const char* line :
         {"Porównanie z poprzednią kartą\n", "Karta aktualna:   n = 20   Xśr = 10,05",
          "Karta poprzednia: n = 15   Xśr = 10   S = 0,065683\n",
          "Tobl = 0,73   Tkryt(33; 0,95) = 2,03   Tobl < Tkryt\n",
          "Fobl = 15,62   Fkryt(19,14; 0,95) = 2,40   Fobl > Fkryt\n",
          "Wariancje dwóch populacji nie są jednolite.\n",
          "Różnica między średnimi dwóch populacji nie jest istotna.\n",
          "Wartości naniesione na kolejną kartę: Xśr = 10,05 (z aktualnej karty)   S = 0,25955 "
          "(z aktualnej karty)\n",
          "Granica ostrzegawcza Xśr ± 2*S = 10,5691; 9,5309\n"})
        EXPECT_TRUE(text.out.contains(QString::fromUtf8(line))) << line << "\n"
                                                                << text.out.toStdString();

    struct Case {
        const char* usrednianie;
        double srednia;
        const char* zrodlo;
    };
    // The t test passes and the F test fails in both cases. With razem one failure keeps both
    // values from the current card; with osobno each value follows its own test, so the mean comes
    // from both cards and S from the current one.
    for (const Case& c : {Case{"razem", 10.05, "aktualna"}, Case{"osobno", 10.029, "obie"}}) {
        const Outcome o =
            Karta(typ + QStringList{QStringLiteral("--usrednianie"),
                                    QString::fromLatin1(c.usrednianie), QStringLiteral("--json")},
                  Lines(kAktualna20));
        ASSERT_EQ(o.code, kExitOk) << o.err.toStdString();
        const QJsonObject p = o.json().value(QStringLiteral("poprzednia_karta")).toObject();
        const QJsonObject b = p.value(QStringLiteral("bloki")).toArray().at(0).toObject();
        // The pooled deviation is sqrt((1.28 + 0.0604) / 33) = 0.20154, and t = 0.05 / (0.20154 *
        // sqrt(1/20 + 1/15)) = 0.7263.
        EXPECT_NEAR(b.value(QStringLiteral("t_obl")).toDouble(), 0.726333992864473, 1e-9);
        EXPECT_EQ(b.value(QStringLiteral("t_kryt")).toDouble(), 2.0345);
        EXPECT_TRUE(b.value(QStringLiteral("test_t_zdany")).toBool());
        // F is the larger variance over the smaller, 0.067368 / 0.0043143 = 15.615, with 20 - 1 =
        // 19 and 15 - 1 = 14 degrees of freedom.
        EXPECT_NEAR(b.value(QStringLiteral("f_obl")).toDouble(), 15.6151969327, 1e-7);
        EXPECT_EQ(b.value(QStringLiteral("f_kryt")).toDouble(), 2.4);
        EXPECT_EQ(b.value(QStringLiteral("f_stopnie")).toArray(), (QJsonArray{19, 14}));
        EXPECT_FALSE(b.value(QStringLiteral("test_f_zdany")).toBool());
        // The common mean is weighted by the number of values: (20 * 10.05 + 15 * 10) / 35 =
        // 10.02857. As a normative value it is rounded to 10.029.
        EXPECT_NEAR(b.value(QStringLiteral("srednia_obu")).toDouble(), 10.0285714286, 1e-9);
        EXPECT_NEAR(b.value(QStringLiteral("sd_wspolne")).toDouble(), 0.2015395292, 1e-9);
        EXPECT_EQ(b.value(QStringLiteral("zrodlo_sredniej")).toString(),
                  QString::fromLatin1(c.zrodlo));
        EXPECT_EQ(b.value(QStringLiteral("zrodlo_sd")).toString(), QStringLiteral("aktualna"));
        const QJsonObject norm = p.value(QStringLiteral("wartosci_normatywne")).toObject();
        EXPECT_DOUBLE_EQ(norm.value(QStringLiteral("srednia1")).toDouble(), c.srednia);
        EXPECT_DOUBLE_EQ(norm.value(QStringLiteral("sd1")).toDouble(), 0.25955);
        const QJsonArray kontrolna = b.value(QStringLiteral("granica_kontrolna")).toArray();
        // The limits are built from the rounded normative values, lower one first: for razem 10.05
        // - 0.77865 = 9.27135. Unrounded inputs would miss the 1e-12 tolerance.
        EXPECT_NEAR(kontrolna.at(0).toDouble(), c.srednia - 3 * 0.25955, 1e-12);
        EXPECT_NEAR(kontrolna.at(1).toDouble(), c.srednia + 3 * 0.25955, 1e-12);
        // The card's own output is unchanged by the comparison.
        EXPECT_DOUBLE_EQ(o.json().value(QStringLiteral("srednia")).toDouble(), 10.05);
    }
}

TEST_F(PreviousCardFile, RefusesWhatItCannotCompare) {
    // Three equal values have S = 0, which leaves the variance quotient without a divisor.
    const QString flat = write(QStringLiteral("plaska.txt"), QStringLiteral("10\n10\n10\n"));
    struct Case {
        QStringList args;
        const char* message;
    };
    const QString typ = QStringLiteral("--typ");
    const QString poprz = QStringLiteral("--poprzednia");
    const Case cases[] = {
        {{typ, QStringLiteral("shewhart"), poprz, flat},
         "dzielenie przez zero: odchylenie standardowe karty porównywanej jest równe 0"},
        {{typ, QStringLiteral("shewhart"), poprz, m_dir.filePath(QStringLiteral("brak.txt"))},
         "Poprzednia karta: Nie można otworzyć pliku"},
        {{typ, QStringLiteral("cusum"), poprz, previous},
         "tylko karty shewhart, slepa, zakres i powtorzone"},
        {{typ, QStringLiteral("shewhart"), poprz, previous, QStringLiteral("--poprzednia-id"),
          QStringLiteral("3")},
         "nie oba"},
        {{typ, QStringLiteral("shewhart"), QStringLiteral("--poprzednia-id"), QStringLiteral("3")},
         "podaj --baza"},
        {{typ, QStringLiteral("shewhart"), poprz, previous, QStringLiteral("--usrednianie"),
          QStringLiteral("zawsze")},
         "--usrednianie przyjmuje razem albo osobno"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Each argument list starts with --typ, so index 1 holds the card type. The cusum case
        // gets two numbers on a line instead of the single values of the others.
        const bool cusum = c.args.at(1) == QLatin1String("cusum");
        const Outcome o =
            Karta(c.args, cusum ? QStringLiteral("10 10\n10 11\n10 9\n") : Lines(kAktualna20));
        EXPECT_EQ(o.code, kExitBadInput);
        EXPECT_TRUE(o.err.contains(QString::fromUtf8(c.message))) << o.err.toStdString();
        EXPECT_TRUE(o.out.isEmpty());
    }
}

namespace {

// Two mean cards in a fresh database: study 15 of 20 values and study 16 of 15.
class StoredCards : public lomira::test::StoredCurveFixture {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, because store() writes through its krzywa.
        StoredCurveFixture::SetUp();
        store(15, kAktualna20);
        store(16, kPoprzednia15);
    }
    // Both studies pass through the same krzywa, so the size is set anew before the points are
    // filled. Points count from 1 and the vector from 0, hence i - 1. A failed save is a fatal
    // failure, and the test body is then not run.
    void store(int id, const std::vector<double>& values) {
        TLomira& s = *krzywa;
        s.typ_danych = cShewhart;
        s.Setile(static_cast<int>(values.size()));
        for (int i = 1; i <= s.ile(); ++i)
            s.Punkt(i).wart_y = values.at(static_cast<std::size_t>(i - 1));
        const Status stored = s.Zapis_bad(id);
        ASSERT_TRUE(stored) << stored.error().toStdString();
    }
};

} // namespace

TEST_F(StoredCards, ComparesTwoStoredCards) {
    const QString baza = database.path();
    const Outcome fromDatabase = RunCommand(
        QStringLiteral("karta"),
        {QStringLiteral("--typ"), QStringLiteral("shewhart"), QStringLiteral("--baza"), baza,
         QStringLiteral("--id"), QStringLiteral("15"), QStringLiteral("--poprzednia-id"),
         QStringLiteral("16"), QStringLiteral("--json")});
    ASSERT_EQ(fromDatabase.code, kExitOk) << fromDatabase.err.toStdString();
    const QJsonObject b = fromDatabase.json()
                              .value(QStringLiteral("poprzednia_karta"))
                              .toObject()
                              .value(QStringLiteral("bloki"))
                              .toArray()
                              .at(0)
                              .toObject();
    EXPECT_EQ(b.value(QStringLiteral("aktualna")).toObject().value(QStringLiteral("n")).toInt(),
              20);
    EXPECT_EQ(b.value(QStringLiteral("poprzednia")).toObject().value(QStringLiteral("n")).toInt(),
              15);
    // The same two series given as input and a file yield this same t, so the source of the cards
    // makes no difference.
    EXPECT_NEAR(b.value(QStringLiteral("t_obl")).toDouble(), 0.726333992864473, 1e-9);

    const Outcome missing =
        RunCommand(QStringLiteral("karta"),
                   {QStringLiteral("--typ"), QStringLiteral("shewhart"), QStringLiteral("--baza"),
                    baza, QStringLiteral("--id"), QStringLiteral("15"),
                    QStringLiteral("--poprzednia-id"), QStringLiteral("99")});
    EXPECT_EQ(missing.code, kExitBadInput);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("nie ma badania o numerze 99")))
        << missing.err.toStdString();
}

TEST_F(StoredCards, ANewCardWithGivenLimitsIsStoredAndReadBack) {
    TLomira& karta = *krzywa;
    ASSERT_TRUE(karta.Odczyt_bad(15));
    // The symbol is set so that finding it empty in study 17 shows that the new card does not
    // inherit it.
    karta.symbol = QStringLiteral("K-15");
    const TWartNormat normy{true, false, 10.029, 0, 0.25955, 0};
    // karta itself is turned into the new card, and the save under 17 leaves study 15 alone.
    NowaKartaZBiezacej(karta, 17, normy, false, QDate(2026, 12, 15));
    const Status stored = karta.Zapis_bad(17);
    ASSERT_TRUE(stored) << stored.error().toStdString();

    // A second object is used so that the checks see what the database holds and not what is still
    // in karta.
    TLomira back(env, *db, persons, absR);
    ASSERT_TRUE(back.Odczyt_bad(17));
    EXPECT_EQ(back.typ_danych, cShewhart);
    EXPECT_EQ(back.ile(), 0);
    EXPECT_TRUE(back.symbol.isEmpty());
    EXPECT_EQ(back.data_pocz.date(), QDate(2026, 12, 15));
    EXPECT_TRUE(back.WartNorm.przyjete);
    EXPECT_DOUBLE_EQ(back.WartNorm.srednia1, 10.029);
    EXPECT_DOUBLE_EQ(back.WartNorm.odchyl1, 0.25955);
    // The new card starts with no points of its own but keeps a link to study 15, the card it was
    // made from.
    EXPECT_EQ(back.ile_porown_kart, 1);
    EXPECT_EQ(back.PoprzedniaKarta().id, 15);
    // The old card is still there as it was.
    TLomira old(env, *db, persons, absR);
    ASSERT_TRUE(old.Odczyt_bad(15));
    EXPECT_EQ(old.ile(), 20);
}
