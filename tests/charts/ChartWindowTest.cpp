/*
 * Drives the chart window as a user would and checks the chart, the messages and the settings that
 * result. The window does not draw by itself: it calls the repaint function given to ShowModal,
 * which records the chart afresh, and the tests count those calls. Tool bar and editor both act on
 * the one TRGraph behind RD(), which stays readable after the window has closed. Input that cannot
 * be drawn is refused through a scripted prompt, leaving the chart as it was. The zoom steps and
 * export names at the start need no window.
 */
#include "QStringPrinter.h"
#include "ScriptedPrompt.h"
#include "base/IniFile.h"
#include "base/NumberParse.h"
#include "charts/ChartExportName.h"
#include "charts/ChartZoomSteps.h"
#include "charts/ui/RealDrawingWidget.h"
#include "charts/ui/TfrmEditGraph.h"
#include "charts/ui/TfrmWykresEd.h"
#include "model/ChartTitleLimits.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace lomira {
namespace {

TEST(ChartZoom, KeysStepWithinTheirLimits) {
    // The limit is checked before the step of 0.2 is added, so 2.9 may go past 3 to 3.1, while 3.0
    // itself stays. The lower limit of 0.5 works the same way.
    EXPECT_NEAR(ZoomAfterPlus(2.9), 3.1, 1e-12);
    EXPECT_EQ(ZoomAfterPlus(3.0), 3.0);
    EXPECT_NEAR(ZoomAfterMinus(0.6), 0.4, 1e-12);
    EXPECT_EQ(ZoomAfterMinus(0.5), 0.5);
    // The limit itself is excluded: a print scale has to be above 10.
    EXPECT_FALSE(AcceptablePrintScale(10));
    EXPECT_TRUE(AcceptablePrintScale(10.5));
}

struct NameCase {
    const char* chosen;
    // Index into the list of file types, counted from 0: it gives PNG for 0 and SVG for 3.
    int filter;
    const char* written; // empty: refused
};

class ExportNameCases : public testing::TestWithParam<NameCase> {};

TEST_P(ExportNameCases, TakeTheTypeFromTheNameOrTheFilter) {
    const NameCase c = GetParam();
    const Result<QString> name = ChartExportFileName(QString::fromUtf8(c.chosen), c.filter);
    if (*c.written) {
        ASSERT_TRUE(name);
        EXPECT_EQ(*name, QString::fromUtf8(c.written));
    } else {
        ASSERT_FALSE(name);
        EXPECT_EQ(name.error(),
                  QStringLiteral("Podano rozszerzenie pliku \".gif\" nie występujące na liście "
                                 "typów plików graficznych"));
    }
}

// The filter counts only for a name without an extension, and what it adds is in capitals. An
// extension in the name wins over the filter and keeps its spelling, so "wykres.bmp" stays as it
// is under filter 4.
INSTANTIATE_TEST_SUITE_P(Names, ExportNameCases,
                         testing::Values(NameCase{"/tmp/wykres", 0, "/tmp/wykres.PNG"},
                                         NameCase{"/tmp/wykres", 3, "/tmp/wykres.SVG"},
                                         NameCase{"/tmp/wykres.jpeg", 0, "/tmp/wykres.jpeg"},
                                         NameCase{"/tmp/wykres.Pdf", 0, "/tmp/wykres.Pdf"},
                                         NameCase{"/tmp/wykres.bmp", 4, "/tmp/wykres.bmp"},
                                         NameCase{"/tmp/wykres.gif", 0, ""}));

// The chart window around a small chart recorded by its repaint callback;
// each test acts while the window is shown and closes it.
class ChartWindow : public testing::Test {
protected:
    ChartWindow()
        : settings(folder.filePath(QStringLiteral("lomira_cs.ini"))) {
        window = std::make_unique<TfrmWykresEd>(prompt, settings, ChartFontNames{});
    }

    // Stands for the code that owns a chart. The axes have to be scaled before the grid and axes
    // are drawn, because positions follow from the scale, and the chart is marked ready only when
    // complete. The data give 0 … 12 with step 2 on the bottom axis and 2.5 … 8 with step 0.5 on
    // the left, the numbers the tests below rely on.
    Status redraw() {
        ++repaints;
        TRGraph& rd = window->RD();
        rd.Clear_Uni(true);
        rd.Axis[axBottom].ApplyAutoScale(0, 10);
        rd.Axis[axLeft].ApplyAutoScale(3, 7.9);
        rd.SetGrid();
        rd.DrawAxis();
        rd.DrawExtraLines();
        rd.DrawTitle();
        if (failingMark)
            rd.DrawMark(5, 1, 1);
        rd.setReady(true);
        return rd.RecordingStatus();
    }

