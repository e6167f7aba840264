/*
 * Checks the page that edits a study's chart titles, mostly once for the main chart and once for
 * the second. The usual path is to put titles into a study, fill() a page from it, act on the
 * page's widgets, store() back and compare with titlesOf(). Two rules run through the tests: a
 * page writes the titles of its own chart and leaves the other's alone, and the user's axis text
 * survives while an automatic title is shown in its place. The last tests cover the captions that
 * depend on the study type and need no page.
 */
#include "app/entry/ui/ChartTitlesPage.h"

#include "model/TLomiraV.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

constexpr int kAxisX = ChartTitlesPage::axisX;
constexpr int kAxisY = ChartTitlesPage::axisY;

// The texts of one chart as the study holds them, for comparing.
struct Titles {
    // Title lines as stored, with tokens such as <data> still unexpanded.
    QStringList lines;
    QString x;
    QString y;
    // True when the automatic title is shown for the axis. The user's own text in x or y is kept
    // all the same, so text and flag have to be compared separately.
    bool xAuto = true;
    bool yAuto = true;
    bool operator==(const Titles&) const = default;
};

// Reads one chart's five fields in the order of the members of Titles. It must mirror setTitles():
// a field handled in one and not in the other would make comparisons pass or fail wrongly.
Titles titlesOf(const TLomiraV& s, ChartTitlesPage::Chart chart) {
    if (chart == ChartTitlesPage::mainChart)
        return {s.TytulWykrP, s.Ftytul_osi_x, s.Ftytul_osi_Y, s.tytul_osi_x_autom,
                s.tytul_osi_Y_autom};
    return {s.TytulWykr2, s.Ftytul_osi_x2, s.Ftytul_osi_Y2, s.tytul_osi_x_autom2,
            s.tytul_osi_Y_autom2};
}

void setTitles(TLomiraV& s, ChartTitlesPage::Chart chart, const Titles& t) {
    if (chart == ChartTitlesPage::mainChart) {
        s.TytulWykrP = t.lines;
        s.Ftytul_osi_x = t.x;
        s.Ftytul_osi_Y = t.y;
        s.tytul_osi_x_autom = t.xAuto;
        s.tytul_osi_Y_autom = t.yAuto;
    } else {
        s.TytulWykr2 = t.lines;
        s.Ftytul_osi_x2 = t.x;
        s.Ftytul_osi_Y2 = t.y;
        s.tytul_osi_x_autom2 = t.xAuto;
        s.tytul_osi_Y_autom2 = t.yAuto;
    }
}

// The chart a page must not touch; tests fill it with marked titles and compare them afterwards.
ChartTitlesPage::Chart other(ChartTitlesPage::Chart chart) {
    return chart == ChartTitlesPage::mainChart ? ChartTitlesPage::secondChart
                                               : ChartTitlesPage::mainChart;
}

class ChartTitles : public ::testing::TestWithParam<ChartTitlesPage::Chart> {
protected:
    void SetUp() override {
        study.Clear();
        // The type comes before Wstaw_napisy(), which puts in the default texts of the type set at
        // that moment.
        study.typ_danych = cShewhart;
        study.Wstaw_napisy();
    }
    // Declared before the study, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the environment outlives the study.
    StudyEnvironment env;
    TLomiraV study{env};
};

INSTANTIATE_TEST_SUITE_P(BothCharts, ChartTitles,
                         ::testing::Values(ChartTitlesPage::mainChart,
                                           ChartTitlesPage::secondChart),
                         [](const auto& p) {
                             return p.param == ChartTitlesPage::mainChart ? "main" : "second";
                         });

TEST_P(ChartTitles, StoreGivesBackWhatFillShowedAndLeavesTheOtherChart) {
    // Picked to catch losses: an empty line in the middle, an own X title in use, and a Y title
    // that is kept although the automatic one is switched on.
    const Titles own{{QStringLiteral("Karta <substancjad>"), QString(), QStringLiteral("<data>")},
                     QStringLiteral("Numer"),
                     QStringLiteral("Stężenie <jmY>"),
                     false,
                     true};
    setTitles(study, GetParam(), own);
    study.nietypowe_opcje_shewh = true;
    ChartTitlesPage page(GetParam());
    page.fill(study);

    // A second study receives the result. Storing into the one the page was filled from could pass
    // without anything being written.
    TLomiraV target(env);
    target.Clear();
    const Titles untouched{
        {QStringLiteral("inny")}, QStringLiteral("a"), QStringLiteral("b"), false, false};
    setTitles(target, other(GetParam()), untouched);
    page.store(target);

    EXPECT_EQ(titlesOf(target, GetParam()), own)
        << "the user's Y title is kept although the automatic one is shown";
    EXPECT_EQ(titlesOf(target, other(GetParam())), untouched);
    // The flag for own options travels with the main chart's page alone; after a second chart's
    // page it is still as Clear() left it.
    EXPECT_EQ(target.nietypowe_opcje_shewh, GetParam() == ChartTitlesPage::mainChart);
}

