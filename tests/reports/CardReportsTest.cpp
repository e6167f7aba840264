/*
 * Checks the printed quality-control card reports against figures that can be worked out by hand.
 * A test fills the fixture's card through FillCard, sets what the report depends on, such as
 * reference values, print settings or a rejected reading, and prints into the shared ReportScript.
 * Lines then reads the script back as text, which is compared either as a whole or by looking for
 * single lines. The Show commands wrap the same reports, so one table runs them with a counting
 * viewer and a scripted prompt to tell a shown document from a reported failure. Expected numbers
 * use the decimal comma.
 */
#include "../cards/CardTestSupport.h"
#include "../model/StudyTestSupport.h"
#include "CountingViewer.h"
#include "ScriptLines.h"
#include "ScriptedPrompt.h"
#include "model/TLomiraV.h"
#include "reports/cards/BlankCardReport.h"
#include "reports/cards/CardCommands.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/cards/CusumReport.h"
#include "reports/cards/RangeCardReport.h"
#include "reports/cards/RepeatedSamplesReport.h"
#include "reports/cards/ShewhartReport.h"
#include "reports/cards/WarningSignalsReport.h"
#include "reports/script/ReportScript.h"

#include <cmath>
#include <gtest/gtest.h>

namespace lomira {
namespace {

using test::CountingViewer;
using test::FillCard;
using test::Lines;
using test::MapNameLookup;
using test::ScriptedPrompt;

const QString kSignalsTitle = QStringLiteral(
    "Testy konfiguracji świadczących o przyczynach wyznaczalnych zmienności wg. PN-ISO 8258+AC1");

class CardReports : public ::testing::Test {
protected:
    CardReports() {
        // Key 1 is what card.id_substan refers to below. The name ends up in the report headings
        // and the last field, mg/l, in the unit row of the CUSUM table.
        names.substances[1] = {QStringLiteral("Azot azotanowy"), QString(),
                               QStringLiteral("stężenie"), QStringLiteral("mg/l")};
        env.nazwy = &names;
        card.id_substan = 1;
        // Start and end fall on the same day, and the headings expected below carry that one date,
        // 02.03.2026.
        card.data_pocz = card.data_kon = QDateTime(QDate(2026, 3, 2), QTime());
    }