    // Shows the window and runs `act` while it is shown, then closes it.
    int show(const std::function<void()>& act, const TKontrWykr& controls, int parts = epGranice) {
        // ShowModal blocks, so the action is queued first and runs once the window's event loop
        // has started. A failed ASSERT inside the action leaves only the action, so accept is
        // still reached and the test cannot hang on an open window.
        QTimer::singleShot(0, window.get(), [this, act] {
            act();
            window->accept();
        });
        return window->ShowModal([this] { return redraw(); }, controls, parts);
    }

    // The window is declared after the prompt and the settings and is therefore destroyed before
    // them, which it needs because it uses both.
    QTemporaryDir folder;
    IniFile settings;
    test::ScriptedPrompt prompt;
    std::unique_ptr<TfrmWykresEd> window;
    // Counts over the whole test and is not reset between two showings.
    int repaints = 0;
    // Adds a mark that cannot be drawn, so that the recording status carries an error.
    bool failingMark = false;
};

// The controls a calibration chart asks for. The pointer position and the logarithmic scale are
// left out, so their widgets stay hidden with this set.
const TKontrWykr kCalibration{kZoom, kKratka, kRamka,  kEdWykrRegr, kWMF,
                              kFit,  kSkalaX, kSkalaY, kSkalaDruk};

TEST_F(ChartWindow, OpeningRecordsTheChartAndShowsItsAxisMaxima) {
    show(
        [&] {
            // Opening must record the chart exactly once, and the tests that count repaints start
            // from this 1.
            EXPECT_EQ(repaints, 1);
            EXPECT_EQ(window->axisXField()->text(), QStringLiteral("12"));
            EXPECT_EQ(window->axisYField()->text(), QStringLiteral("8"));
            EXPECT_TRUE(window->RD().ready());
            EXPECT_EQ(window->RD().PrintGrid, window->switches().kratka);
        },
        kCalibration);
    // Opening and closing alone must not count as editing, or the user would be asked to keep
    // changes never made.
    EXPECT_FALSE(window->edytowano());
    EXPECT_FALSE(window->titlesChanged());
}

// What a repaint could not draw is told once while the chart is shown, however often the
// chart is recorded again; the next showing tells it again.
TEST_F(ChartWindow, ADrawingFailureIsToldOnceAWindow) {
    failingMark = true;
    for (int showing = 1; showing <= 2; ++showing) {
        show(
            [&] {
                // Together with the opening this makes three recordings in each showing, all of
                // them failing.
                window->Maluj();
                window->EditorChanged(1);
            },
            kCalibration);
        EXPECT_GE(repaints, 3 * showing);
        // The prompt keeps its messages across both showings, so the list grows by one each time:
        // one entry after the first, two after the second.
        EXPECT_EQ(prompt.messages(),
                  QStringList(showing, QStringLiteral("błąd przy wykreślaniu znaczka ")));
    }
}

// Asked for, the position panel shows the values under the pointer and the logarithmic box
// switches the left axis; not asked for, neither is shown.
TEST_F(ChartWindow, PositionPanelAndLogarithmicScaleWhenTheChartAsksForThem) {
    show(
        [&] {
            EXPECT_FALSE(window->positionPanel()->isVisible());
            EXPECT_FALSE(window->logarithmicY()->isVisible());
        },
        kCalibration);
    show(
        [&] {
            EXPECT_TRUE(window->positionPanel()->isVisible());
            ASSERT_TRUE(window->logarithmicY()->isVisible());
            const TRGraph& rd = window->RD();
            // Goes from axis values to widget pixels, so that the pointer lies where x is 6 and y
            // is 5. The panel has to make the same way back, and whole pixels cost some accuracy,
            // hence the tolerance of 0.1.
            const QPointF at(rd.GetIntX(rd.PosX(6)), rd.GetIntY(rd.PosY(5)));
            QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(window->chartWidget(), &move);
            // The panel text splits into four parts, a label and a number for each axis, with the
            // numbers at 1 and 3. The count is asserted first because the indexing below depends
            // on it.
            const QStringList shown =
                window->positionPanel()->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_EQ(shown.size(), 4) << shown.join(u' ').toStdString();
            EXPECT_EQ(shown[0], QStringLiteral("X:"));
            EXPECT_NEAR(ParseNumber(shown[1], QLatin1Char(',')), 6, 0.1);
            EXPECT_NEAR(ParseNumber(shown[3], QLatin1Char(',')), 5, 0.1);
            const int before = repaints;
            // rd refers to the window's own graph, so the change can be read from it at once. One
            // click must record the chart once, not twice.
            window->logarithmicY()->setChecked(true);
            EXPECT_TRUE(rd.Axis[axLeft].Logarithmic);
            EXPECT_EQ(repaints, before + 1);
            // Switched back so that the window closes with a linear axis.
            window->logarithmicY()->setChecked(false);
        },
        {kZoom, kPozycjaXY, kSkalaLogarytmY});
}

TEST_F(ChartWindow, AxisMaximumFromTheToolBar) {
    show(
        [&] {
            // Setting the text changes nothing yet: the field is applied when return is pressed,
            // so the signal is sent by hand.
            window->axisXField()->setText(QStringLiteral("20,5"));
            Q_EMIT window->axisXField()->returnPressed();
            // Not above the minimum: refused.
            window->axisYField()->setText(QStringLiteral("2"));
            // The left axis starts at 2.5, so a maximum of 2 is refused, and the axis stays
            // automatic.
            Q_EMIT window->axisYField()->returnPressed();
        },
        kCalibration);
    const TRAxis& x = window->RD().Axis[axBottom];
    EXPECT_FALSE(x.AutMax);
    EXPECT_EQ(x.Stop, 20.5);
    EXPECT_EQ(x.Max(), 20.5);
    EXPECT_TRUE(window->RD().Axis[axLeft].AutMax);
    EXPECT_EQ(prompt.messages(), QStringList({"maksimum musi być wyższe od minimum"}));
    // One recording for the opening and one for the accepted maximum. The refused one causes none.
    EXPECT_EQ(repaints, 2);
    EXPECT_TRUE(window->edytowano());
}

TEST_F(ChartWindow, PrintScaleAboveTenOnlyChangesTheZoom) {
    show(
        [&] {
            const double zoom = window->RD().Zoom;
            // Exactly 10 is still outside the accepted range, so the zoom must not move.
            window->ApplyPrintScale(10);
            EXPECT_EQ(window->RD().Zoom, zoom);
            // Scale gives the print scale that belongs to a zoom of 2, and applying it has to lead
            // back to that zoom, within rounding.
            window->ApplyPrintScale(window->RD().Scale(2));
            EXPECT_NEAR(window->RD().Zoom, 2, 0.1);
            EXPECT_GE(repaints, 2);
        },
        kCalibration);
}

TEST_F(ChartWindow, CtrlWheelOverTheChartZooms) {
    show(
        [&] {
            const double zoom = window->zoomField()->value();
            // An angle of 120 is one notch of an ordinary wheel. Each notch moves the zoom by 0.1
            // for every scroll line set on the system, for instance by 0.3 with three lines, so
            // the expected value asks Qt for the number.
            QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(window->chartWidget(), &wheel);
            EXPECT_NEAR(window->zoomField()->value(), zoom + 0.1 * QApplication::wheelScrollLines(),
                        1e-9);
            // The field and the graph hold the zoom separately and must agree exactly.
            EXPECT_EQ(window->RD().Zoom, window->zoomField()->value());
        },
        kCalibration);
}

TEST_F(ChartWindow, FittedChartTakesTheWholeWidthWithoutTheEditor) {
    show(
        [&] {
            window->resize(1000, 700);
            // The new size reaches the layout only when the pending events are handled, and so
            // does hiding the editor below. Without this the old width would be measured.
            QApplication::processEvents();
            const int withEditor = window->Szer();
            window->editor()->hide();
            QApplication::processEvents();
            EXPECT_GT(window->Szer(), withEditor + 300);
            // A fitted chart takes its size from the height of the free area, and the ratio
            // carries the width.
            EXPECT_EQ(window->RD().WindowSize, window->Wys());
            EXPECT_DOUBLE_EQ(window->RD().Ratio, window->Ratio());
        },
        kCalibration);
}

TEST_F(ChartWindow, ExportWritesTheChosenTypeOrRefusesTheName) {
    show(
        [&] {
            // This name has no extension, so filter 0 adds ".PNG", and that is the name looked for
            // below. The others say their type themselves.
            EXPECT_TRUE(window->ExportTo(folder.filePath(QStringLiteral("wykres")), 0));
            EXPECT_TRUE(window->ExportTo(folder.filePath(QStringLiteral("wykres.svg")), 0));
            EXPECT_TRUE(window->ExportTo(folder.filePath(QStringLiteral("wykres.pdf")), 0));
            EXPECT_FALSE(window->ExportTo(folder.filePath(QStringLiteral("wykres.gif")), 0));
        },
        kCalibration);
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("wykres.PNG"))).size() > 0);
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("wykres.svg"))).size() > 0);
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("wykres.pdf"))).size() > 0);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("wykres.gif"))));
    // Asserted before the message is read, because front() on an empty list is undefined. The
    // single entry also shows that the three successful exports were silent.
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().front().caption, QStringLiteral("Niewłaściwe rozszerzenie pliku"));
}

