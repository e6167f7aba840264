/*
 * Checks how a current control card is compared with a previous one and which values a new card
 * then takes over. PorownajZPoprzednia sets the two cards against each other in blocks, where a
 * block holds both series and, if they are comparable, a Student t test of the means and an F test
 * of the variances. The averaging option turns those test results into a proposed source for the
 * mean and for the SD, and NormyNowejKarty rounds the selected values into normative values.
 * Further tests cover the stored option, the change of a card into its successor, and the shape
 * statistics of skewed cards.
 */
#include "cards/CardComparison.h"

#include "CardTestSupport.h"
#include "base/IniFile.h"
#include "base/NumberFormat.h"
#include "cards/CardsStatistics.h"
#include "cards/NewCardFromCurrent.h"
#include "cards/NextCardDecision.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::FillCard;

namespace {

// Spread around 10.05 and a tight previous card around 10.0: the means agree, the
// variances do not (F = 15.6 against F(19, 14) = 2.40).
const std::vector<double> kAktualna20{10.35, 9.75, 10.25, 9.85, 10.45, 9.65, 10.15,
                                      9.95,  10.3, 9.8,   10.4, 9.7,   10.2, 9.9,
                                      10.1,  10.0, 10.35, 9.75, 10.25, 9.85};
// The mean is exactly 10.0 and the variance 0.0604 / 14 = 0.0043, against 1.28 / 19 = 0.0674 for
// the current card; their ratio is the F of 15.6.
const std::vector<double> kPoprzednia15{10.0,  10.1, 9.9,  10.05, 9.95, 10.0,  10.1, 9.9,
                                        10.02, 9.98, 10.0, 10.08, 9.92, 10.03, 9.97};

// Default-constructed, yet the expected critical values below are those of the 95 % level, such as
// t(33) = 2.0345. A different default level would break them.
const TestProbabilities k95;

class CardComparison : public ::testing::Test {
protected:
    // Must stay declared before the cards: members are initialised in order of declaration and
    // both cards are built on this environment. Destruction runs in reverse, so it also outlives
    // them.
    StudyEnvironment env;
    TLomiraV aktualna{env};
    TLomiraV poprzednia{env};
    OpcjeKart opcje;
};

} // namespace

