/*
 * Triggers the calibration commands of the main window and checks what they leave behind: the
 * lines of the report script, the settings in memory and in the user's file, and the state of the
 * actions. Each test first fills the open study in memory, gives it an id and calls
 * updateCommands, so that the actions match the study. A modal window holds up the trigger until
 * it closes, so the handler that answers it is registered with whenModal beforehand. Report text
 * is read from the script behind the preview, not from the preview window.
 */
#include "../reports/ScriptLines.h"
#include "DriveWindow.h"
#include "MainWindowFixture.h"
#include "ScriptedPrompt.h"
#include "app/core/AppContext.h"
#include "app/ui/ReportTools.h"
#include "app/ui/TfrmJakRSD.h"
#include "app/ui/TfrmLomira.h"
#include "base/IniFile.h"
#include "calc/RegressionReportOptions.h"
#include "calc/TWariantWzoru.h"
#include "db/study/TLomira.h"
#include "reports/calibration/ui/TfrmOpcjeKPS.h"
#include "reports/calibration/ui/TfrmOpcjeTabeliKrz.h"
#include "reports/calibration/ui/TfrmPrzedzUfn.h"
#include "reports/ui/TfrmPodglad.h"
#include "reports/ui/TfrmTLista.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::Lines;
using lomira::test::whenModal;

namespace {

struct CalibrationMenuCommandsFixture : lomira::test::MainWindowFixture {
    // The open study: a curve of X 1..n through the readings.
    void openCurve(const std::vector<double>& ys, TWariantWzoru wzor = kLiniowa) {
        // The number of points is set before they are filled. Points count from 1 and ys from 0,
        // so with five readings point 5 takes ys.at(4).
        TLomira& s = *context.study();
        s.Clear();
        s.typ_danych = cLomira;
        s.domyslny_wzor = wzor;
        s.Setile(static_cast<int>(ys.size()));
        for (int i = 1; i <= s.ile(); ++i) {
            s.Punkt(i).wart_x = i;
            s.Punkt(i).wart_y = ys.at(static_cast<std::size_t>(i - 1));
        }
        // The curve exists only in memory, so its id is set by hand. updateCommands comes last
        // because the actions have to reflect the finished study.
        context.setOpenStudyId(7);
        window->updateCommands();
    }

    // Triggers the command and tells whether it showed the preview.
    bool showsPreview(const char* text) {
        return lomira::test::showsWindow<TfrmPodglad>([this, text] { command(text)->trigger(); });
    }
};

// Least squares over X 1..5 gives the slope 19.9 / 10 = 1.99 and the intercept 6.02 - 1.99 * 3 =
// 0.05, with residual squares adding up to 0.107. The slope and the detection limit expected below
// follow from these readings, so changing one means working both out again.
const std::vector<double> kStraight{2.1, 3.9, 6.2, 7.8, 10.1};

} // namespace

TEST_F(CalibrationMenuCommandsFixture, EachDocumentOfTheOpenCurveIsShownInThePreview) {
    const struct {
        const char* command;
        const char* line;
    } cases[] = {
        {"&Dane i wyniki ", "|Współczynnik pochylenia prostej|(b)|1,99|"},
        {"Zestawienie", "|Współczynnik pochylenia prostej|(b)|1,99|"},
        {"Po&równanie korelacji", "Porównanie korelacji dla różnych równań regresji"},
        {"Test &liniowości", "Test liniowości wg. PN-ISO 8466-1"},
    };
    // The curve is opened anew for each command, so no document depends on what the one before it
    // did to the study.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        openCurve(kStraight);
        EXPECT_TRUE(command(c.command)->isEnabled());
        EXPECT_TRUE(showsPreview(c.command));
        EXPECT_TRUE(Lines(window->reports().script()).contains(QString::fromUtf8(c.line)));
    }
}

TEST_F(CalibrationMenuCommandsFixture, CurveCommandsAreHiddenAndOffForCards) {
    openCurve(kStraight);
    for (const char* text : {"&Dane i wyniki ", "Po&równanie korelacji", "Test &liniowości",
                             "Przedział ufności dla krzywej"})
        EXPECT_TRUE(command(text)->isVisible()) << text;
    // Only the type changes and the points stay, so the type alone must hide the commands. The
    // check above that they were visible keeps this half from passing on actions that never
    // appear.
    TLomira& s = *context.study();
    s.typ_danych = cShewhart;
    window->updateCommands();
    for (const char* text : {"&Dane i wyniki ", "Po&równanie korelacji", "Test &liniowości",
                             "Przedział ufności dla krzywej"})
        EXPECT_FALSE(command(text)->isEnabled() || command(text)->isVisible()) << text;
}