TEST_F(ChartWindow, EditorScaleFieldsRefuseWhatCannotBeDrawn) {
    show(
        [&] {
            TfrmEditGraph& editor = *window->editor();
            editor.selectAxis(axLeft);
            // The left axis runs from 2.5 to 8. A minimum equal to the maximum is refused, and so
            // is a maximum equal to the minimum, because the range would be empty.
            EXPECT_FALSE(editor.applyMinimum(QStringLiteral("8")));
            EXPECT_FALSE(editor.applyMaximum(QStringLiteral("2,5")));
            EXPECT_FALSE(editor.applyStep(QStringLiteral("0")));
            // Over a range of 5.5 this step would need 5.5 million ticks, far more than the 5000
            // allowed.
            EXPECT_FALSE(editor.applyStep(QStringLiteral("0,000001")));
            EXPECT_TRUE(editor.applyMinimum(QStringLiteral("3")));
            EXPECT_TRUE(editor.applyStep(QStringLiteral("0,25")));
        },
        kCalibration);
    const TRAxis& y = window->RD().Axis[axLeft];
    EXPECT_FALSE(y.AutMin);
    EXPECT_EQ(y.Start, 3);
    EXPECT_EQ(y.Min(), 3);
    EXPECT_FALSE(y.AutIncr);
    EXPECT_EQ(y.Step(), 0.25);
    // One message for each refusal, in the order of the calls above. The two accepted values add
    // none.
    EXPECT_EQ(prompt.messages(),
              QStringList({"Minimum musi być mniejsze od maksimum",
                           "maksimum musi być wyższe od minimum", "skok musi być większy od zera",
                           "Skok jest za mały: oś miałaby więcej niż 5000 podziałek"}));
    EXPECT_TRUE(window->edytowano());
}

