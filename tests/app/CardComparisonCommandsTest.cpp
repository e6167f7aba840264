/*
 * Runs the commands that compare a control card with its previous one, or start a new card from
 * it, against a fresh database holding two cards. The commands get the report tools, the data
 * entry step and the reopening of a card as callbacks, and the fixture replaces the last two with
 * counters and a fixed answer. Tests choose the previous card when they need one, answer the
 * windows from handlers registered beforehand, then read the open study, the script or the user
 * settings. The expected numbers come from the two value lists.
 */
#include "app/ui/CardComparisonCommands.h"

#include "../reports/ScriptLines.h"
#include "DriveWindow.h"
#include "TempAppContext.h"
#include "TestCurveStore.h"
#include "app/core/AppContext.h"
#include "app/ui/CombinedReportCommand.h"
#include "app/ui/ReportTools.h"
#include "cards/CombinedReportSections.h"
#include "cards/ui/TfrmRapZb.h"
#include "cards/ui/TfrmNowaKarta.h"
#include "db/TDataM.h"
#include "db/study/TLomira.h"
#include "reports/ui/TfrmPodglad.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::Lines;
using lomira::test::showsWindow;
using lomira::test::whenModal;
using lomira::test::whenNextModal;

namespace {

const std::vector<double> kAktualna20{10.35, 9.75, 10.25, 9.85, 10.45, 9.65, 10.15,
                                      9.95,  10.3, 9.8,   10.4, 9.7,   10.2, 9.9,
                                      10.1,  10.0, 10.35, 9.75, 10.25, 9.85};
// The mean is exactly 10 and the variance 0.0604 / 14 = 0.0043, against 0.0674 for the other list.
// That ratio of about 15.6 is what makes the comparison report uneven variances.
const std::vector<double> kPoprzednia15{10.0,  10.1, 9.9,  10.05, 9.95, 10.0,  10.1, 9.9,
                                        10.02, 9.98, 10.0, 10.08, 9.92, 10.03, 9.97};

// Two stored mean cards, 20 (the open one) after 15, and the commands on them.
struct CardComparisonCommandsTest : ::testing::Test {
    // Declared first and so destroyed last: the context reference, the tools and the commands
    // below all depend on it.
    lomira::test::TempAppContext app;
    AppContext& context = app.context();
    std::unique_ptr<ReportTools> tools;
    std::unique_ptr<CardComparisonCommands> commands;
    int edited = 0;
    // The answer of the replaced data entry step; false plays the user cancelling it.
    bool storeEdited = true;
    std::vector<int> reopened;

    void SetUp() override {
        ASSERT_TRUE(app.connectFreshDatabase());
        // The stored curve brings the substance, method and person the cards are made of.
        ASSERT_TRUE(lomira::test::StoreTestCurve(*context.dataModule(),
                                                 {lomira::test::kPiecPoziomowPoTrzy}, 15));
        TDaneOsoby osoba;
        osoba.id = 2;
        context.persons().setPersons({osoba});
        ASSERT_TRUE(context.study()->Odczyt_bad(15));
        tools = std::make_unique<ReportTools>(context, nullptr);
        // The tools are passed as a callback and looked up at each call, and the other callbacks
        // reach the fixture through this, so a test can change storeEdited after SetUp.
        commands = std::make_unique<CardComparisonCommands>(
            context, [this]() -> ReportTools& { return *tools; },
            [this] {
                ++edited;
                return storeEdited;
            },
            [this](int id) {
                reopened.push_back(id);
                ASSERT_TRUE(context.study()->Odczyt_bad(id));
                context.setOpenStudyId(id);
            },
            nullptr);
        // The order matters: the previous card gets its id first, and the card stored last is the
        // one then marked as open.
        previousId = store(kPoprzednia15, QStringLiteral("P15"));
        currentId = store(kAktualna20, QStringLiteral("A20"));
        context.setOpenStudyId(currentId);
    }