// Follows one pair of cards from the tests to the rounded normative values, under both averaging
// options. The t test passes and the F test fails, so the two options have to give different
// means.
TEST_F(CardComparison, TwentyAgainstFifteenPassesTAndFailsF) {
    FillCard(aktualna, cShewhart, kAktualna20);
    FillCard(poprzednia, cShewhart, kPoprzednia15);
    const auto p =
        PorownajZPoprzednia(aktualna, poprzednia, opcje, k95, TOpcjaUsredniania::uGdyObaTesty);
    ASSERT_TRUE(p) << p.error().toStdString();
    ASSERT_EQ(p->bloki.size(), 1u);
    const BlokPorownania& b = p->bloki.front();
    ASSERT_TRUE(b.testy);
    EXPECT_EQ(b.aktualna.n, 20);
    EXPECT_EQ(b.poprzednia.n, 15);
    // The difference of 0.05 over its standard error: the pooled SD 0.20154 times sqrt(1/20 +
    // 1/15) = 0.34157 makes 0.06884, hence 0.7263.
    EXPECT_NEAR(b.testy->t.tObl, 0.726333992864473, 1e-9);
    // Degrees of freedom of the pooled variance: 20 + 15 - 2.
    EXPECT_EQ(b.testy->t.stopnie, 33);
    EXPECT_DOUBLE_EQ(b.testy->t.tKryt, 2.0345);
    EXPECT_TRUE(b.testy->t.zdany);
    EXPECT_NEAR(b.testy->f.fObl, 15.615196932729244, 1e-7);
    EXPECT_EQ(b.testy->f.nu1, 19);
    EXPECT_EQ(b.testy->f.nu2, 14);
    EXPECT_TRUE(b.testy->f.pierwszaWieksza);
    EXPECT_DOUBLE_EQ(b.testy->f.fKryt, 2.40);
    EXPECT_FALSE(b.testy->f.zdany);
    // The common mean is weighted by the number of values: (20 * 10.05 + 15 * 10.0) / 35. A plain
    // average of the two means would be 10.025.
    EXPECT_NEAR(b.srednia.zObu, 10.028571428571428, 1e-12);
    // The common SD pools the sums of squares over the degrees of freedom: sqrt((1.28 + 0.0604) /
    // 33). It is filled in although the F test failed; the test results decide about its proposal,
    // not about its calculation.
    EXPECT_NEAR(b.odchyl.zObu, 0.20153952917028914, 1e-12);

    // Both together: the F test failed, so both values stay the current card's.
    EXPECT_EQ(b.srednia.proponowana, TZrodloWartosci::zAktualnej);
    EXPECT_EQ(b.odchyl.proponowana, TZrodloWartosci::zAktualnej);
    // wartosc() follows the selected source, so here it gives the current card's own mean and not
    // the common 10.0286.
    EXPECT_NEAR(b.srednia.wartosc(), 10.05, 1e-12);
    EXPECT_NEAR(b.odchyl.wartosc(), 0.25955427380922014, 1e-12);

    // Each by its own test: the mean from both cards, the SD from the current one.
    const auto osobno =
        PorownajZPoprzednia(aktualna, poprzednia, opcje, k95, TOpcjaUsredniania::uKazdyTestOsobno);
    ASSERT_TRUE(osobno);
    const BlokPorownania& o = osobno->bloki.front();
    EXPECT_EQ(o.srednia.proponowana, TZrodloWartosci::zObuKart);
    EXPECT_EQ(o.odchyl.proponowana, TZrodloWartosci::zAktualnej);
    EXPECT_NEAR(o.srednia.wartosc(), 10.028571428571428, 1e-12);
    // The normative values are rounded to five significant digits here: 10.02857 becomes 10.029
    // and 0.259554 becomes 0.25955.
    const TWartNormat norm = NormyNowejKarty(*osobno, false);
    EXPECT_TRUE(norm.przyjete);
    EXPECT_DOUBLE_EQ(norm.srednia1, 10.029);
    EXPECT_DOUBLE_EQ(norm.odchyl1, 0.25955);
}

// A series is written as count, mean and variance, not SD: the variance 0.25 on both sides gives
// the common SD 0.5 checked at the end.
TEST(CardComparisonTests, TheWorkedExampleOfTwoTenValueCards) {
    const auto p = PorownajDwieKarty({10, 10.0, 0.25}, {10, 10.2, 0.25}, k95);
    ASSERT_TRUE(p);
    // The sums of squares are 9 * 0.25 + 9 * 0.25 = 4.5, and 90 is 10 * 10 * 18 / 20, the counts'
    // product times the degrees of freedom over the total count. The first mean is the smaller
    // one, so a positive result also shows that t is taken without its sign.
    EXPECT_NEAR(p->t.tObl, 0.2 / std::sqrt(4.5) * std::sqrt(90.0), 1e-12);
    EXPECT_NEAR(p->t.tObl, 0.894, 5e-4);
    EXPECT_DOUBLE_EQ(p->t.tKryt, 2.1009);
    EXPECT_TRUE(p->t.zdany);
    EXPECT_NEAR(p->t.sredniaWspolna, 10.1, 1e-12);
    EXPECT_DOUBLE_EQ(p->f.fObl, 1.0);
    EXPECT_TRUE(p->f.zdany);
    EXPECT_NEAR(p->odchylWspolne, 0.5, 1e-12);
}