TEST_F(ChartWindow, ClearingAnAutomaticBoxKeepsTheScaleWhereItWas) {
    show(
        [&] {
            TfrmEditGraph& editor = *window->editor();
            editor.selectAxis(axBottom);
            // Number 1 is the maximum and 2 the step, with 0 for the minimum in the next test.
            // Clearing the box copies the computed 12 and 2 into the user's fields, otherwise the
            // chart would jump to whatever stood there before.
            editor.setAutomatic(1, false);
            editor.setAutomatic(2, false);
        },
        kCalibration);
    const TRAxis& x = window->RD().Axis[axBottom];
    EXPECT_FALSE(x.AutMax);
    EXPECT_EQ(x.Stop, 12);
    EXPECT_EQ(x.Increment, 2);
    EXPECT_EQ(x.Max(), 12);
}

TEST_F(ChartWindow, EditorControlsChangeTheChart) {
    show(
        [&] {
            TfrmEditGraph& editor = *window->editor();
            // The controls are found by object name, so renaming one in the editor makes findChild
            // return null and this test crash.
            editor.findChild<QDoubleSpinBox*>(QStringLiteral("lewa"))->setValue(20);
            editor.findChild<QCheckBox*>(QStringLiteral("frame"))->setChecked(true);
            editor.findChild<QCheckBox*>(QStringLiteral("lineScaling"))->setChecked(false);
            // Without a line to act on, the lists of choices write nothing.
            editor.findChild<QComboBox*>(QStringLiteral("direction"))->setCurrentIndex(dVertical);
            editor.addExtraLine();
            // The direction chosen before there was a line must not pass to the new one, which
            // starts as horizontal.
            EXPECT_EQ(window->RD().Extralines.ELine(0).direction, dHorizontal);
            editor.findChild<QComboBox*>(QStringLiteral("direction"))->setCurrentIndex(dVertical);
            editor.findChild<QComboBox*>(QStringLiteral("labelPosition"))
                ->setCurrentIndex(lpBottom);
            // The added line is the selected one, so its value and caption can be set without
            // choosing it first.
            editor.setExtraLineValue(QStringLiteral("6,5"));
            editor.setExtraLineCaption(QStringLiteral("UCL"));
            editor.setAutomatic(0, false);
        },
        kCalibration);
    const TRGraph& rd = window->RD();
    EXPECT_FALSE(rd.Axis[axLeft].AutMin);
    EXPECT_EQ(rd.Axis[axLeft].Start, 2.5) << "the minimum stays where it was";
    EXPECT_EQ(rd.Extralines.ELine(0).direction, dVertical);
    EXPECT_EQ(rd.Extralines.ELine(0).labelpos, lpBottom);
    EXPECT_EQ(rd.LeftMargC, 20);
    EXPECT_TRUE(rd.Border.visible);
    EXPECT_FALSE(rd.ScalePrintLines);
    // The frame box of the editor also has to reach the window's own switches, which hold the same
    // setting for the tool bar.
    EXPECT_TRUE(window->switches().ramka);
    ASSERT_EQ(rd.Extralines.Count(), 1);
    // Adding a line and filling it in does not yet show it, because its visibility is a setting of
    // its own.
    EXPECT_FALSE(rd.Extralines.ELine(0).visible);
    EXPECT_EQ(rd.Extralines.ELine(0).value, 6.5);
    EXPECT_EQ(rd.Extralines.Text(0), QStringLiteral("UCL"));
    EXPECT_TRUE(window->edytowano());
}