    int store(const std::vector<double>& values, const QString& symbol) {
        TLomira& s = *context.study();
        // The study object is reused for both cards, so links to compared cards are cleared first.
        // A failed store is reported and gives 0.
        s.ile_porown_kart = 0;
        s.symbol = symbol;
        const Result<int> id = lomira::test::StoreMeanCard(*context.dataModule(), s, values);
        EXPECT_TRUE(id) << id.error().toStdString();
        return id ? *id : 0;
    }

    // Links the 15-value card to the open one, both in the study object and in the database. The
    // count is set before entry 1 is filled, as entries are numbered from 1.
    void choosePrevious() {
        TLomira& s = *context.study();
        s.ile_porown_kart = 1;
        s.Dodatkowe(1).id = previousId;
        s.Zapis_id_porown_kart(currentId);
    }

    int previousId = 0;
    int currentId = 0;
};

} // namespace

// Refusing the question must leave everything as it was. Accepting it must create an empty card
// under a new id, with the current card's mean 10.05 and deviation 0.25955 as accepted norms and
// the current card as its previous one.
TEST_F(CardComparisonCommandsTest, NewCardWithoutPreviousTakesTheCurrentCardsValues) {
    app.prompt().answer(false);
    commands->nowaKartaZGranicami();
    EXPECT_EQ(edited, 0);
    EXPECT_EQ(context.openStudyId(), currentId);

    app.prompt().answer(true);
    commands->nowaKartaZGranicami();
    ASSERT_EQ(edited, 1);
    TLomira& s = *context.study();
    EXPECT_GT(s.id, currentId);
    EXPECT_EQ(context.openStudyId(), s.id);
    EXPECT_EQ(s.ile(), 0);
    EXPECT_TRUE(s.WartNorm.przyjete);
    EXPECT_DOUBLE_EQ(s.WartNorm.srednia1, 10.05);
    EXPECT_DOUBLE_EQ(s.WartNorm.odchyl1, 0.25955);
    EXPECT_EQ(s.ile_porown_kart, 1);
    EXPECT_EQ(s.PoprzedniaKarta().id, currentId);
    // Each matching prompt adds 1, so the total of 2 shows that the question came up in both runs,
    // the refused one included.
    int asked = 0;
    for (const auto& shown : app.prompt().shown())
        asked += shown.kind == QLatin1String("question") &&
                 shown.caption == QStringLiteral("Nie wybrano poprzedniej karty") &&
                 shown.text.endsWith(QStringLiteral("Przyjąć dane z bieżącej karty?"));
    EXPECT_EQ(asked, 2);
}

TEST_F(CardComparisonCommandsTest, NewCardFromTheDecisionWindowOrBackToTheOldCard) {
    choosePrevious();
    whenModal<TfrmNowaKarta>([](TfrmNowaKarta& w) {
        w.obliczajZObu().setChecked(false);
        w.accept();
    });
    commands->nowaKartaZGranicami();
    ASSERT_EQ(edited, 1);
    TLomira& s = *context.study();
    // The mean is taken over the values of both cards: (201 + 150) / 35 = 10.029, where averaging
    // the two means would give 10.025. With the box unticked the deviation stays that of the
    // current card alone.
    EXPECT_DOUBLE_EQ(s.WartNorm.srednia1, 10.029);
    EXPECT_DOUBLE_EQ(s.WartNorm.odchyl1, 0.25955);
    EXPECT_EQ(s.PoprzedniaKarta().id, currentId);
    EXPECT_EQ(tools->userSettings().readInteger(
                  QStringLiteral("TWORZENIE NOWEJ KARTY Z DWOCH POPRZEDNICH"),
                  QStringLiteral("OPCJA USREDNIANIA"), -1),
              1);

    // The data entry window cancelled: the old card is open again as it was.
    ASSERT_TRUE(s.Odczyt_bad(currentId));
    // The first half left the new card open, so the old one is loaded and marked as open again
    // before the cancelled run.
    context.setOpenStudyId(currentId);
    storeEdited = false;
    whenModal<TfrmNowaKarta>([](TfrmNowaKarta& w) { w.accept(); });
    commands->nowaKartaZGranicami();
    ASSERT_EQ(reopened, std::vector<int>{currentId});
    EXPECT_EQ(context.study()->ile(), 20);
    EXPECT_EQ(context.openStudyId(), currentId);
}