// Here the second series has the larger variance, so F is 0.04 / 0.01 and not 0.25. The degrees of
// freedom must swap along with the variances: nu1 = 19 belongs to the 20 values of the second
// series. Leaving them in argument order would look up F(14, 19).
TEST(CardComparisonTests, TheLargerVarianceIsOnTopWithItsDegreesOfFreedom) {
    const auto p = PorownajDwieKarty({15, 10.0, 0.01}, {20, 10.0, 0.04}, k95);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->f.pierwszaWieksza);
    EXPECT_DOUBLE_EQ(p->f.fObl, 4.0);
    EXPECT_EQ(p->f.nu1, 19);
    EXPECT_EQ(p->f.nu2, 14);
}

// Large counts paired with small ones lead to degrees of freedom where a printed table has no
// entry. The critical value must still be a usable positive number, because the test passes by
// staying below it.
TEST(CardComparisonTests, BeyondTheTableTheCriticalValueIsStillReal) {
    const auto p = PorownajDwieKarty({301, 10.0, 0.04}, {4, 10.0, 0.01}, k95);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->f.nu1, 300);
    EXPECT_EQ(p->f.nu2, 3);
    EXPECT_GT(p->f.fKryt, 8.0);
    EXPECT_TRUE(p->f.zdany); // 4 < F(300, 3) = 8.54: a table's -1 would have failed it
    // Both counts are large: F = 0.011 / 0.01 = 1.1 with 399 and 299 degrees of freedom, below the
    // critical 1.20.
    const auto wide = PorownajDwieKarty({400, 10.0, 0.011}, {300, 10.0, 0.01}, k95);
    ASSERT_TRUE(wide);
    EXPECT_DOUBLE_EQ(wide->f.fKryt, 1.20);
    EXPECT_TRUE(wide->f.zdany);
}

// Each refusal leaves the result empty and carries its reason as text. The three cases also fix
// which reason is reported when several apply.
TEST(CardComparisonTests, ZeroVarianceOrTooFewValuesAreRefusedWithAReason) {
    const auto zero = PorownajDwieKarty({10, 10.0, 0.25}, {10, 10.0, 0.0}, k95);
    ASSERT_FALSE(zero);
    EXPECT_EQ(zero.error(), QStringLiteral("dzielenie przez zero: odchylenie standardowe karty "
                                           "porównywanej jest równe 0"));
    // Both variances are 0, and the message names the current card: the first series is reported
    // ahead of the second.
    const auto zeroFirst = PorownajDwieKarty({10, 10.0, 0.0}, {10, 10.0, 0.0}, k95);
    ASSERT_FALSE(zeroFirst);
    EXPECT_TRUE(zeroFirst.error().contains(QStringLiteral("aktualnej")));
    // This series has one value and also a variance of 0. The reason must be the count, so the
    // count is judged before the zero variance.
    const auto few = PorownajDwieKarty({1, 10.0, 0.0}, {10, 10.0, 0.25}, k95);
    ASSERT_FALSE(few);
    EXPECT_TRUE(few.error().startsWith(QStringLiteral("Za mało odczytów")));
}