// A second degree polynomial must give the message and no window, so no handler is registered for
// it. The straight line must then open the window, which the handler notes and closes at once;
// without that reject the trigger would not return.
TEST_F(CalibrationMenuCommandsFixture, BandOpensForAStraightLineOnly) {
    openCurve(kStraight, kWielomian2st);
    command("Przedział ufności dla krzywej")->trigger();
    EXPECT_TRUE(app.prompt().messages().contains(
        QStringLiteral("Opcja dostępna tylko dla liniowych równań regresji")));

    openCurve(kStraight);
    bool shown = false;
    whenModal<TfrmPrzedzUfn>([&shown](TfrmPrzedzUfn& band) {
        shown = true;
        band.reject();
    });
    command("Przedział ufności dla krzywej")->trigger();
    EXPECT_TRUE(shown);
}

// With the multiplier 6 the limit is 6 * sqrt(0.107 / 3) / 1.99 = 0.5694, the residual deviation
// divided by the slope. The report row therefore shows that the value accepted in the window took
// part in the calculation, not just that it was stored.
TEST_F(CalibrationMenuCommandsFixture, LimitMultipliersReachTheNextReport) {
    openCurve(kStraight);
    whenModal<TfrmOpcjeKPS>([](TfrmOpcjeKPS& options) {
        options.findChild<QDoubleSpinBox*>(QStringLiteral("wykEd"))->setValue(6);
        options.accept();
    });
    command("Wykrywalność i oznaczalność")->trigger();
    EXPECT_DOUBLE_EQ(context.startupSettings().detectionLimitMultiplier, 6);
    ASSERT_TRUE(showsPreview("&Dane i wyniki "));
    EXPECT_TRUE(Lines(window->reports().script())
                    .contains(QStringLiteral("|Granica wykrywalności|DL|0,5694|")));
}

// The ticked box is followed to two places: the user's settings file and the next report. Only the
// start of the Sa row is matched, so its value is not tested here.
TEST_F(CalibrationMenuCommandsFixture, ReportContentsReachTheNextReport) {
    openCurve(kStraight);
    whenModal<TfrmOpcjeTabeliKrz>([](TfrmOpcjeTabeliKrz& options) {
        options.findChild<QCheckBox*>(QStringLiteral("Sacb"))->setChecked(true);
        options.accept();
    });
    command("Zawartość wydruku obliczeń")->trigger();
    EXPECT_TRUE(ReadRegressionReportOptions(IniFile(context.userSettingsFile())).Sa);
    ASSERT_TRUE(showsPreview("&Dane i wyniki "));
    EXPECT_FALSE(
        Lines(window->reports().script())
            .filter(QStringLiteral("|Odchylenie standardowe współczynnika przesunięcia|Sa|"))
            .isEmpty());
}

TEST_F(CalibrationMenuCommandsFixture, ARecoveryStudyShowsItsReportByTheResultsCommands) {
    TLomira& s = *context.study();
    s.Clear();
    s.typ_danych = cKartaOdzysku;
    s.Setile_powt(2);
    s.Setile(1);
    // The two readings average 3.00, which equals wart_x + wart_y = 1 + 2, hence the recovery of
    // 100,00 % expected below. Readings are numbered from 1, like the points.
    s.Punkt(1).wart_x = 1;
    s.Punkt(1).wart_y = 2;
    s.Punkt(1).odczyty[1] = 2.96;
    s.Punkt(1).odczyty[2] = 3.04;
    context.setOpenStudyId(7);
    window->updateCommands();
    EXPECT_FALSE(command("&Dane i wyniki ")->isVisible());
    for (const char* text : {"Zestawienie", "&Dane i wyniki "}) {
        // Clearing the script makes each command write the line itself; otherwise the second could
        // pass on text left by the first. The results command is hidden for this type, yet
        // triggering it must still show the report.
        window->reports().script().Clear();
        EXPECT_TRUE(showsPreview(text)) << text;
        EXPECT_TRUE(Lines(window->reports().script())
                        .contains(QStringLiteral("Średni odzysk =                  100,00 %")))
            << text;
    }
    s.Setile(0);
    window->updateCommands();
    EXPECT_FALSE(command("&Dane i wyniki ")->isEnabled());
    // The tool bar's summary stays offered for an open study and says why it shows nothing.
    EXPECT_TRUE(command("Zestawienie")->isEnabled());
}

