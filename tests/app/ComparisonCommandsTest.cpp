/*
 * Runs the comparison and outlier test commands of the main window on stored curves or on a card
 * kept in memory. Each test prepares a study, arms handlers for the modal windows to come,
 * triggers the command and then checks the report script, the status text, the prompt or the
 * database. The handlers must be in place first, because a command blocks until its windows are
 * closed.
 */
#include "../reports/ScriptLines.h"
#include "DriveWindow.h"
#include "MainWindowFixture.h"
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "TestCurveStore.h"
#include "app/core/AppContext.h"
#include "app/ui/ReportTools.h"
#include "app/ui/TfrmLomira.h"
#include "db/TDataM.h"
#include "db/study/TLomira.h"
#include "db/ui/TfrmPorown.h"
#include "reports/ui/TfrmPodglad.h"
#include "reports/ui/TfrmPrintMem.h"

#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::Lines;
using lomira::test::whenModal;

namespace {

// Runs `act` on the text report window once it is the modal window, however many windows
// come before it.
void whenTextReport(std::function<void(TfrmPrintMem&)> act) {
    // On the heap because it outlives this function. It polls every 10 ms, also inside the event
    // loops of other modal windows, and passes over those since the cast gives null for them.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* window = qobject_cast<TfrmPrintMem*>(QApplication::activeModalWidget())) {
            // Stopped before `act` runs, so it cannot fire again on the same window. Deletion is
            // deferred because the lambda holding `act` is still running on the timer's signal.
            timer->stop();
            timer->deleteLater();
            act(*window);
        }
    });
    timer->start(10);
}

struct ComparisonCommandsFixture : lomira::test::MainWindowFixture {
    // Curves 15 and 16 of the same substance, 15 open.
    void openStoredCurves() {
        TDataM& db = *context.dataModule();
        ASSERT_TRUE(lomira::test::StoreTestCurve(db, {lomira::test::kPiecPoziomowPoTrzy}, 15));
        TDaneOsoby osoba;
        osoba.id = 2;
        context.persons().setPersons({osoba});
        TLomira& s = *context.study();
        ASSERT_TRUE(s.Odczyt_bad(15));
        // One changed reading of the fifth level makes the copy stored as 16 differ from curve 15.
        s.Punkt(5).odczyty.at(1) = 0.520;
        const Status stored = s.Zapis_bad(16);
        ASSERT_TRUE(stored) << stored.error().toStdString();
        // The object still holds the changed curve, so 15 is read again before it is declared
        // open.
        ASSERT_TRUE(s.Odczyt_bad(15));
        // The study was loaded behind the window's back; the id and the commands' state have to be
        // brought in line by hand.
        context.setOpenStudyId(15);
        window->updateCommands();
    }

    // An unsaved mean card of the values given.
    void openCard(const std::vector<double>& values) {
        TLomira& s = *context.study();
        s.Clear();
        s.typ_danych = cShewhart;
        // The points must exist before they are filled. They count from 1 and the vector from 0,
        // so values[0] goes to Punkt(1).
        s.Setile(static_cast<int>(values.size()));
        for (int i = 1; i <= s.ile(); ++i)
            s.Punkt(i).wart_y = values.at(static_cast<std::size_t>(i - 1));
        context.setOpenStudyId(7);
        window->updateCommands();
    }

    // Asks the database and not the study object, so it shows what a command really stored.
    int column(const char* name, int id) {
        return lomira::test::firstInteger(
            *context.dataModule(),
            QStringLiteral("SELECT %1 FROM BADANIA WHERE ID = %2").arg(QLatin1String(name)).arg(id));
    }
};