// Crosses the four outcomes of the two tests with the two options. With uGdyObaTesty a single
// failed test keeps both values on the current card; with uKazdyTestOsobno the t test decides
// about the mean and the F test about the SD.
TEST(CardComparisonTests, DecisionTableOfBothOptions) {
    struct Row {
        const char* name;
        SeriaKarty poprzednia;
        TOpcjaUsredniania opcja;
        TZrodloWartosci srednia;
        TZrodloWartosci odchyl;
    };
    // The series are chosen well away from the critical values. Against a variance of 0.04, 0.05
    // gives F = 1.25 and 0.5 gives F = 12.5; a mean of 10.02 gives t = 0.28 and 11.0 gives t =
    // 13.9.
    const SeriaKarty aktualna{20, 10.0, 0.04};
    const SeriaKarty zgodna{15, 10.02, 0.05};     // T and F pass
    const SeriaKarty inna{15, 11.0, 0.05};        // T fails, F passes
    const SeriaKarty rozrzucona{15, 10.02, 0.5};  // T passes, F fails
    const SeriaKarty zupelnieInna{15, 12.0, 0.5}; // both fail
    using Z = TZrodloWartosci;
    const auto obie = TOpcjaUsredniania::uGdyObaTesty;
    const auto osobno = TOpcjaUsredniania::uKazdyTestOsobno;
    const Row rows[] = {
        {"both pass, together", zgodna, obie, Z::zObuKart, Z::zObuKart},
        {"T fails, together", inna, obie, Z::zAktualnej, Z::zAktualnej},
        {"F fails, together", rozrzucona, obie, Z::zAktualnej, Z::zAktualnej},
        {"both fail, together", zupelnieInna, obie, Z::zAktualnej, Z::zAktualnej},
        {"both pass, each", zgodna, osobno, Z::zObuKart, Z::zObuKart},
        {"T fails, each", inna, osobno, Z::zAktualnej, Z::zObuKart},
        {"F fails, each", rozrzucona, osobno, Z::zObuKart, Z::zAktualnej},
        {"both fail, each", zupelnieInna, osobno, Z::zAktualnej, Z::zAktualnej},
    };
    StudyEnvironment env;
    for (const Row& row : rows) {
        // Two-value cards reproduce the series exactly: mean m, SD s from m -+ s/sqrt 2
        // needs n = 2, so the series are tested directly and proposed through a block.
        PorownanieZPoprzednia p;
        BlokPorownania b;
        b.aktualna = aktualna;
        b.poprzednia = row.poprzednia;
        const auto testy = PorownajDwieKarty(aktualna, row.poprzednia, k95);
        ASSERT_TRUE(testy) << row.name;
        // ProponujWartosci works from the block's test results, so they are put in before the
        // call, along with the common values that a choice of both cards refers to.
        b.testy = *testy;
        b.srednia.zObu = testy->t.sredniaWspolna;
        b.odchyl.zObu = testy->odchylWspolne;
        // push_back stores a copy, so the proposals must be read from p.bloki[0]; the local b
        // stays as it was.
        p.bloki.push_back(b);
        ProponujWartosci(p, row.opcja);
        EXPECT_EQ(p.bloki[0].srednia.proponowana, row.srednia) << row.name;
        EXPECT_EQ(p.bloki[0].odchyl.proponowana, row.odchyl) << row.name;
        // The proposal is also the initial selection, so a block nobody has changed yields the
        // proposed value.
        EXPECT_EQ(p.bloki[0].srednia.wybrana, row.srednia) << row.name;
    }
}

// The first list given to FillCard is the upper range and the second the lower one, while the
// blocks run from lower to upper. The ranges are decided separately: in the lower one F = 0.625 /
// 0.0267 = 23.4 exceeds F(4, 3) = 9.12 and the current values stay, in the upper one F = 6 passes
// and the common mean is 451 / 9 = 50.11.
TEST_F(CardComparison, AnalyticalRangeCardsCompareEachRange) {
    FillCard(aktualna, cKartaZakresu, {50, 52, 51, 49, 48}, {10, 11, 10.5, 9.5, 9});
    FillCard(poprzednia, cKartaZakresu, {50, 51, 50.5, 49.5}, {10, 10.2, 9.8, 10});
    // The names are set on the current card alone, and the blocks take them from there.
    aktualna.nazwy_zakr = {QStringLiteral("10"), QStringLiteral("90")};
    const auto p =
        PorownajZPoprzednia(aktualna, poprzednia, opcje, k95, TOpcjaUsredniania::uGdyObaTesty);
    ASSERT_TRUE(p) << p.error().toStdString();
    ASSERT_EQ(p->bloki.size(), 2u);
    EXPECT_EQ(p->bloki[0].zakres, QStringLiteral("10"));
    EXPECT_EQ(p->bloki[1].zakres, QStringLiteral("90"));
    EXPECT_DOUBLE_EQ(p->bloki[0].aktualna.srednia, 10.0);
    EXPECT_DOUBLE_EQ(p->bloki[1].aktualna.srednia, 50.0);
    EXPECT_EQ(p->bloki[1].poprzednia.n, 4);
    // The lower range goes to srednia1 and the upper range to srednia2 and odchyl2. This holds for
    // range cards; a repeated-samples card uses the second pair of fields differently.
    const TWartNormat norm = NormyNowejKarty(*p, false);
    EXPECT_DOUBLE_EQ(norm.srednia1, RoundSignificant(4, p->bloki[0].srednia.wartosc()));
    EXPECT_DOUBLE_EQ(norm.srednia2, RoundSignificant(4, p->bloki[1].srednia.wartosc()));
    EXPECT_DOUBLE_EQ(norm.odchyl2, RoundSignificant(4, p->bloki[1].odchyl.wartosc()));
}