TEST_F(CardComparisonCommandsTest, PreviousCardReportIsShown) {
    choosePrevious();
    EXPECT_TRUE(showsWindow<TfrmPodglad>([this] { commands->porownanieZPoprzednia(); }));
    const QStringList lines = Lines(tools->script());
    EXPECT_FALSE(lines.filter(QStringLiteral("DATA WYDANIA ")).isEmpty());
    EXPECT_FALSE(
        lines.filter(QStringLiteral("Wariancje dwóch populacji nie są jednolite")).isEmpty())
        << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CardComparisonCommandsTest, CardsComparisonNeedsFourValuesOnEveryCard) {
    TLomira& s = *context.study();
    s.ile_porown_kart = 1;
    s.Dodatkowe(1).id = previousId;
    s.Zapis_id_porown_kart(currentId);
    EXPECT_TRUE(showsWindow<TfrmPodglad>([this] { commands->porownanieKart(); }));
    const QStringList lines = Lines(tools->script());
    // The row gives the number of values per card, the open card first and the previous one
    // second.
    EXPECT_TRUE(lines.contains(QStringLiteral("|n|20|15|")))
        << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CardComparisonCommandsTest, CombinedReportTestsTheCardAgainstItsPreviousCard) {
    choosePrevious();
    CombinedReportCommand combined(
        context, [this]() -> ReportTools& { return *tools; },
        [this] { return commands->comparedCard(); }, nullptr);
    bool testsEnabled = false;
    bool shown = false;
    whenModal<TfrmRapZb>([&](TfrmRapZb& options) {
        testsEnabled = options.TCb().isEnabled() && options.FCb().isEnabled();
        options.DixonCb().setChecked(false);
        // Registered before accept, because the preview opens only after the options window closes
        // and its handler must already be waiting.
        whenNextModal<TfrmPodglad>([&shown](TfrmPodglad& preview) {
            shown = true;
            preview.reject();
        });
        options.accept();
    });
    combined.run();
    EXPECT_TRUE(testsEnabled);
    ASSERT_TRUE(shown);
    const QStringList lines = Lines(tools->script());
    // indexOf with a regular expression matches a whole line, hence the leading spaces and the
    // trailing .* in the pattern. A text that is not found gives -1.
    const auto first = [&lines](const QString& text) {
        return lines.indexOf(QRegularExpression(QStringLiteral("\\s*") +
                                                QRegularExpression::escape(text) +
                                                QStringLiteral(".*")));
    };
    const int karta = first(QStringLiteral("Karta Shewharta dla"));
    const int grubbs = first(QStringLiteral("Test Grubbsa"));
    const int testT = first(QStringLiteral("Test T dla dwóch kart kontrolnych średniej"));
    const int testF = first(QStringLiteral("Test F dla dwóch kart kontrolnych średniej"));
    const int sygnaly = first(QStringLiteral("Testy konfiguracji"));
    EXPECT_EQ(first(QStringLiteral("Test Dixona")), -1);
    // A missing section has index -1, which would pass as coming before the others. Once the first
    // is known to be 0 or more, the rising chain proves that the rest are present too.
    ASSERT_GE(karta, 0) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(karta, grubbs);
    EXPECT_LT(grubbs, testT);
    EXPECT_LT(testT, testF);
    EXPECT_LT(testF, sygnaly) << lines.mid(testF).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("|n|20|15|")))
        << lines.join(QLatin1Char('\n')).toStdString();
    const SekcjeRaportuLaczonego stored = ReadSekcjeRaportuLaczonego(tools->userSettings());
    // The one false is the Dixon section unticked above. The T and F tests stay true because a
    // previous card was chosen.
    EXPECT_EQ(stored, (SekcjeRaportuLaczonego{true, false, true, true, true, true}));
}