TEST_P(ChartTitles, EmptyTitleStoresNoLines) {
    setTitles(study, GetParam(), {{}, QString(), QString(), false, false});
    ChartTitlesPage page(GetParam());
    page.fill(study);
    // Put in after fill(), so store() has to empty the lines actively; a store() that skipped an
    // empty title would leave "x" behind.
    study.TytulWykrP = study.TytulWykr2 = {QStringLiteral("x")};
    page.store(study);
    EXPECT_TRUE(titlesOf(study, GetParam()).lines.isEmpty());
}

// The study's columns hold 120 characters of title lines joined by CR LF, 120 of a main chart's
// axis title and 180 of a second chart's.
TEST_P(ChartTitles, FieldsTakeNoMoreThanTheStudyStores) {
    setTitles(study, GetParam(), {{}, QString(), QString(), false, false});
    ChartTitlesPage page(GetParam());
    page.fill(study);
    QPlainTextEdit& title = page.titleEdit();
    const auto storedLength = [&title] {
        const QString text = title.toPlainText();
        // Each line break counts twice, once in the text and once more here, because it is stored
        // as CR LF. Twenty lines "abcd\n" have 100 characters and come to 120, which just fits.
        return text.size() + text.count(QLatin1Char('\n'));
    };
    // The last two cases show the cut: after 118 characters "XY" fits and "Z" does not, while
    // after 119 a line break would make 121, so neither it nor the "b" behind it goes in.
    const struct {
        const char* what;
        QString put; // set whole, or typed at the end when `typed`
        bool typed;
        QString shown;
    } titles[] = {
        {"set whole", QString(130, QLatin1Char('a')), false, QString(120, QLatin1Char('a'))},
        {"lines set whole", QStringLiteral("abcd\n").repeated(30), false,
         QStringLiteral("abcd\n").repeated(20)},
        {"typed past the end", QString(118, QLatin1Char('a')) + QStringLiteral("XYZ"), true,
         QString(118, QLatin1Char('a')) + QStringLiteral("XY")},
        {"a line break that does not fit", QString(119, QLatin1Char('a')) + QStringLiteral("\nb"),
         true, QString(119, QLatin1Char('a'))},
    };
    for (const auto& t : titles) {
        title.clear();
        // Replacing the whole text and inserting at the cursor are different ways into the editor,
        // and the limit has to hold on both.
        if (t.typed)
            title.insertPlainText(t.put);
        else
            title.setPlainText(t.put);
        EXPECT_EQ(title.toPlainText(), t.shown) << t.what;
        EXPECT_LE(storedLength(), 120) << t.what;
    }
    // Typed in the middle of a full title: nothing of it goes in.
    title.setPlainText(QString(120, QLatin1Char('a')));
    // textCursor() returns a copy, so the moved cursor takes effect once it is set back.
    QTextCursor cursor = title.textCursor();
    cursor.setPosition(3);
    title.setTextCursor(cursor);
    title.insertPlainText(QStringLiteral("XYZ"));
    // A full title refuses the insertion; nothing is pushed off its end to make room.
    EXPECT_EQ(title.toPlainText(), QString(120, QLatin1Char('a')));

    const int axisLength = GetParam() == ChartTitlesPage::mainChart ? 120 : 180;
    // 200 characters exceed both the 120 of a main chart and the 180 of a second one, so the cut
    // shows in either case.
    for (const int axis : {kAxisX, kAxisY})
        page.axisEdit(axis).setText(QString(200, QLatin1Char('x')));
    page.store(study);
    const Titles stored = titlesOf(study, GetParam());
    EXPECT_EQ(stored.lines.join(QStringLiteral("\r\n")), QString(120, QLatin1Char('a')));
    EXPECT_EQ(stored.x, QString(axisLength, QLatin1Char('x')));
    EXPECT_EQ(stored.y, QString(axisLength, QLatin1Char('x')));
}