namespace {

// Fills a card with duplicate readings: first of a pair to wart_x, second to wart_y. The sizes are
// set before the points are written. proc chooses between percentage and absolute ranges.
void FillRepeats(TLomiraV& card, const std::vector<std::pair<double, double>>& pary, bool proc) {
    card.typ_danych = cKartaProbPowtorz;
    card.JedenPoziomRozstepu = true;
    card.RozstepProcnaWykr = proc;
    card.Setile_powt(2);
    card.Setile(static_cast<int>(pary.size()));
    // Points are numbered from 1 and the vector from 0, hence the i - 1.
    for (int i = 1; i <= card.ile(); ++i) {
        card.Punkt(i).wart_x = pary.at(static_cast<std::size_t>(i - 1)).first;
        card.Punkt(i).wart_y = pary.at(static_cast<std::size_t>(i - 1)).second;
    }
}

const std::vector<std::pair<double, double>> kPary1{
    {10.0, 10.4}, {10.2, 10.0}, {9.9, 10.3}, {10.1, 9.8}, {10.0, 10.1}};
const std::vector<std::pair<double, double>> kPary2{
    {10.1, 10.3}, {10.0, 9.9}, {10.2, 10.5}, {9.8, 10.0}};

} // namespace

// Such a card gives two blocks: the point means first, then the ranges, whose mean is the mean
// range and whose SD is the repeatability SD.
TEST_F(CardComparison, RepeatedSamplesCardsCompareTheirRangesToo) {
    FillRepeats(aktualna, kPary1, true);
    FillRepeats(poprzednia, kPary2, true);
    const auto p =
        PorownajZPoprzednia(aktualna, poprzednia, opcje, k95, TOpcjaUsredniania::uGdyObaTesty);
    ASSERT_TRUE(p) << p.error().toStdString();
    ASSERT_EQ(p->bloki.size(), 2u);
    const BlokPorownania& r = p->bloki[1];
    EXPECT_EQ(r.rodzaj, BlokPorownania::bRozstepy);
    EXPECT_TRUE(p->rozstepProcentowy);
    EXPECT_FALSE(p->rozneJednostkiRozstepu);
    ASSERT_TRUE(r.testy);
    // FillRepeats sets neither Rproc nor odchyl_powtarz, so these checks rely on the comparison
    // leaving its computed results in the cards passed to it.
    EXPECT_DOUBLE_EQ(r.aktualna.srednia, aktualna.Rproc);
    EXPECT_DOUBLE_EQ(r.aktualna.odchyl(), aktualna.odchyl_powtarz);
    EXPECT_DOUBLE_EQ(r.poprzednia.srednia, poprzednia.Rproc);
    EXPECT_FALSE(r.odchyl.zablokowana);
    const TWartNormat norm = NormyNowejKarty(*p, true);
    EXPECT_TRUE(norm.przyjete);
    EXPECT_TRUE(norm.przyjete_r);
    // For the ranges the field names are crossed: odchyl2 takes the mean range and srednia2 the
    // repeatability SD. Swapping them to match their names would break this agreement.
    EXPECT_DOUBLE_EQ(norm.odchyl2, RoundSignificant(3, r.srednia.wartosc()));
    EXPECT_DOUBLE_EQ(norm.srednia2, RoundSignificant(3, r.odchyl.wartosc()));
    // With false as the second argument the values of a repeated-samples card are not marked as
    // accepted, whereas the Shewhart card above is accepted with the same false.
    EXPECT_FALSE(NormyNowejKarty(*p, false).przyjete);
}

