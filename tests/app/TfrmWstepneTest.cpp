/*
 * Checks the window in which a laboratory edits the default texts of its charts. Each test opens
 * it on a context that has no settings file yet; most then fill every editable cell and press a
 * button. The outcome is compared in the settings file, in the context's study environment and in
 * the window. OK has to change the file and the environment together, while Cancel or a failed
 * write must leave the environment as it was.
 */
#include "app/ui/TfrmWstepne.h"

#include "TempAppContext.h"
#include "app/core/AppContext.h"
#include "base/IniFile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

struct DefaultTextsFixture : ::testing::Test {
    lomira::test::TempAppContext app;
    AppContext& context = app.context();

    DefaultTextsFixture() {
        // The folder is made but no file, so readUserSettings() leaves the built-in texts in
        // force, which the tests of unchanged texts compare with.
        QDir().mkpath(app.folders().UserSettingsFolder());
        context.readUserSettings();
    }

    // Distinct texts for every cell of every editable record, as a user types them.
    static QString typed(int rekord, int row) {
        // The two numbers make a misplaced text visible; the angle brackets and Polish letters
        // have to come through the file unchanged.
        return QStringLiteral("Tekst %1.%2 <substancja> ąęł").arg(rekord).arg(row);
    }

    static void typeEverything(TfrmWstepne& window) {
        // Stops before kResztowy: the residuals record is not edited here, and its texts are
        // checked on their own.
        for (int rekord = 0; rekord < DomyslneNapisy::kResztowy; ++rekord) {
            for (int row = 0; row < 4; ++row)
                window.grid(rekord)->item(row, 0)->setText(typed(rekord, row));
        }
    }

    static void press(TfrmWstepne& window, QDialogButtonBox::StandardButton which) {
        // The button is found by its role, so its caption does not matter.
        window.findChild<QDialogButtonBox*>()->button(which)->click();
    }
};

std::array<QString, 4> textsOf(const TNapisyWykresu& t) {
    // The order matches the grid's rows: 0 and 1 are the title lines, 2 and 3 the axis texts.
    return {t.linia1, t.linia2, t.osX, t.osY};
}

} // namespace

TEST_F(DefaultTextsFixture, OkStoresEveryTextAndTheStudiesTakeThem) {
    TfrmWstepne window(context);
    typeEverything(window);
    press(window, QDialogButtonBox::Ok);
    EXPECT_EQ(window.result(), QDialog::Accepted);

    // Reading the file anew shows what was written, independently of the context. The context is
    // checked as well, because studies take their texts from its environment without a restart.
    const DomyslneNapisy stored = CzytajNapisy(IniFile(context.userSettingsFile()));
    for (int rekord = 0; rekord < DomyslneNapisy::kResztowy; ++rekord) {
        const std::array<QString, 4> texts = textsOf(stored[rekord]);
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(texts.at(static_cast<std::size_t>(row)), typed(rekord, row))
                << rekord << '/' << row;
        EXPECT_EQ(textsOf(context.studyEnvironment().napisy[rekord]), texts) << rekord;
    }
    // The residuals chart keeps its own texts.
    EXPECT_EQ(textsOf(stored[DomyslneNapisy::kResztowy]),
              textsOf(WbudowaneNapisy()[DomyslneNapisy::kResztowy]));

    TfrmWstepne again(context);
    EXPECT_EQ(again.grid(DomyslneNapisy::kKrzywaOdzysku)->item(3, 0)->text(),
              typed(DomyslneNapisy::kKrzywaOdzysku, 3));
}

TEST_F(DefaultTextsFixture, CancelWritesNothing) {
    TfrmWstepne window(context);
    typeEverything(window);
    press(window, QDialogButtonBox::Cancel);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(context.userSettingsFile()));
    // The loop runs over all records, the residuals one included, since nothing may differ from
    // the built-in texts.
    for (int rekord = 0; rekord < DomyslneNapisy::kLiczbaRekordow; ++rekord)
        EXPECT_EQ(textsOf(context.studyEnvironment().napisy[rekord]),
                  textsOf(WbudowaneNapisy()[rekord]))
            << rekord;
}

TEST_F(DefaultTextsFixture, TextsThatCannotBeWrittenKeepTheWindowOpenAndChangeNothing) {
    TfrmWstepne window(context);
    typeEverything(window);
    // A folder where the settings file should be: nothing can write the file.
    ASSERT_TRUE(QDir().mkpath(context.userSettingsFile()));
    press(window, QDialogButtonBox::Ok);
    EXPECT_NE(window.result(), QDialog::Accepted);
    // The failure is told once, not once for each record or text.
    ASSERT_EQ(app.prompt().shown().size(), 1U);
    EXPECT_EQ(app.prompt().shown().front().caption, QStringLiteral("Błąd zapisu ustawień"));
    for (int rekord = 0; rekord < DomyslneNapisy::kLiczbaRekordow; ++rekord)
        EXPECT_EQ(textsOf(context.studyEnvironment().napisy[rekord]),
                  textsOf(WbudowaneNapisy()[rekord]))
            << rekord;
    // What was typed stays in the grid, so it need not be entered again for another try.
    EXPECT_EQ(window.grid(0)->item(0, 0)->text(), typed(0, 0));
}

TEST_F(DefaultTextsFixture, PagesFollowTheStudyTypesAndCellsKeepAtMost180Characters) {
    TfrmWstepne window(context);
    auto* types = window.findChild<QTabWidget*>();
    ASSERT_EQ(types->count(), 7);
    for (const auto& [typ, first, second] :
         {std::tuple{5, "Wykres średniej", "Wykres rozstępu"},
          std::tuple{6, "Wykres Shewharta", "Wykres krzywej kalibr."}}) {
        // These study types have two charts, so their page is a tab widget of its own.
        // qobject_cast gives null for a page of another kind, and the assert stops before it is
        // used.
        auto* charts = qobject_cast<QTabWidget*>(types->widget(typ));
        ASSERT_NE(charts, nullptr) << typ;
        EXPECT_EQ(charts->tabText(0), QString::fromUtf8(first));
        EXPECT_EQ(charts->tabText(1), QString::fromUtf8(second));
    }
    EXPECT_EQ(window.grid(0)->item(0, 0)->text(), QStringLiteral("Lomira kalibracji"));
    EXPECT_EQ(window.grid(0)->verticalHeaderItem(1)->text(),
              QStringLiteral("Tytuł wykresu II linia"));

    QTableWidget* grid = window.grid(DomyslneNapisy::kRozstep);
    // The line edit exists only while a cell is being edited, so editing starts before the search.
    // The limit belongs to this editor; texts set through the item's setText() do not pass through
    // it.
    grid->editItem(grid->item(0, 0));
    auto* editor = grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), 180);
}