TEST_P(ChartTitles, AnAutomaticAxisTitleIsShownWholeAndTheLimitCutsOnlyTheUsersOwn) {
    // Longer than both limits, so showing it whole proves that the limit is lifted for an
    // automatic title.
    const QString automatic(190, QLatin1Char('a'));
    // Every record gets the text, so it does not matter which one the study type and the chart
    // select. This has to be done before fill().
    for (TNapisyWykresu& record : env.napisy.rekordy)
        record.osX = automatic;
    setTitles(study, GetParam(), {{}, QString(200, QLatin1Char('u')), QString(), true, true});
    ChartTitlesPage page(GetParam());
    page.fill(study);
    QLineEdit& edit = page.axisEdit(kAxisX);
    EXPECT_EQ(edit.text(), automatic);
    const int axisLength = GetParam() == ChartTitlesPage::mainChart ? 120 : 180;
    // Swaps the automatic text for the user's, now cut from 200 characters to 120 or 180; checking
    // the box again must bring back all 190 of the other.
    page.axisAuto(kAxisX).setChecked(false);
    EXPECT_EQ(edit.text(), QString(axisLength, QLatin1Char('u')));
    page.axisAuto(kAxisX).setChecked(true);
    EXPECT_EQ(edit.text(), automatic);
    // Stored while the field shows the automatic title, so the page has to take the user's text
    // from where it keeps it and not from the field.
    page.store(study);
    EXPECT_EQ(titlesOf(study, GetParam()).x, QString(axisLength, QLatin1Char('u')))
        << "the automatic title does not become the user's";
}

TEST_P(ChartTitles, AutomaticBoxShowsTheTypesTitleGreyedAndKeepsTheUsersText) {
    setTitles(study, GetParam(), {{}, QStringLiteral("Moja oś X"), QString(), false, false});
    ChartTitlesPage page(GetParam());
    page.fill(study);
    QLineEdit& edit = page.axisEdit(kAxisX);
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_EQ(edit.text(), QStringLiteral("Moja oś X"));

    // An edit made after fill(), so the text that returns when the box is cleared must be this one
    // and not the one loaded from the study.
    edit.setText(QStringLiteral("Poprawiona"));
    page.axisAuto(kAxisX).setChecked(true);
    // Turns the automatic flags on in the study alone, so that it yields the automatic title to
    // compare with. The page is not filled again.
    setTitles(study, GetParam(), {{}, QString(), QString(), true, true});
    const QString automatic = study.ParseToken(
        GetParam() == ChartTitlesPage::mainChart ? study.Tytul_osi_X() : study.Tytul_osi_X2());
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_EQ(edit.text(), automatic);
    // Pins the text itself, as the comparison above would also hold for two empty strings.
    EXPECT_EQ(automatic, QStringLiteral("Nr próbki"));

    page.axisAuto(kAxisX).setChecked(false);
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_EQ(edit.text(), QStringLiteral("Poprawiona"));
    EXPECT_TRUE(page.axisEdit(kAxisY).isEnabled()) << "each axis has its own box";
}

TEST(ChartTitlesPageTokens, AutomaticTitlesShowTheStudysNamesNotTheirTokens) {
    StudyEnvironment env;
    TLomiraV curve(env);
    curve.typ_danych = cLomira;
    // Makes sure the raw title does hold a token; without one, the final check would prove
    // nothing.
    ASSERT_TRUE(curve.Tytul_osi_X2().contains(QLatin1Char('<')));
    ChartTitlesPage page(ChartTitlesPage::secondChart);
    page.fill(curve);
    EXPECT_EQ(page.axisEdit(kAxisX).text(), curve.ParseToken(curve.Tytul_osi_X2()));
    EXPECT_FALSE(page.axisEdit(kAxisX).text().contains(QLatin1Char('<')));
}

TEST_P(ChartTitles, ReadOnlyDisablesEverythingAndLeavesAutomaticEditsOff) {
    // One axis with an own title and one automatic, so that switching read-only off can be seen to
    // treat them differently.
    setTitles(study, GetParam(), {{}, QString(), QString(), false, true});
    ChartTitlesPage page(GetParam());
    page.fill(study);
    page.setReadOnly(true);
    // The title is made read-only and not disabled, which leaves its text selectable.
    EXPECT_TRUE(page.titleEdit().isReadOnly());
    EXPECT_FALSE(page.axisEdit(kAxisX).isEnabled());
    EXPECT_FALSE(page.axisAuto(kAxisX).isEnabled());
    EXPECT_FALSE(page.defaultsButton().isEnabled());
    // Must return to the state the automatic boxes call for and not simply enable everything: X
    // becomes editable, Y stays off.
    page.setReadOnly(false);
    EXPECT_TRUE(page.axisEdit(kAxisX).isEnabled());
    EXPECT_FALSE(page.axisEdit(kAxisY).isEnabled());
}