// The current card keeps absolute ranges and the previous one percentages. The mean ranges are
// still set side by side as percentages through Rproc, but no test is made and the source of the
// repeatability SD is locked.
TEST_F(CardComparison, RangesInDifferentUnitsKeepTheCurrentRepeatabilitySd) {
    FillRepeats(aktualna, kPary1, false);
    FillRepeats(poprzednia, kPary2, true);
    const auto p =
        PorownajZPoprzednia(aktualna, poprzednia, opcje, k95, TOpcjaUsredniania::uKazdyTestOsobno);
    ASSERT_TRUE(p) << p.error().toStdString();
    EXPECT_TRUE(p->rozneJednostkiRozstepu);
    EXPECT_TRUE(p->rozstepProcentowy);
    // Copied because the result is const and the selection is changed below.
    BlokPorownania r = p->bloki[1];
    EXPECT_FALSE(r.testy);
    EXPECT_TRUE(r.odchyl.zablokowana);
    EXPECT_DOUBLE_EQ(r.aktualna.srednia, aktualna.Rproc);
    // A selection made by hand must not get past the lock: wartosc() still returns the current
    // card's SD.
    r.odchyl.wybrana = TZrodloWartosci::zPoprzedniej;
    EXPECT_DOUBLE_EQ(r.odchyl.wartosc(), aktualna.odchyl_powtarz);
}

// The first pair has the same readings, so the differing card type is the sole ground for refusal.
// The second pair has matching types, but three equal readings give a variance of 0 that F cannot
// divide by.
TEST_F(CardComparison, CardsOfDifferentTypesOrWithoutSpreadAreRefused) {
    FillCard(aktualna, cShewhart, {10, 11, 12});
    FillCard(poprzednia, cKartaProbSlepych, {10, 11, 12});
    EXPECT_FALSE(
        PorownajZPoprzednia(aktualna, poprzednia, opcje, k95, TOpcjaUsredniania::uGdyObaTesty));
    FillCard(poprzednia, cShewhart, {10, 10, 10});
    const auto zero =
        PorownajZPoprzednia(aktualna, poprzednia, opcje, k95, TOpcjaUsredniania::uGdyObaTesty);
    ASSERT_FALSE(zero);
    EXPECT_TRUE(zero.error().contains(QStringLiteral("dzielenie przez zero")));
}

TEST(AveragingOption, ReadsAndWritesItsKey) {
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("lomira_cs.ini")));
    // The file does not exist yet in the fresh directory, so this reads the default.
    EXPECT_EQ(ReadOpcjaUsredniania(ini), TOpcjaUsredniania::uGdyObaTesty);
    ASSERT_TRUE(WriteOpcjaUsredniania(ini, TOpcjaUsredniania::uKazdyTestOsobno));
    // The fallback of -1 differs from the stored number 1, so a key that was not written cannot
    // pass for a written one.
    EXPECT_EQ(ini.readInteger(QStringLiteral("TWORZENIE NOWEJ KARTY Z DWOCH POPRZEDNICH"),
                              QStringLiteral("OPCJA USREDNIANIA"), -1),
              1);
    EXPECT_EQ(ReadOpcjaUsredniania(ini), TOpcjaUsredniania::uKazdyTestOsobno);
}