TEST_F(ComparisonCommandsFixture, TheChosenCurveIsStoredWithTheOpenOneAndNamedInTheStatus) {
    openStoredCurves();
    ASSERT_TRUE(command("&Wybór danych do porównania")->isEnabled());
    whenModal<TfrmPorown>([](TfrmPorown& chooser) {
        // One entry: curve 16 is offered, while the open curve 15 is not offered for comparison
        // with itself.
        ASSERT_EQ(chooser.WszystkieLv().topLevelItemCount(), 1);
        chooser.WszystkieLv().topLevelItem(0)->setSelected(true);
        chooser.butDodaj();
        chooser.accept();
    });
    command("&Wybór danych do porównania")->trigger();
    EXPECT_EQ(column("ILE_POR_KART", 15), 1);
    EXPECT_EQ(column("ID_POR1", 15), 16);
    EXPECT_TRUE(window->statusText().contains(QStringLiteral("Porównanie z  ")));
    EXPECT_EQ(context.study()->Dodatkowe(1).ile(), 5);

    // Cancelling ends the comparison shown in the status, yet the choice stored earlier stays with
    // the curve.
    whenModal<TfrmPorown>([](TfrmPorown& chooser) { chooser.reject(); });
    command("&Wybór danych do porównania")->trigger();
    EXPECT_FALSE(window->statusText().contains(QStringLiteral("Porównanie z")));
    EXPECT_EQ(column("ID_POR1", 15), 16);
}

TEST_F(ComparisonCommandsFixture, TestFOfACurveWithoutAComparisonAsksForOneThenShowsTheReport) {
    openStoredCurves();
    ASSERT_TRUE(command("Test &F")->isEnabled());
    bool shown = false;
    whenModal<TfrmPorown>([&shown](TfrmPorown& chooser) {
        chooser.WszystkieLv().topLevelItem(0)->setSelected(true);
        chooser.butDodaj();
        // Armed from within the chooser's handler and before accept(), because the report preview
        // follows once the chooser has closed.
        whenModal<TfrmPodglad>([&shown](TfrmPodglad& preview) {
            shown = true;
            preview.reject();
        });
        chooser.accept();
    });
    command("Test &F")->trigger();
    EXPECT_TRUE(shown);
    const QStringList lines = Lines(window->reports().script());
    EXPECT_EQ(lines.first().trimmed(), QStringLiteral("Test F-Snedecora dla dwóch krzywych kalibracji"));
    EXPECT_EQ(column("ID_POR1", 15), 16);
}

TEST_F(ComparisonCommandsFixture, DixonShowsTheReportAndTheStepsWhenAsked) {
    // Five values near 10 and an outlier of 14, which the report has to name.
    openCard({10, 10.1, 9.9, 10.05, 9.95, 14});
    window->dixonReportAction()->setChecked(true);
    bool steps = false;
    whenModal<TfrmPodglad>([](TfrmPodglad& preview) { preview.reject(); });
    // Armed together with the preview's handler; it waits through the preview until the text
    // window with the steps appears.
    whenTextReport([&steps](TfrmPrintMem& text) {
        steps = text.windowTitle() == QStringLiteral("Raport z testu Dixona") &&
                !text.lines().isEmpty();
        text.reject();
    });
    command("Test Di&xona ")->trigger();
    EXPECT_TRUE(steps);
    EXPECT_TRUE(Lines(window->reports().script()).join('\n').contains(QStringLiteral("Wyniki odbiegające: 14;")));
}

TEST_F(ComparisonCommandsFixture, GrubbsOnTooFewPointsIsRefused) {
    openCard({10, 10.1, 9.9});
    TLomira& s = *context.study();
    s.Setile(2);
    // The card was shortened to two points directly, so the commands have to be told to look at it
    // again.
    window->updateCommands();
    EXPECT_FALSE(command("Test Grubbsa")->isEnabled());
    // Called directly, as triggering the disabled command would do nothing; this reaches the
    // test's own check of the number of points.
    window->comparison().testGrubbs();
    ASSERT_EQ(app.prompt().shown().size(), 1u);
    EXPECT_EQ(app.prompt().shown()[0].caption, QStringLiteral("Nie można przeprowadzić testu Grubbsa"));
    EXPECT_EQ(app.prompt().shown()[0].text, QStringLiteral("potrzebne są co najmniej 3 próby"));
}

} // namespace