// What the editor changes is what the chart's settings file keeps.
TEST_F(ChartWindow, EditedAppearanceGoesThroughTheSettingsFile) {
    window->RD().Series.Add(QStringLiteral("punkty"));
    show(
        [&] {
            TfrmEditGraph& editor = *window->editor();
            // 17.5 is exact in binary, so it can be compared for equality after the way through
            // the file.
            editor.findChild<QDoubleSpinBox*>(QStringLiteral("dolna"))->setValue(17.5);
            editor.findChild<QComboBox*>(QStringLiteral("shape"))->setCurrentIndex(znTrojkat);
            editor.selectAxis(axBottom);
            editor.findChild<QCheckBox*>(QStringLiteral("grid"))->setChecked(false);
        },
        kCalibration);
    const QString file = folder.filePath(QStringLiteral("WYKR_KRZ.INI"));
    ASSERT_TRUE(window->RD().SavetoIni(file));
    TRGraph loaded;
    // The fresh graph gets the series first, because Marks(0) needs an entry to read the shape
    // into.
    loaded.Series.Add(QStringLiteral("punkty"));
    loaded.LoadfromIni(file);
    EXPECT_EQ(loaded.BottomMargC, 17.5);
    EXPECT_EQ(loaded.Series.Marks(0).shape, znTrojkat);
    EXPECT_FALSE(window->RD().PrintGrid);
    // The grid was turned off for one axis in the editor, and both the graph and the window's
    // switch have to follow.
    EXPECT_FALSE(window->switches().kratka);
}

TEST_F(ChartWindow, ExtraLineValueWithoutALineIsTold) {
    // The line list is empty here, so the value has nowhere to go, and the user is told instead of
    // the input being dropped in silence.
    show([&] { window->editor()->setExtraLineValue(QStringLiteral("1")); }, kCalibration);
    EXPECT_EQ(prompt.messages(), QStringList({"Nie zaznaczono linii"}));
}

TEST_F(ChartWindow, TitleChangesAreReportedAtClosing) {
    // The title is set on the graph directly, past the editor, so the window has to notice the
    // change from the graph itself.
    show([&] { window->RD().Axis[axLeft].Title.Text = QStringLiteral("Absorbancja"); },
         kCalibration);
    EXPECT_TRUE(window->titlesChanged());
}