// The finished card is kept as the previous card and the same object is emptied for new readings.
// The copy has to be taken before the clearing: the previous card must still show id 41, its
// symbol and its 3 points.
TEST(NewCardFromCurrent, TheOldCardBecomesThePreviousOne) {
    StudyEnvironment env;
    TLomiraVD karta(env);
    FillCard(karta, cKartaProbPowtorz, {10, 11, 12}, {10.2, 11.1, 12.3});
    karta.Setile_powt(2);
    karta.id = 41;
    karta.symbol = QStringLiteral("K/7");
    karta.uwagi = QStringList{QStringLiteral("uwaga")};
    karta.nr_przyrz = QStringLiteral("A1");
    karta.param_pracy_przyrz = QStringLiteral("λ 540");
    // Set opposite to the true passed below, so that the check afterwards proves the argument was
    // applied.
    karta.RozstepProcnaWykr = false;
    karta.ile_porown_kart = 3;
    karta.Dodatkowe(2).id = 7;
    // In order: accepted, ranges accepted, srednia1, srednia2, odchyl1, odchyl2.
    const TWartNormat normy{true, true, 10.5, 4.2, 0.3, 2.1};
    NowaKartaZBiezacej(karta, 42, normy, true, QDate(2026, 12, 15));

    EXPECT_EQ(karta.id, 42);
    EXPECT_EQ(karta.ile(), 0);
    EXPECT_EQ(karta.ilepowt(), 1);
    EXPECT_TRUE(karta.symbol.isEmpty());
    EXPECT_TRUE(karta.uwagi.isEmpty());
    EXPECT_TRUE(karta.nr_przyrz.isEmpty());
    EXPECT_TRUE(karta.param_pracy_przyrz.isEmpty());
    EXPECT_EQ(karta.data_pocz.date(), QDate(2026, 12, 15));
    EXPECT_TRUE(karta.RozstepProcnaWykr);
    EXPECT_EQ(karta.WartNorm.srednia1, 10.5);
    EXPECT_EQ(karta.WartNorm.odchyl2, 2.1);
    EXPECT_TRUE(karta.WartNorm.przyjete_r);
    // The count starts again at 1 instead of growing from 3, and the additional card with id 7 is
    // dropped too, which leaves id 0 in its place.
    EXPECT_EQ(karta.ile_porown_kart, 1);
    EXPECT_EQ(karta.PoprzedniaKarta().id, 41);
    EXPECT_EQ(karta.PoprzedniaKarta().symbol, QStringLiteral("K/7"));
    EXPECT_EQ(karta.PoprzedniaKarta().ile(), 3);
    EXPECT_EQ(karta.Dodatkowe(2).id, 0);
}