TEST_P(ChartTitles, DefaultsButtonPutsInThisChartsPartOfTheTypesTexts) {
    TLomiraV expected(env);
    expected.Assign(study); // holds the type's defaults: SetUp called Wstaw_napisy
    setTitles(study, GetParam(),
              {{QStringLiteral("stary")}, QStringLiteral("x"), QStringLiteral("y"), false, false});
    const Titles otherBefore{
        {QStringLiteral("drugi")}, QStringLiteral("p"), QStringLiteral("q"), false, false};
    // Marked titles in the other chart, which must come through the button and store() unchanged.
    setTitles(study, other(GetParam()), otherBefore);
    ChartTitlesPage page(GetParam());
    page.fill(study);

    page.defaultsButton().click();
    // The defaults have both axis titles automatic, so the X field goes off and the Y box is
    // checked.
    EXPECT_FALSE(page.axisEdit(kAxisX).isEnabled());
    EXPECT_TRUE(page.axisAuto(kAxisY).isChecked());
    page.store(study);
    EXPECT_EQ(titlesOf(study, GetParam()), titlesOf(expected, GetParam()));
    EXPECT_EQ(titlesOf(study, other(GetParam())), otherBefore);
    // Compared to the letter: the space at the end of the first text and the double space in the
    // second belong to the defaults.
    const QString firstLine = GetParam() == ChartTitlesPage::mainChart
                                  ? QStringLiteral("Wykres Shewharta dla <substancjad> ")
                                  : QStringLiteral("Wykres CUSUM  dla <substancjad>");
    // The title editor shows tokens as they are, unlike the automatic axis titles, which are shown
    // expanded.
    EXPECT_EQ(page.titleEdit().toPlainText(), firstLine + QStringLiteral("\n<data>"));
}

TEST(ChartTitlesPageOptions, OwnChartOptionsOnlyWhereTheMainChartIsAMeanCard) {
    StudyEnvironment env;
    TLomiraV study(env);
    study.Clear();
    ChartTitlesPage second(ChartTitlesPage::secondChart);
    // The second chart's page has no such widget at all, so code using ownOptions() has to expect
    // null.
    EXPECT_EQ(second.ownOptions(), nullptr);
    ChartTitlesPage main(ChartTitlesPage::mainChart);
    // One page is refilled for each type in turn, so fill() must also hide the options again on
    // the step from cKartaOdzysku to cLomira.
    for (const auto& [typ, shown] : {std::pair{cShewhart, true}, std::pair{cKartaOdzysku, true},
                                     std::pair{cLomira, false}, std::pair{cCusum, false}}) {
        study.typ_danych = typ;
        main.fill(study);
        // isHidden() and not isVisible(): the page is not on screen here, so isVisible() would be
        // false for every type.
        EXPECT_EQ(!main.ownOptions()->isHidden(), shown) << int(typ);
    }
}

struct CaptionCase {
    const char* name;
    Ttyp_danych typ;
    const char* main;
    const char* second;
    // Whether the second chart is offered. A caption is given for it even when it is not, as for
    // the CUSUM study.
    bool secondShown;
};

class ChartPageCaptionsOfType : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(ChartPageCaptionsOfType, NamesTheTypesCharts) {
    const CaptionCase& c = GetParam();
    const ChartPageCaptions captions = ChartTitlePageCaptions(c.typ);
    EXPECT_EQ(captions.main, QString::fromUtf8(c.main));
    EXPECT_EQ(captions.second, QString::fromUtf8(c.second));
    EXPECT_EQ(captions.secondShown, c.secondShown);
}

// The captions can trade places: a mean card has Shewhart first and CUSUM second, a CUSUM study
// the reverse and without its second chart.
INSTANTIATE_TEST_SUITE_P(
    Types, ChartPageCaptionsOfType,
    ::testing::Values(
        CaptionCase{"curve", cLomira, "Wykres krzywej kalibracji", "Wykres reszt", true},
        CaptionCase{"mean", cShewhart, "Wykres Shewharta", "Wykres CUSUM", true},
        CaptionCase{"cusum", cCusum, "Wykres CUSUM", "Wykres Shewharta", false},
        CaptionCase{"blank", cKartaProbSlepych, "Wykres Shewharta", "Wykres CUSUM", true},
        CaptionCase{"range", cKartaZakresu, "Wykres Shewharta", "Wykres CUSUM", true},
        CaptionCase{"repeated", cKartaProbPowtorz, "Wykres średniej", "Wykres rozstępu", true},
        CaptionCase{"recovery", cKartaOdzysku, "Wykres Shewharta", "Wykres krzywej kalibr.", true}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
