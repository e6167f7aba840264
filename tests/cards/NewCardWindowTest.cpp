/*
 * Drives the window that compares the current card with the previous one and proposes norms for a
 * new card. The fixture fills two cards, runs PorownajZPoprzednia() and hands its result to the
 * window; the tests then read the grid, the radio buttons and normy(). The data are chosen so that
 * the t test passes and the F test fails, which makes the two averaging options propose different
 * things.
 */
#include "CardTestSupport.h"
#include "cards/ui/TfrmNowaKarta.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::FillCard;

namespace {

// Ten pairs that each add up to 20.1, so the mean is exactly 10.05; the SD is about 0.26.
const std::vector<double> kAktualna20{10.35, 9.75, 10.25, 9.85, 10.45, 9.65, 10.15,
                                      9.95,  10.3, 9.8,   10.4, 9.7,   10.2, 9.9,
                                      10.1,  10.0, 10.35, 9.75, 10.25, 9.85};
const std::vector<double> kPoprzednia15{10.0,  10.1, 9.9,  10.05, 9.95, 10.0,  10.1, 9.9,
                                        10.02, 9.98, 10.0, 10.08, 9.92, 10.03, 9.97};

class NewCardWindow : public ::testing::Test {
protected:
    NewCardWindow() {
        // The expected cell texts use a decimal comma, so the separator is fixed here and does not
        // depend on the machine's locale.
        env.regresja.decimalSeparator = QLatin1Char(',');
        FillCard(aktualna, cShewhart, kAktualna20);
        FillCard(poprzednia, cShewhart, kPoprzednia15);
    }
    // The fixture owns the window: the returned pointer is valid until the next call or the end of
    // the test. The check is an EXPECT because a gtest ASSERT cannot be used in a function that
    // returns a value.
    TfrmNowaKarta* window(TOpcjaUsredniania opcja) {
        auto p = PorownajZPoprzednia(aktualna, poprzednia, OpcjeKart{}, TestProbabilities{}, opcja);
        EXPECT_TRUE(p);
        m_window = std::make_unique<TfrmNowaKarta>(aktualna, poprzednia, *p, opcja);
        return m_window.get();
    }
    // A cell without an item reads as empty text, so a wrong position fails the comparison instead
    // of dereferencing null.
    QString cell(TfrmNowaKarta& w, int r, int c) {
        const QTableWidgetItem* item = w.siatka().item(r, c);
        return item ? item->text() : QString();
    }
    // The grid row whose first cell is `label`.
    int row(TfrmNowaKarta& w, const QString& label) {
        for (int r = 0; r < w.siatka().rowCount(); ++r)
            if (cell(w, r, 0) == label)
                return r;
        // QTableWidget has no item at row -1, so cell() then gives empty text.
        return -1;
    }

    // Declaration order matters: the cards are constructed with env, so it must come first, and
    // the window, declared last, is destroyed before the cards.
    StudyEnvironment env;
    TLomiraV aktualna{env};
    TLomiraV poprzednia{env};
    std::unique_ptr<TfrmNowaKarta> m_window;
};

} // namespace

TEST_F(NewCardWindow, ShowsBothCardsTheTestsAndTheProposal) {
    TfrmNowaKarta& w = *window(TOpcjaUsredniania::uGdyObaTesty);
    EXPECT_TRUE(w.obliczajZObu().isChecked());
    EXPECT_EQ(cell(w, row(w, QStringLiteral("n")), 1), QStringLiteral("20"));
    EXPECT_EQ(cell(w, row(w, QStringLiteral("n")), 2), QStringLiteral("15"));
    const int srednia = row(w, QStringLiteral("Średnia"));
    EXPECT_EQ(cell(w, srednia, 1), QStringLiteral("10,05"));
    EXPECT_EQ(cell(w, srednia, 3), QStringLiteral("10,05"));
    const int t = row(w, QStringLiteral("Test T"));
    EXPECT_EQ(cell(w, t, 1), QStringLiteral("Tobl = 0,73   Tkryt = 2,03"));
    EXPECT_EQ(cell(w, t, 3), QStringLiteral("  Tobl < Tkryt"));
    EXPECT_EQ(w.siatka().item(t, 3)->background().color(), QColor(0xC8, 0xF0, 0xC8));
    const int f = row(w, QStringLiteral("Test F"));
    EXPECT_EQ(cell(w, f, 3), QStringLiteral("   Fobl > Fkryt"));
    EXPECT_EQ(w.siatka().item(f, 3)->background().color(), QColor(0xF8, 0xC8, 0xC8));
    EXPECT_EQ(w.grupa(0, 0).button(0)->text(), QStringLiteral("z aktualnej karty  <="));
    // With this option both tests must pass before the cards are combined. F failed, so even the
    // mean, which passed its test, is proposed from the current card; the arrow in the caption
    // marks the proposal.
    EXPECT_TRUE(w.grupa(0, 0).button(0)->isChecked());
    EXPECT_EQ(w.grupa(0, 0).button(2)->text(), QStringLiteral("z obu kart"));
}

TEST_F(NewCardWindow, TheCheckBoxProposesAgainAndChoicesFillTheNewCard) {
    TfrmNowaKarta& w = *window(TOpcjaUsredniania::uGdyObaTesty);
    w.obliczajZObu().setChecked(false);
    EXPECT_EQ(w.opcja(), TOpcjaUsredniania::uKazdyTestOsobno);
    EXPECT_EQ(w.grupa(0, 0).button(2)->text(), QStringLiteral("z obu kart  <="));
    // Judged one by one, the mean may come from both cards, (201 + 150) / 35 = 10.029, while the
    // SD stays with the current card.
    EXPECT_TRUE(w.grupa(0, 0).button(2)->isChecked());
    EXPECT_TRUE(w.grupa(0, 1).button(0)->isChecked());
    EXPECT_EQ(cell(w, row(w, QStringLiteral("Średnia")), 3), QStringLiteral("10,029"));
    EXPECT_DOUBLE_EQ(w.normy(false).srednia1, 10.029);

    // Button 1 takes the value from the previous card; click() acts as the user would, so the grid
    // and normy() must follow.
    w.grupa(0, 1).button(1)->click();
    EXPECT_EQ(cell(w, row(w, QStringLiteral("Odchylenie standardowe")), 3),
              QStringLiteral("0,06568"));
    const TWartNormat norm = w.normy(false);
    EXPECT_TRUE(norm.przyjete);
    EXPECT_DOUBLE_EQ(norm.odchyl1, 0.06568);

    // Ticking the box again makes a fresh proposal that overrides the SD picked by hand.
    w.obliczajZObu().setChecked(true);
    EXPECT_TRUE(w.grupa(0, 1).button(0)->isChecked());
    EXPECT_DOUBLE_EQ(w.normy(false).srednia1, 10.05);
}