// Skewness, excess kurtosis, coefficient of variation, confidence interval and the bias
// test of skewed cards, worked out by hand (relative tolerance 1e-9). A blank-sample card
// whose mean and SD are those of the signal takes its shape from the signal too.
TEST(CardsStatistics, ShapeAndBiasOfSkewedCards) {
    // The expected numbers follow the sample formulas. For 2, 3, 3, 4, 8, 10 the mean is 5 and the
    // variance 52 / 5 = 10.4; skewness is 6 / (5 * 4) * 108 / s^3 = 0.966, and excess kurtosis is
    // 0.7 * 820 / s^4 - 6.25 = -0.943.
    struct Case {
        const char* name;
        Ttyp_danych typ;
        std::vector<double> y, x;
        int jakOdchyleniaKPS;
        // Reference value for the bias test: |5 - 4| / (3.2249 / sqrt 6) = 0.7596.
        double wzorzec;
        double srednia, odchyl, zmiennosc, skosnosc, kurtoza, bladSystematyczny, tKryt;
    };
    const std::vector<double> prawoskosna{2, 3, 3, 4, 8, 10};
    const std::vector<double> zOgonem{1.2, 1.5, 1.1, 1.9, 1.3, 3.0, 1.4};
    const std::vector<double> stezenia{1.2, 1.5, 1.1, 1.9, 1.3, 3.0};
    const Case cases[] = {
        {"mean card of six",
         cShewhart,
         prawoskosna,
         {},
         0,
         4.0,
         5.0,
         3.22490309931942,
         64.4980619863884,
         0.9660397597813348,
         -0.9430473372781085,
         0.7595545253127498,
         2.5706},
        {"mean card of seven",
         cShewhart,
         zOgonem,
         {},
         0,
         1.5,
         1.6285714285714286,
         0.6575568054403759,
         40.37629507090028,
         1.906838489354445,
         3.7593093209648956,
         0.5173211240365595,
         2.4469},
        {"blank card by its concentrations", cKartaProbSlepych, prawoskosna, stezenia, 0, 1.5,
         1.6666666666666667, 0.7118052168020874, 42.708313008125245, 1.7015669201860837,
         2.838002077562324, 0.5735393346764046, 2.5706},
        {"blank card by its signals", cKartaProbSlepych, prawoskosna, stezenia, 1, 4.0, 5.0,
         3.22490309931942, 64.4980619863884, 0.9660397597813348, -0.9430473372781085,
         0.7595545253127498, 2.5706},
    };
    // The tolerance scales with the expected value, so an expected 0 would demand exact equality;
    // no row has one.
    const auto near = [](double actual, double expected) {
        EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-9);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StudyEnvironment env;
        TLomiraV karta(env);
        FillCard(karta, c.typ, c.y, c.x);
        if (c.typ == cKartaProbSlepych)
            karta.jak_KPS = jStezzAbsorb;
        karta.WartNorm.srednia1 = c.wzorzec;
        OpcjeKart opcje;
        // For a blank card 0 takes the statistics from the concentrations in x and 1 from the
        // signals in y; the last two rows share their readings and differ in this and in the
        // reference value.
        opcje.jakOdchyleniaKPS = c.jakOdchyleniaKPS;
        const auto kolumny = StatystykiKart({&karta}, opcje, k95);
        ASSERT_TRUE(kolumny);
        const StatystykaKarty& k = kolumny->front();
        ASSERT_TRUE(k.obliczona);
        near(k.srednia, c.srednia);
        near(k.odchyl, c.odchyl);
        near(k.zmiennosc, c.zmiennosc);
        near(k.skosnosc, c.skosnosc);
        near(k.kurtoza, c.kurtoza);
        near(k.bladSystematyczny, c.bladSystematyczny);
        EXPECT_DOUBLE_EQ(k.tKrytWlasne, c.tKryt);
        // Half the width of the interval, t * s / sqrt n: for the first row 2.5706 * 3.2249 / sqrt
        // 6 = 3.384.
        near(k.przedzialUfnosci, c.tKryt * c.odchyl / std::sqrt(static_cast<double>(k.n)));
    }
}

// The shape of a repeated-samples card comes from the means of each point's valid repeats,
// the values its mean, chart and warning signals use: a rejected second repeat of 30 leaves
// the last point at 10, giving the skewed series 2, 3, 3, 4, 8, 10 worked out by hand.
TEST(CardsStatistics, RepeatedSamplesShapeLeavesRejectedRepeatsOut) {
    StudyEnvironment env;
    TLomiraV karta(env);
    FillCard(karta, cKartaProbPowtorz, {2, 3, 3, 4, 8, 30}, {2, 3, 3, 4, 8, 10});
    karta.Setile_powt(2);
    karta.JedenPoziomRozstepu = true;
    // Index 2 is the second repeat, counted from 1, here the 30 in wart_y. If it were counted, the
    // last point would average 20 and the card's mean would be 6.67 instead of 5.
    karta.Punkt(6).odrzuc_odczyt[2] = true;
    const auto kolumny = StatystykiKart({&karta}, OpcjeKart{}, k95);
    ASSERT_TRUE(kolumny);
    const StatystykaKarty& k = kolumny->front();
    ASSERT_TRUE(k.obliczona);
    EXPECT_NEAR(k.srednia, 5.0, 1e-12);
    EXPECT_NEAR(k.odchyl, 3.22490309931942, 1e-9);
    EXPECT_NEAR(k.skosnosc, 0.9660397597813348, 1e-9);
    EXPECT_NEAR(k.kurtoza, -0.9430473372781085, 1e-9);
}