TEST_F(CalibrationMenuCommandsFixture, DeviationOptionsOpenAsInUseAndOkStoresThem) {
    openCurve(kStraight);
    // Set before the window opens, because the hidden box has to take over this value and OK has
    // to write it back unchanged.
    context.changeSettings([](StartupSettings& s) { s.precisionOfCalibrationOnly = true; });
    const auto choose = [this](int item, bool ok) {
        whenModal<TfrmJakRSD>([item, ok](TfrmJakRSD& options) {
            EXPECT_EQ(options.windowTitle(),
                      QStringLiteral("Opcje obliczania odchylenia standardowego"));
            auto* hidden = options.findChild<QCheckBox*>(QStringLiteral("TylkoKalibrCb"));
            ASSERT_NE(hidden, nullptr);
            EXPECT_TRUE(hidden->isHidden());
            EXPECT_TRUE(hidden->isChecked());
            const QList<QRadioButton*> items = options.findChildren<QRadioButton*>();
            ASSERT_EQ(items.size(), 2);
            items.at(item)->setChecked(true);
            ok ? options.accept() : options.reject();
        });
        command("Odchylenie stand. dla krzywej")->trigger();
    };
    // The file is read again on every call, so a cached value cannot hide a missing write. The
    // default -1 tells a missing entry from the valid choice 0.
    const auto storedSource = [this] {
        return IniFile(context.userSettingsFile())
            .readInteger(QStringLiteral("OBLICZENIA"), QStringLiteral("RSD KRZYWEJ"), -1);
    };

    choose(1, true);
    EXPECT_EQ(storedSource(), 1);
    EXPECT_TRUE(IniFile(context.userSettingsFile())
                    .readBool(QStringLiteral("OBLICZENIA"),
                              QStringLiteral("PRECYZJA TYLKO KALIBRACJI"), false));
    EXPECT_EQ(context.startupSettings().curveDeviationSource, 1);
    EXPECT_TRUE(context.startupSettings().precisionOfCalibrationOnly);

    // The window opens with the stored choice; cancelling keeps it.
    whenModal<TfrmJakRSD>([](TfrmJakRSD& options) {
        EXPECT_EQ(options.options().source, 1);
        options.reject();
    });
    command("Odchylenie stand. dla krzywej")->trigger();
    choose(0, false);
    EXPECT_EQ(storedSource(), 1);
    EXPECT_EQ(context.startupSettings().curveDeviationSource, 1);

    // Ending with 0 accepted shows that the cancelled 0 just before was ignored because of the
    // cancel, not because 0 cannot be stored.
    choose(0, true);
    EXPECT_EQ(storedSource(), 0);
    EXPECT_EQ(context.startupSettings().curveDeviationSource, 0);
}

TEST_F(CalibrationMenuCommandsFixture, TheResultsCaptionNamesTheChosenFormulaWhileItsCurveIsOpen) {
    openCurve(kStraight);
    whenModal<TfrmTLista>([](TfrmTLista& list) {
        // The formula's enum value serves both as the row in the list and as the index into
        // FormulaNames, so the two must keep the same order.
        list.Lista().setCurrentRow(kWielomian2st, QItemSelectionModel::ClearAndSelect);
        list.accept();
    });
    window->chooseFormula();
    const QString named = QStringLiteral("Dane i wyniki ") + FormulaNames().at(kWielomian2st);
    QAction* results = command(named.toUtf8().constData());
    ASSERT_NE(results, nullptr);
    window->updateCommands();
    EXPECT_EQ(results->text(), named);
    ASSERT_TRUE(showsPreview(named.toUtf8().constData()));

    // Another id stands for another study being open, and the caption must return to the plain
    // one. The action is held by pointer because its caption, by which it was found, changes here.
    context.setOpenStudyId(8);
    window->updateCommands();
    EXPECT_EQ(results->text(), QStringLiteral("&Dane i wyniki "));
}