// A study keeps 120 characters of title lines (a line break taking two) and 120 or 180 of an
// axis title; a chart whose titles go back to one takes no more in its editor. A title the
// chart came with longer than that is kept whole; the right axis, not stored, is not limited.
TEST_F(ChartWindow, TitlesThatGoBackToAStudyTakeNoMoreThanItStores) {
    // 200 characters are more than either limit, so this title counts as too long in both limited
    // rounds.
    const QString longBottom(200, QLatin1Char('b'));
    for (const std::optional<int> axisLimit :
         {std::optional<int>(120), std::optional<int>(180), std::optional<int>()}) {
        // A new window for each round, so that a limit set in one does not reach the next. The
        // round with the empty optional sets none.
        window = std::make_unique<TfrmWykresEd>(prompt, settings, ChartFontNames{});
        if (axisLimit)
            window->editor()->limitTitlesToStudy(*axisLimit);
        TRGraph& rd = window->RD();
        // The titles are in place before the window is shown, which makes them titles the chart
        // came with, not typed ones.
        rd.Title.Text = QStringList{QStringLiteral("Krzywa")};
        rd.Axis[axBottom].Title.Text = longBottom;
        const int typed = 300;
        show(
            [&] {
                TfrmEditGraph& editor = *window->editor();
                auto* axisTitle = editor.findChild<QLineEdit*>(QStringLiteral("axisTitle"));
                // One field serves all axes, and selecting an axis loads its title and its length
                // limit. That is why the text has to be finished before the next axis is chosen.
                editor.selectAxis(axLeft);
                axisTitle->setText(QString(typed, QLatin1Char('y')));
                Q_EMIT axisTitle->editingFinished();
                editor.selectAxis(axRight);
                // 32767 is the length a QLineEdit allows by default, so the right axis has no
                // limit of its own.
                EXPECT_EQ(axisTitle->maxLength(), 32767);
                editor.selectAxis(axBottom);
                EXPECT_EQ(axisTitle->text(), longBottom);
                // With a limit in force the field allows this title just its present 200
                // characters, so the three added ones are cut off. Without a limit they stay and
                // make 203.
                axisTitle->setText(longBottom + QStringLiteral("bbb"));
                Q_EMIT axisTitle->editingFinished();
                editor.findChild<QPlainTextEdit*>(QStringLiteral("titleText"))
                    ->setPlainText(QStringLiteral("Krzywa\n") + QString(typed, QLatin1Char('t')));
            },
            kCalibration);
        // The line break counts as two: 6 for "Krzywa", 2 for the break and 300 typed make 308,
        // the 8 + typed below. Under the limit of 120 there is room for 112 of the typed
        // characters.
        const qsizetype titleLength = StoredChartTitleLength(rd.Title.Text.join(QLatin1Char('\n')));
        if (axisLimit) {
            EXPECT_EQ(rd.Axis[axLeft].Title.Text.size(), *axisLimit);
            EXPECT_EQ(rd.Axis[axBottom].Title.Text, longBottom);
            EXPECT_EQ(titleLength, 120);
            // Shortening works from the end, so the first line has to survive whole.
            EXPECT_EQ(rd.Title.Text.value(0), QStringLiteral("Krzywa"));
        } else {
            EXPECT_EQ(rd.Axis[axLeft].Title.Text.size(), typed);
            EXPECT_EQ(rd.Axis[axBottom].Title.Text.size(), 203);
            EXPECT_EQ(titleLength, 8 + typed);
        }
    }
}

TEST_F(ChartWindow, RestoringDefaultsRecordsTheChartAgain) {
    show(
        [&] {
            // Writing to the graph directly causes no recording, so the one counted after this
            // comes from restoring the defaults alone.
            window->RD().LeftMargC = 33;
            const int before = repaints;
            window->editor()->restoreDefaults();
            EXPECT_EQ(repaints, before + 1);
        },
        kCalibration);
    // 14 is the default left margin, and it shows that the 33 was replaced and not merely redrawn.
    EXPECT_EQ(window->RD().LeftMargC, 14);
}

TEST_F(ChartWindow, WindowSettingsAreWrittenWhenItCloses) {
    show(
        [&] {
            window->resize(900, 600);
            // The choice not to save on exit must itself be saved, or the next window would forget
            // it.
            window->editor()->setSaveOnExit(false);
        },
        kCalibration);
    // Destroying the window before the settings are read makes sure that everything it writes on
    // its way out is there.
    window.reset();
    // The fallback values given to these reads differ from what is expected, so an entry that was
    // not written makes the check fail.
    EXPECT_EQ(settings.readInteger(QStringLiteral("graphwindow"), QStringLiteral("WIDTH"), 0), 900);
    EXPECT_EQ(settings.readInteger(QStringLiteral("graphwindow"), QStringLiteral("HEIGHT"), 0),
              600);
    EXPECT_FALSE(settings.readBool(QStringLiteral("EDYTOR_WYKRESU"),
                                   QStringLiteral("ZAPISUJ_USTAWIENIA_PRZY_WYJSCIU"), true));
}

} // namespace
} // namespace lomira