    // The order of these members matters: env keeps a plain pointer to names and card is
    // constructed from env, so names has to be built first and destroyed last.
    MapNameLookup names;
    StudyEnvironment env;
    TLomiraV card{env};
    CardReportSettings settings;
    ReportScript script;
};

// Builds the table expected from the warning signals report: a header row and one row for each of
// the eight tests, in their fixed order. The caller passes eight results; at() throws on a shorter
// list instead of reading past its end.
QStringList SignalRows(const std::vector<QString>& results) {
    const char* names[] = {
        "Jeden wynik leży poza granicą dopuszczalną",
        "Dziewięć kolejnych wyników po tej samej stronie średniej",
        "Sześć kolejnych wyników stale rosnących lub malejących",
        "Czternaście wyników po kolei przemiennie rosnących i malejących",
        "Dwa wyniki z trzech kolejnych leżą poza granicami ostrzegawczymi",
        "Cztery z pięciu kolejnych wyników leżących poza  granicą ostrzegawczą",
        "Piętnaście kolejnych wyników w strefie C powyżej lub poniżej linii centralnej",
        "Osiem kolejnych wyników po obu stronach średniej lecz żaden w strefie C"};
    QStringList rows{QStringLiteral("|Test|Występuje|")};
    // The number is filled in first, then the two-argument arg() replaces %2 and %3 in one pass,
    // so a percent sign in a name or result could not be taken for a placeholder.
    for (int t = 1; t <= 8; ++t)
        rows << QStringLiteral("|%1.  %2|%3|")
                    .arg(t)
                    .arg(QString::fromUtf8(names[t - 1]),
                         results.at(static_cast<std::size_t>(t - 1)));
    return rows;
}

} // namespace

TEST_F(CardReports, WarningSignalsOfAMeanCard) {
    // Centre 0, SD 1: points 2 and 4 lie beyond the action and the warning limits.
    FillCard(card, cShewhart, {0.5, 3.5, 0, -3.2, 0.2});
    card.WartNorm = {true, false, 0, 0, 1, 0};
    // With true as the last argument the report starts the script afresh, so this earlier line
    // must be gone from the expected text.
    script.ReportLine(QStringLiteral("poprzednia treść"));
    ASSERT_TRUE(PrintWarningSignals(script, card, settings, true));
    QStringList expected{kSignalsTitle, QStringLiteral("dla: Azot azotanowy      02.03.2026"),
                         QStringLiteral(" ")};
    // Tests 1 and 5 fire. 3.5 and -3.2 are beyond ±3, and within points 2 to 4 two of three are
    // beyond ±2, although on opposite sides of the centre. Test 6 would need four points outside
    // and the remaining tests at least six consecutive results, which five points cannot give.
    expected << SignalRows({QStringLiteral("+    (2)"), QStringLiteral("-"), QStringLiteral("-"),
                            QStringLiteral("-"), QStringLiteral("+    (2)"), QStringLiteral("-"),
                            QStringLiteral("-"), QStringLiteral("-")})
             << QStringLiteral("Występują przyczyny wyznaczalnych zmienności.")
             << QStringLiteral(" ");
    EXPECT_EQ(Lines(script).join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
}

TEST_F(CardReports, WarningSignalsOfBothRangesAppendedToTheCombinedReport) {
    // The first list holds the upper range ("90") and the second the lower one ("10"). In both,
    // the largest deviation from the mean is 0.1125 against an SD of about 0.0854, or 1.32 SD, and
    // four points are too few for the run tests, so no signal is expected.
    FillCard(card, cKartaZakresu, {9, 9.1, 8.9, 9.05}, {1, 1.1, 0.9, 1.05});
    card.nazwy_zakr = {QStringLiteral("10"), QStringLiteral("90")};
    script.ReportLine(QStringLiteral("poprzednia treść"));
    // With false the report is appended: the earlier line stays, and the heading comes without the
    // "dla:" line that carries the substance and date.
    ASSERT_TRUE(PrintWarningSignals(script, card, settings, false));
    const QStringList lines = Lines(script);
    const std::vector<QString> none(8, QStringLiteral("-"));
    QStringList expected{QStringLiteral("poprzednia treść "), kSignalsTitle, QStringLiteral(" ")};
    // The lower range is printed before the upper one, whatever the order of the lists given to
    // FillCard.
    for (const char* zakres : {"10", "90"})
        expected << QStringLiteral("Zakres ") + QString::fromLatin1(zakres) << SignalRows(none)
                 << QStringLiteral("Brak przyczyn wyznaczalnych zmienności.")
                 << QStringLiteral(" ");
    EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
    // The report works through both ranges of one card, and the current range in the shared
    // environment must stand at the upper one when it returns.
    EXPECT_EQ(env.biezacyZakres, zGorny);
}

TEST_F(CardReports, WarningSignalsStopAtACardThatCannotBeComputed) {
    // One result has no standard deviation, because n - 1 is 0.
    FillCard(card, cShewhart, {5});
    const Status status = PrintWarningSignals(script, card, settings, true);
    ASSERT_FALSE(status);
    EXPECT_TRUE(status.error().startsWith(QStringLiteral("wystąpił błąd w czasie obliczeń")));
    EXPECT_EQ(WarningSignalsFailureCaption(), QStringLiteral("Nie można sporządzić zestawienia"));
    // The heading is already in the script when the calculation fails. It is three lines long, as
    // in the mean card test, so a caller that gets an error still holds a partly written script.
    EXPECT_EQ(Lines(script).size(), 3);
}

TEST_F(CardReports, CusumTableWithItsRunningSum) {
    // The first list gives xi and the second ri. The percentage differences are 1, -1 and 3, so
    // the running sum goes 1, 0, 3. The fourth ri is 0 and cannot be divided by: its difference is
    // printed as 0,00 and the sum stays at 3,00.
    FillCard(card, cCusum, {101, 99, 103, 5}, {100, 100, 100, 0});
    card.Punkt(2).nr_proby = QStringLiteral("P-2");
    card.Punkt(1).data = QDateTime(QDate(2026, 3, 2), QTime());
    settings.drukujNumeryProb = true;
    ASSERT_TRUE(PrintCusumReport(script, card, settings));
    const QStringList expected{QStringLiteral(" "),
                               QStringLiteral("Karta CUSUM dla Azot azotanowy"),
                               QStringLiteral("02.03.2026"),
                               QStringLiteral(" "),
                               QStringLiteral("|Lp.|Data|Nr próby|ri|xi|(xi-ri)/ri*100%|cusum|"),
                               QStringLiteral("||||mg/l|mg/l||%|"),
                               QStringLiteral("|1|02.03.2026||100,0|101,0|1,00|1,00|"),
                               QStringLiteral("|2||P-2|100,0|99,0|-1,00|0,00|"),
                               QStringLiteral("|3|||100,0|103,0|3,00|3,00|"),
                               QStringLiteral("|4|||0,0|5,0|0,00|3,00|")};
    EXPECT_EQ(Lines(script).join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());

    // A CUSUM card without points is refused; unlike the mean card, it does not need two results
    // for a standard deviation.
    FillCard(card, cCusum, {});
    EXPECT_FALSE(PrintCusumReport(script, card, settings));
}

TEST_F(CardReports, ShewhartReportAgainstAReferenceValue) {
    names.methods[1] = {QStringLiteral("PN-1"), QString(), QString(), false};
    card.id_metody = 1;
    // Sum 60, mean 12 and squared deviations 4 + 0 + 1 + 1 + 4 = 10, so SD = sqrt(10 / 4) =
    // 1.58114. The limits lie around the mean, not the reference: 12 ± 3 SD gives 16.74 and 7.26,
    // 12 ± 2 SD gives 15.16 and 8.84.
    FillCard(card, cShewhart, {10, 12, 11, 13, 14});
    // The reference value adds the bias test and the accuracy line: t = (12 - 11) / 1.58114 * √5 =
    // 1.41421, below the critical 2.7764 for 4 degrees of freedom, and (12 - 11) / 11 = 9.0909 %.
    card.WartNorm.srednia1 = 11;
    card.uwagi = QStringList{QStringLiteral("uwaga końcowa")};
    ASSERT_TRUE(PrintShewhartReport(script, card, settings, true));
    const QStringList lines = Lines(script);
    const QString sigma = QStringLiteral("Σ");
    const QStringList expected{
        QStringLiteral("Karta Shewharta dla Azot azotanowy"),
        QStringLiteral("Wzorzec = 11       02.03.2026   PN-1 "),
        QStringLiteral("|1||10,0|-2,0|4,0|"),
        QStringLiteral("|2||12,0|0|0|"),
        QStringLiteral("Liczba                ") + sigma + QStringLiteral("(X&*i&) = 60    ") +
            sigma + QStringLiteral("(X&*i&-X&*śr&)&^2& = 10 "),
        QStringLiteral("oznaczeń              (Xi)&*śr&  = 12      SD = 1,58114 "),
        QStringLiteral(" n = 5                P   = 11 "),
        QStringLiteral("górna granica dopuszczalna =      16,74 górna granica ostrzegawcza =      "
                       "15,16 "),
        QStringLiteral("dolna granica dopuszczalna =       7,26 dolna granica ostrzegawcza =       "
                       "8,84 "),
        QStringLiteral("Oszacowanie występowania błędu systematycznego "),
        QStringLiteral("p  = ----------- * √n = 1,41421 < 2,7764 "),
        QStringLiteral("Niepewność standardowa typu A  S&*x& = 0,70711  względna niepewność stand. "
                       "u = 0,058926 "),
        QStringLiteral("Przedział ufności  X = 12 ± 1,96321 "),
        QStringLiteral("Współczynnik zmienności        v = ---- * 100 %   = 13,1762 % "),
        QStringLiteral("Poprawność                     v = ------ * 100 %   = 9,0909 % "),
        QStringLiteral("uwaga końcowa "),
    };
    for (const QString& line : expected)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n"
                                          << lines.join(QLatin1Char('\n')).toStdString();
    // Printing also stores the half-width of the confidence interval in the card: 2.7764 * 1.58114
    // / √5 = 1.9632.
    EXPECT_NEAR(card.R, 1.9632, 1e-4);
}

TEST_F(CardReports, ShewhartReportWithoutReferenceOrWithTinyDeviations) {
    // The mean is 1.00002, so the first deviation is -0.00001 and its square 1E-10. Such values
    // must switch to exponent notation, since a fixed number of decimals would show them as zero.
    FillCard(card, cShewhart, {1.00001, 1.00002, 1.00003});
    ASSERT_TRUE(PrintShewhartReport(script, card, settings, true));
    const QString text = Lines(script).join(QLatin1Char('\n'));
    // No reference value is set here, so the two sections that compare the mean with one have to
    // be left out.
    EXPECT_FALSE(text.contains(QStringLiteral("Oszacowanie występowania błędu systematycznego")));
    EXPECT_FALSE(text.contains(QStringLiteral("Poprawność")));
    EXPECT_TRUE(text.contains(QStringLiteral("|1||1,00001|-1,000E-5|1,000E-10|")))
        << text.toStdString();

    FillCard(card, cShewhart, {4});
    script.Clear();
    EXPECT_FALSE(PrintShewhartReport(script, card, settings, true));
    // A refused Shewhart report leaves the script empty, in contrast to the warning signals
    // report, which leaves its heading behind.
    EXPECT_EQ(script.TokenCount(), 0);
}

TEST_F(CardReports, CommandsShowTheirDocumentOrSayWhyNot) {
    using Command = bool (*)(TLomiraV&, CardCommandContext&);
    // Pairs each command with data that it can print and data that it cannot. One value is too few
    // for these reports except CUSUM, which fails only when there are no points. The range card
    // command takes an extra range argument, so lambdas without captures fix it to zGorny and
    // still convert to the plain function pointer.
    const struct {
        Command command;
        Ttyp_danych typ;
        std::vector<double> values;
        const char* caption; // empty: the document is shown
    } cases[] = {
        {ShowShewhartReport, cShewhart, {10, 12, 11}, ""},
        {ShowShewhartReport, cShewhart, {10}, "Błąd przy obliczeniu karty Shewharta"},
        {ShowCusumReport, cCusum, {10, 12}, ""},
        {ShowCusumReport, cCusum, {}, "Karta CUSUM"},
        {ShowWarningSignals, cShewhart, {10, 12, 11}, ""},
        {ShowWarningSignals, cShewhart, {10}, "Nie można sporządzić zestawienia"},
        {ShowBlankCardReport, cKartaProbSlepych, {0.02, 0.03}, ""},
        {ShowBlankCardReport, cKartaProbSlepych, {0.02}, "Błąd przy obliczeniu karty prób ślepych"},
        {[](TLomiraV& k, CardCommandContext& c) { return ShowRangeCardReport(k, zGorny, c); },
         cKartaZakresu,
         {9, 9.5},
         ""},
        {[](TLomiraV& k, CardCommandContext& c) { return ShowRangeCardReport(k, zGorny, c); },
         cKartaZakresu,
         {9},
         "Błąd przy obliczeniu karty kontroli zakresu"},
        {ShowRepeatedSamplesReport, cKartaProbPowtorz, {10, 10.2}, ""},
        {ShowRepeatedSamplesReport,
         cKartaProbPowtorz,
         {10},
         "Błąd przy obliczeniu karty prób powtórzonych"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        FillCard(card, c.typ, c.values);
        // Viewer and prompt are new for each case because both accumulate; card and script are
        // reused, so a case also runs over what the previous one left.
        CountingViewer viewer;
        ScriptedPrompt prompt;
        CardCommandContext context{script, viewer, prompt, settings};
        const bool done = c.command(card, context);
        const QString caption = QString::fromUtf8(c.caption);
        EXPECT_EQ(done, caption.isEmpty());
        EXPECT_EQ(viewer.shown, caption.isEmpty() ? 1 : 0);
        if (caption.isEmpty()) {
            EXPECT_TRUE(prompt.shown().empty());
        } else {
            // A failure must be told exactly once, with the caption of its own command and a
            // non-empty reason.
            ASSERT_EQ(prompt.shown().size(), 1U);
            EXPECT_EQ(prompt.shown().front().caption, caption);
            EXPECT_FALSE(prompt.shown().front().text.isEmpty());
        }
    }
}

TEST_F(CardReports, RangeCardReportComparesTheMeanWithNMinus1DegreesOfFreedom) {
    FillCard(card, cKartaZakresu, {9, 9.9, 8.1}, {1, 1.1, 0.9});
    card.nazwy_zakr = {QStringLiteral("10"), QStringLiteral("90")};
    // Upper range: mean 9, SD 0.9, n = 3; t = 3.5 lies between t(3) = 3.182 and t(2) = 4.303.
    card.WartNorm.srednia2 = 9 - 3.5 * 0.9 / std::sqrt(3.0);
    // Index 1 marks the lower reading of point 2 only. Its upper value 9.9 therefore still appears
    // in the table and counts in the mean of 9.
    card.Punkt(2).odrzuc_odczyt[1] = true;
    ASSERT_TRUE(PrintRangeCardReport(script, card, zGorny, settings, true));
    const QStringList lines = Lines(script);
    const QString text = lines.join(QLatin1Char('\n'));
    for (const char* expected :
         {"Oznaczenie : Azot azotanowy ", "Wartość oczekowana Xo= 7,1813 mg/l ", "KARTA KONTROLNA",
          "90 % ZAKRESU ANALITYCZNEGO", "|2||9,9|0,9|0,8|", "  X&*śr& = 9   SD = 0,9 ",
          "Współczynnik zmienności v = (SD/X&*śr&)*100 = 10% ",
          "t =--------√n   t = 3,5 < 4,3027 można przyjąć wyliczoną wartość średnią "})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                 << text.toStdString();
    EXPECT_EQ(env.biezacyZakres, zGorny);

    // The lower range leaves its rejected value out of the table and the statistics.
    ASSERT_TRUE(PrintRangeCardReport(script, card, zDolny, settings, true));
    const QStringList lower = Lines(script);
    // The row keeps its number but has no values. The remaining 1 and 0.9 give the mean 0.95 and
    // SD 0.1 / √2 = 0.070711. Only srednia2 was set, so the lower range has no reference to be
    // compared with.
    EXPECT_TRUE(lower.contains(QStringLiteral("|2|||||"))) << lower.join('\n').toStdString();
    EXPECT_TRUE(lower.contains(QStringLiteral("  X&*śr& = 0,95   SD = 0,070711 ")))
        << lower.join('\n').toStdString();
    EXPECT_FALSE(lower.join('\n').contains(QStringLiteral("Sprawdzenie porównywalności")));
}

TEST_F(CardReports, BlankCardReportWithTheDetectionLimits) {
    const std::vector<double> signals{0.021, 0.025, 0.019, 0.030, 0.022};
    std::vector<double> concentrations;
    // Converts signals to concentrations by the line y = 0.01 + 0.5 x, for example (0.021 - 0.01)
    // / 0.5 = 0.022.
    for (const double a : signals)
        concentrations.push_back((a - 0.01) / 0.5);
    struct Case {
        // Goes into jakOdchyleniaKPS: 0 takes the deviations from the concentrations, 1 from the
        // signals, in which case the limits are divided by b. Thus 3 * 0.0085557 and 3 * 0.0042778
        // / 0.5 both give 0.02567.
        int printMode;
        std::vector<const char*> lines;
    };
    // s = 0.0085557 of the concentrations, 0.0042778 of the signals (b = 0.5): the same limits.
    const Case cases[] = {
        {0,
         {"KARTA KONTROLNA PRÓBY ŚLEPEJ", "|1||0,021|0,0220|-0,0048|2,304E-5|",
          "Współczynniki z krzywej kalibracji: a = 0,01 b = 0,5 ", "n = 5  X&*śr& = 0,0268 ",
          "Granica wykrywalności  = 3*SD = 0,0256671  granica oznaczania ilościowego  = 6*SD = "
          "0,051334 "}},
        {1,
         {"|1||0,021|-0,002|5,760E-6|", "Współczynniki pochylenia b = 0,5 ",
          "n = 5  Y&*śr& = 0,0234 ",
          "Granica wykrywalności  = 3*SD/b = 0,0256671  granica oznaczania ilościowego  = 6*SD/b = "
          "0,051334 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printMode);
        FillCard(card, cKartaProbSlepych, signals, concentrations);
        card.jak_KPS = jStezzAbsorb;
        // These must be the coefficients used for the conversion above, or the limits of the two
        // print modes would no longer agree.
        card.a_do_KPS = 0.01;
        card.b_do_KPS = 0.5;
        settings.opcje.jakOdchyleniaKPS = c.printMode;
        ASSERT_TRUE(PrintBlankCardReport(script, card, settings, true));
        const QStringList lines = Lines(script);
        for (const char* expected : c.lines)
            EXPECT_TRUE(lines.contains(QString::fromUtf8(expected)))
                << expected << "\n"
                << lines.join(QLatin1Char('\n')).toStdString();
    }
    // The settings still hold print mode 1 from the last case, whose limits divide by b, so a
    // slope of 0 has to be refused.
    card.b_do_KPS = 0;
    const Status refused = PrintBlankCardReport(script, card, settings, true);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), QStringLiteral("Nie wpisano współczynnika pochylenia - b"));
}

TEST_F(CardReports, RepeatedSamplesReportOfDuplicates) {
    // The second list is printed as the first reading of each pair. Sample 1 has the mean 10.2 and
    // the range 0.4, which is 3.92 %. Here s_r is the SD of the four percentage ranges about their
    // mean, r = √2 * s_r, and the limits are ±3 r = 6.01 % and ±2 r = 4.01 %.
    FillCard(card, cKartaProbPowtorz, {10.4, 10.1, 10.2, 9.7}, {10.0, 9.8, 10.3, 10.1});
    card.Setile_powt(2);
    ASSERT_TRUE(PrintRepeatedSamplesReport(script, card, settings, true));
    QStringList lines = Lines(script);
    // Percentage ranges 3.92, 3.02, 0.98, 4.04 %: mean 2.98816 %, s_r 1.41769 %, r = 2.00491 %.
    for (const char* expected :
         {"KARTA KONTROLNA PRÓBEK POWTÓRZONYCH", "|1||10,0|10,4|10,20|0,4|3,9|",
          "    R% = -------------     Rx= |X&*1&-X&*2&|           r% = ----- = 2,98816 % ",
          "Odchylenie standardowe powtarzalności s&*r&= 1,41769% ",
          "górna granica dopuszczalna =       6,01 % górna granica ostrzegawcza =       4,01 % ",
          "dolna granica dopuszczalna =      -6,01 % dolna granica ostrzegawcza =      -4,01 % "})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected)))
            << expected << "\n"
            << lines.join(QLatin1Char('\n')).toStdString();

    // Together these two settings move the report from percentage ranges to absolute ones in the
    // unit of the results. The formula for s_r changes as well: the squared ranges are summed and
    // divided by twice the number of pairs, and r is again √2 * s_r = 0.32404.
    card.JedenPoziomRozstepu = true;
    card.RozstepProcnaWykr = false;
    ASSERT_TRUE(PrintRepeatedSamplesReport(script, card, settings, true));
    lines = Lines(script);
    // Means 10.2, 9.95, 10.25, 9.9; absolute ranges 0.4, 0.3, 0.1, 0.4: s_r = sqrt(0.42 / 8).
    for (const char* expected :
         {"Średni rozstęp Rśr = 0,3 ", "Odchylenie standardowe powtarzalności s&*r&= 0,229129 ",
          "Zmienność analiz podwójnych wokół wartości średniej r = 0,32404 ",
          "|linia centralna|10,075|0|"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected)))
            << expected << "\n"
            << lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace lomira
