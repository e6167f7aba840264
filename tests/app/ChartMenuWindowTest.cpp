/*
 * Stores sample studies, opens them in the main window and triggers the chart commands there,
 * reading the chart while its modal window is up. A test first calls open(), because the commands
 * work on the open study; trigger() then arms a handler for the chart window, fires the command
 * and hands back what the handler saw. Tests of storing change the graph inside that handler and
 * afterwards read the database or reopen the study, so they see what was really written. Messages
 * and questions go to a scripted prompt, which the tests inspect or load with answers beforehand.
 */
#include "../charts/StudyChartSamples.h"
#include "../cli/RunCommand.h"
#include "DriveWindow.h"
#include "MainWindowFixture.h"
#include "ReferencePicture.h"
#include "ScriptedPrompt.h"
#include "TempAppContext.h"
#include "TestCurveStore.h"
#include "TestLogins.h"
#include "app/core/AppContext.h"
#include "app/ui/StudyListModel.h"
#include "app/ui/TfrmLomira.h"
#include "charts/TRGraph.h"
#include "charts/ui/TfrmEditGraph.h"
#include "charts/ui/TfrmWykresEd.h"
#include "db/SqlStatement.h"
#include "db/TDataM.h"
#include "db/study/TLomira.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::actionNamed;
using lomira::test::whenModal;

namespace {

// What the chart window showed for a command.
struct ShownChart {
    // Stays false when no chart window came up. The other fields then hold their defaults, so a
    // test has to look at this one before the rest mean anything.
    bool shown = false;
    bool ready = false;
    // The bare file name without its folder, so expectations do not depend on where the settings
    // are kept.
    QString settingsFile;
    QString firstTitleLine;
    int series = 0;
    int lines = 0;
};

struct ChartMenuFixture : lomira::test::MainWindowFixture {
    // Bound while the fixture is constructed; it refers to the prompt the window's messages reach,
    // so tests can queue answers and read messages through it.
    lomira::test::ScriptedPrompt& prompt = app.prompt();

    void SetUp() override {
        // A fatal failure in the base leaves just the base's SetUp; the wrapper makes this one
        // stop too instead of going on with a half-built window.
        ASSERT_NO_FATAL_FAILURE(MainWindowFixture::SetUp());
        lomira::test::AddTestNames(*context.dataModule());
        context.startSession([] { return 6; });
    }

    // Stores a study the sample fills under `id` and opens it in the main window.
    void open(int id, const std::function<void(TLomiraV&)>& sample) {
        TLomira& s = *context.study();
        // Some tests call open() twice on the same study object, so each sample starts from a
        // cleared one.
        s.Clear();
        sample(s);
        // Set after the sample so that they win over ids it may have filled in. The picture test
        // depends on them: it looks for the analyst Nowak and the substance Azotany in the chart.
        s.id_substan = 3;
        s.id_metody = 4;
        s.id_osoby = 2;
        ASSERT_TRUE(s.Zapis_bad(id));
        // The study is read back from the database, so the commands meet the stored values and not
        // the ones just filled in memory.
        window->reopenStudy(id);
        ASSERT_EQ(context.openStudyId(), id);
    }

    // Triggers `command` and reads the chart window while it is shown; `whileShown` may
    // change the chart before the window closes.
    ShownChart trigger(QAction* command,
                       const std::function<void(TfrmWykresEd&)>& whileShown = {}) {
        // Filled through a reference by the handler below. That works because the command returns
        // after the modal window has closed. `command` must not be null here; it is used
        // unchecked.
        ShownChart seen;
        // Has to be armed before the command fires: triggering blocks in the modal window, and
        // nothing after it runs until that window closes.
        whenModal<TfrmWykresEd>([&](TfrmWykresEd& w) {
            TRGraph& rd = w.RD();
            seen.shown = true;
            seen.ready = rd.ready();
            seen.settingsFile = QFileInfo(rd.Inifname).fileName();
            // value(0) gives an empty string for a title without lines, where indexing would be
            // out of range.
            seen.firstTitleLine = rd.Title.Text.value(0);
            seen.series = rd.Series.count();
            seen.lines = rd.Extralines.Count();
            // Runs after the readings above, so the returned values describe the chart as it
            // opened and not as the callback left it.
            if (whileShown)
                whileShown(w);
            // Closes the window and so lets the blocked trigger() call below return.
            w.accept();
        });
        command->trigger();
        return seen;
    }

    // Reads one column of a study's stored scale row for the range `zakres`. The column name is
    // put into the SQL text because a placeholder can stand for a value but not for an identifier;
    // id and range are bound.
    QVariant scaleColumn(const char* column, int id, int zakres) {
        QSqlQuery q = context.dataModule()->select(
            SqlStatement(QStringLiteral("SELECT %1 FROM SKALA WHERE ID_BAD = :ID AND ZAKRES = :Z")
                             .arg(QString::fromLatin1(column)))
                .bind(QStringLiteral("ID"), id)
                .bind(QStringLiteral("Z"), zakres));
        // An invalid QVariant means there is no such row, which the tests use to tell "no scale
        // stored" from a stored value.
        return q.next() ? q.value(0) : QVariant();
    }
};

// One command on one kind of study, with the chart it should bring up. The texts are UTF-8
// literals and are converted with fromUtf8, since many hold Polish letters.
struct MenuCase {
    const char* name;
    std::function<void(TLomiraV&)> sample;
    const char* command;
    const char* settingsFile;
    const char* title;
    int series;
    // Number of extra lines the chart carries besides its series, for example 3 on the residuals
    // chart and 7 on a Shewhart chart.
    int lines;
};

// WithParamInterface and not TestWithParam, because the fixture already derives from
// ::testing::Test and a second such base would be ambiguous.
class ChartMenuCommand : public ChartMenuFixture, public ::testing::WithParamInterface<MenuCase> {};

// An analytical-range card: the 10 % results in X, the 90 % results in Y.
void analyticalRange(TLomiraV& s) {
    lomira::test::SampleCard(s, cKartaZakresu, {10.1, 9.8, 10.4, 10.0, 9.6, 10.3, 10.2, 9.9});
    // Points count from 1. Each Y is nine times its X, so 10.1 gives 90.9 and the two ends of the
    // range get distinct values.
    for (int i = 1; i <= s.ile(); ++i)
        s.Punkt(i).wart_y = 9 * s.Punkt(i).wart_x;
}

void blankSamples(TLomiraV& s) {
    lomira::test::SampleCard(s, cKartaProbSlepych, {0.011, 0.009, 0.012, 0.010, 0.008, 0.013});
}

// Every chart command of the menu, on a study it serves, shows its chart in the chart window.
TEST_P(ChartMenuCommand, ShowsTheChartOfTheOpenStudy) {
    const MenuCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(41, c.sample));
    QAction* command = actionNamed(*window, QString::fromUtf8(c.command));
    ASSERT_NE(command, nullptr) << c.command;
    // Triggering a disabled action does nothing, which would look below as if the chart window had
    // failed to open.
    ASSERT_TRUE(command->isEnabled()) << c.command;
    const ShownChart seen = trigger(command);
    // On failure the prompt's messages are printed, since a refusal shown there is the likely
    // reason for a chart that did not appear.
    ASSERT_TRUE(seen.shown) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(seen.ready);
    EXPECT_EQ(seen.settingsFile, QString::fromUtf8(c.settingsFile));
    EXPECT_EQ(seen.firstTitleLine, QString::fromUtf8(c.title));
    EXPECT_EQ(seen.series, c.series);
    EXPECT_EQ(seen.lines, c.lines);
    // The chart must also open and close without any message or question, as nothing was changed
    // in it.
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

// The same command can lead to different charts by study type: "Wykres &CuSum" is titled "Karta
// rozstępów" on a Shewhart card and "Karta kontrolna" on a CUSUM study. Case names become part of
// the test names, so they have to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, ChartMenuCommand,
    ::testing::Values(MenuCase{"curve", lomira::test::SampleCurve, "Y = a + b * X", "WYKR_KRZ.INI",
                               "Krzywa kalibracji", 1, 0},
                      MenuCase{"quadratic", lomira::test::SampleCurve, "Y = a + b*X +c*X^2",
                               "WYKR_KRZ.INI", "Krzywa kalibracji", 1, 0},
                      MenuCase{"residuals", lomira::test::SampleCurve, "Wykres reszt",
                               "Wykreszt.ini", "Wykres reszt", 1, 3},
                      MenuCase{"shewhart", lomira::test::SampleShewhart, "Wykres &Shewharta",
                               "wykrshew.ini", "Karta kontrolna", 1, 7},
                      MenuCase{"cusumOfACard", lomira::test::SampleShewhart, "Wykres &CuSum",
                               "wykr_cus.ini", "Karta rozstępów", 1, 1},
                      MenuCase{"ranges", lomira::test::SampleRepeated,
                               "Wykres Shewharta dla rozstępu", "rozstepy.ini", "Karta rozstępów",
                               1, 5},
                      MenuCase{"recovery", lomira::test::SampleRecovery, "Wykres regresji odzysku",
                               "WYKR_KRZ.INI", "Odzysk", 1, 0},
                      MenuCase{"lowerRange", analyticalRange, "Wykres dla 10 % zakresu",
                               "wykrshew.ini", "Karta kontrolna", 1, 7},
                      MenuCase{"upperRange", analyticalRange, "Wykres dla 90 % zakresu",
                               "wykrshew.ini", "Karta kontrolna", 1, 7},
                      MenuCase{"upperRangeCusum", analyticalRange, "Wykres CuSum górny zakres",
                               "wykr_cus.ini", "Karta rozstępów", 1, 1},
                      MenuCase{"cusumStudy", lomira::test::SampleCusum, "Wykres &CuSum",
                               "wykr_cus.ini", "Karta kontrolna", 1, 1},
                      MenuCase{"blank", blankSamples, "Wykres &Shewharta", "wykrshew.ini",
                               "Karta kontrolna", 1, 7}),
    [](const auto& p) { return std::string(p.param.name); });

// The tool bar's "Wykres" shows the open study's own chart.
TEST_F(ChartMenuFixture, ToolBarButtonShowsTheStudysOwnChart) {
    ASSERT_NO_FATAL_FAILURE(open(42, lomira::test::SampleCusum));
    QToolButton* button = nullptr;
    // The button is found by its text among those of the first tool bar found; it stays null if
    // none matches.
    for (auto* b : window->findChild<QToolBar*>()->findChildren<QToolButton*>())
        if (b->text() == QStringLiteral("Wykres"))
            button = b;
    ASSERT_NE(button, nullptr);
    ShownChart seen;
    // Armed by hand because trigger() takes an action and this test has to click the button
    // itself.
    whenModal<TfrmWykresEd>([&](TfrmWykresEd& w) {
        seen.shown = true;
        seen.settingsFile = QFileInfo(w.RD().Inifname).fileName();
        w.accept();
    });
    button->click();
    EXPECT_TRUE(seen.shown);
    // The CUSUM settings file tells the study's own chart apart from a Shewhart chart, which would
    // report wykrshew.ini.
    EXPECT_EQ(seen.settingsFile, QStringLiteral("wykr_cus.ini"));
}

// "Wykresy z tabelą wartości" puts the values table under the chart that follows.
TEST_F(ChartMenuFixture, ChartsWithAValuesTable) {
    ASSERT_NO_FATAL_FAILURE(open(45, lomira::test::SampleShewhart));
    QAction* withValues = actionNamed(*window, QStringLiteral("Wykresy z tabelą wartości"));
    ASSERT_NE(withValues, nullptr);
    // Opens a fresh chart at each call and looks through its draw list for the text "Wartość",
    // which marks the values table.
    const auto tableShown = [&] {
        bool shown = false;
        whenModal<TfrmWykresEd>([&](TfrmWykresEd& w) {
            for (const TDrawItem& item : w.RD().DrawList.Lines())
                shown = shown || item.t == QStringLiteral("Wartość");
            w.accept();
        });
        actionNamed(*window, QStringLiteral("Wykres &Shewharta"))->trigger();
        return shown;
    };
    // The chart is opened once before the option is set; otherwise a table that is there anyway
    // would pass the check below.
    EXPECT_FALSE(tableShown());
    // Toggles a checkable option and opens no chart itself, so the effect shows in the next chart
    // drawn.
    withValues->trigger();
    EXPECT_TRUE(withValues->isChecked());
    EXPECT_TRUE(tableShown());
}

// What an SVG picture writes and strokes: its texts and the number of its drawn shapes.
struct SvgContent {
    QStringList texts;
    int shapes = 0;
    // Compares the texts in the order they were written as well as the shape count, so a reordered
    // picture counts as different.
    bool operator==(const SvgContent&) const = default;
};

// Gives empty content when the file cannot be opened, so two unreadable files would compare equal.
// A caller has to check separately that something was found.
SvgContent svgContent(const QString& path) {
    QFile file(path);
    SvgContent content;
    if (!file.open(QIODevice::ReadOnly))
        return content;
    QXmlStreamReader xml(&file);
    // atEnd() also becomes true after a parse error, so a broken file ends the loop with what was
    // gathered up to there.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Text inside nested elements is joined into one string; without IncludeChildElements a
        // child element would raise a reader error and end the parse.
        if (xml.name() == QLatin1String("text"))
            content.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("path") || xml.name() == QLatin1String("polyline"))
            ++content.shapes;
    }
    return content;
}

// The chart window's pictures of a stored curve and lomira-cli's of the same study show the
// same chart: the same texts and lines, and the same pixels but for the spacing of the title
// lines, which the window measures at its own screen scale.
TEST_F(ChartMenuFixture, TheCommandLineDrawsTheSamePictureAsTheWindow) {
    ASSERT_NO_FATAL_FAILURE(open(47, lomira::test::SampleCurve));
    window->startBrowsing();
    // Removes itself with its pictures at the end of the test, so both programs' files live just
    // as long as the comparison needs them.
    QTemporaryDir folder;
    const auto file = [&](const char* name) { return folder.filePath(QString::fromLatin1(name)); };
    // Both exports happen inside the callback, while the window and its graph still exist.
    trigger(actionNamed(*window, QStringLiteral("Y = a + b * X")), [&](TfrmWykresEd& w) {
        EXPECT_TRUE(w.ExportTo(file("okno.png"), 0));
        EXPECT_TRUE(w.ExportTo(file("okno.svg"), 0));
    });
    for (const char* name : {"cli.png", "cli.svg"}) {
        // Reads the same database file as the window. The two runs differ in nothing but the
        // output name, so its extension has to select PNG or SVG.
        const lomira::test::CommandOutcome o =
            lomira::test::RunCommand(QStringLiteral("wykres"),
                                     {QStringLiteral("--rodzaj"), QStringLiteral("krzywa"),
                                      QStringLiteral("--baza"), app.folders().DefaultDatabaseFile(),
                                      QStringLiteral("--id"), QStringLiteral("47"), file(name)});
        ASSERT_EQ(o.code, 0) << o.err.toStdString();
    }
    // The window's texts are checked for known names first, because the equality below would also
    // hold for two empty pictures.
    const SvgContent fromWindow = svgContent(file("okno.svg"));
    // The analyst and the substance among the information lines.
    EXPECT_FALSE(fromWindow.texts.filter(QStringLiteral("Nowak")).isEmpty())
        << fromWindow.texts.join(u'|').toStdString();
    EXPECT_TRUE(fromWindow.texts.contains(QStringLiteral("Azotany")));
    EXPECT_EQ(svgContent(file("cli.svg")), fromWindow);
    const QImage a(file("okno.png"));
    const QImage b(file("cli.png"));
    // A pixel comparison needs pictures of equal size, hence the fatal check.
    ASSERT_EQ(a.size(), b.size());
    // Less than 0.3 % of the picture may differ, which leaves room for slightly shifted title
    // lines but not for another curve.
    EXPECT_LT(lomira::test::DifferingShare(a, b), 0.003);
}

// A calibration chart keeps its scale with the study in the database, so the next opening
// of the study draws it the same way.
TEST_F(ChartMenuFixture, CurveScaleIsStoredWithTheStudy) {
    ASSERT_NO_FATAL_FAILURE(open(43, lomira::test::SampleCurve));
    // Shows that the row found after the chart comes from the chart and was not stored by open().
    ASSERT_FALSE(scaleColumn("KON_X", 43, 0).isValid()) << "no scale row before the chart";
    const ShownChart seen =
        trigger(actionNamed(*window, QStringLiteral("Y = a + b * X")), [](TfrmWykresEd& w) {
            TRAxis& x = w.RD().Axis[axBottom];
            // A fixed axis end is a pair, the flag and the number; they are found again below as
            // AUT_KON_X = "N" and KON_X = 8.
            x.AutMax = false;
            x.Stop = 8;
            // The axis fields are assigned directly and raise no notice of their own, so the
            // window is told of the change by hand.
            w.EditorChanged(1);
        });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(scaleColumn("KON_X", 43, 0).toDouble(), 8.0);
    // Trimmed so that blanks padding the column's text do not matter.
    EXPECT_EQ(scaleColumn("AUT_KON_X", 43, 0).toString().trimmed(), QStringLiteral("N"));
    // Loads the study anew, so the two checks that follow speak of stored values and not of what
    // the chart left in memory. Skala[0] is the range the queries above read as ZAKRES 0.
    window->reopenStudy(43);
    EXPECT_EQ(context.study()->Skala[0].x.Stop, 8.0);
    EXPECT_FALSE(context.study()->Skala[0].x.AutMax);
}

// A person who may only view the data changes nothing stored by looking at a chart.
TEST_F(ChartMenuFixture, AfterAChartTheListCursorIsBackOnTheRowItWasOn) {
    ASSERT_NO_FATAL_FAILURE(open(49, lomira::test::SampleCurve));
    // Opened last, so 48 is the open study while 49 is just another row of the list.
    ASSERT_NO_FATAL_FAILURE(open(48, lomira::test::SampleCurve));
    window->startBrowsing();
    StudyListModel& list = *window->listModel();
    // The cursor on another row than the open curve's.
    window->setCurrentRow(list.rowOfId(49));
    ASSERT_TRUE(trigger(actionNamed(*window, QStringLiteral("Y = a + b * X"))).shown);
    // The row is looked up again and not remembered from before, so the check follows study 49
    // even if its row number has moved.
    EXPECT_EQ(window->currentRow(), list.rowOfId(49));
    EXPECT_EQ(context.openStudyId(), 48);
}

TEST_F(ChartMenuFixture, AViewersChartLeavesTheStoredStudyAlone) {
    // Stored before the log-in below, while the session's person can still write.
    ASSERT_NO_FATAL_FAILURE(open(48, lomira::test::SampleCurve));
    // Nowak, whose curve it is, may only view data.
    ASSERT_TRUE(lomira::test::LogInNowak(context.persons(), RightsLevel::Viewing));
    const ShownChart seen =
        trigger(actionNamed(*window, QStringLiteral("Y = a + b * X")), [](TfrmWykresEd& w) {
            // The same change of scale that a calibration chart otherwise stores, plus a new
            // title, so both the scale and the titles get a chance to be written.
            w.RD().Axis[axBottom].AutMax = false;
            w.RD().Axis[axBottom].Stop = 8;
            w.RD().Title.Text = QStringList{QStringLiteral("Inny tytuł")};
            w.EditorChanged(1);
        });
    ASSERT_TRUE(seen.shown);
    // No row at all, where the same edit by a person with writing rights leaves one with 8 in it.
    EXPECT_FALSE(scaleColumn("KON_X", 48, 0).isValid());
    EXPECT_TRUE(prompt.shown().empty()) << "not even asked to keep the titles";
}

// An axis title typed in the chart editor goes back to the study no longer than the study's
// column holds: 120 characters on the main chart, 180 on the second (the recovery chart).
TEST_F(ChartMenuFixture, AxisTitlesTypedInTheEditorKeepToWhatTheStudyStores) {
    // The member pointer says which of the study's fields the typed title must reach, so one loop
    // serves both charts.
    const struct {
        const char* command;
        std::function<void(TLomiraV&)> sample;
        int stored;
        QString TLomiraV::*title;
    } cases[] = {
        {"Y = a + b * X", lomira::test::SampleCurve, 120, &TLomiraV::Ftytul_osi_Y},
        {"Wykres regresji odzysku", lomira::test::SampleRecovery, 180, &TLomiraV::Ftytul_osi_Y2},
    };
    // Raised before use, so the cases are stored as 61 and 62 and do not overwrite each other.
    int id = 60;
    for (const auto& c : cases) {
        ++id;
        ASSERT_NO_FATAL_FAILURE(open(id, c.sample));
        // Queued beforehand, because the question comes up inside the blocked trigger() call.
        // allAnswersUsed() below then proves that it was really asked.
        prompt.answer(true); // "Zapisać zmienione tytuły wykresu/osi"
        const ShownChart seen =
            trigger(actionNamed(*window, QString::fromUtf8(c.command)), [&c](TfrmWykresEd& w) {
                TfrmEditGraph& editor = *w.editor();
                // The title field shows the selected axis, so the left axis has to be chosen
                // before anything is typed.
                editor.selectAxis(axLeft);
                auto* axisTitle = editor.findChild<QLineEdit*>(QStringLiteral("axisTitle"));
                // 300 characters exceed both limits; the field's own maximum cuts them to 120 or
                // 180.
                axisTitle->setText(QString(300, QLatin1Char('y')));
                // The field itself takes no more, so nothing is cut unseen at storing.
                EXPECT_EQ(axisTitle->text().size(), c.stored);
                // Setting the text from code does not send this signal, which a user causes with
                // Enter or by leaving the field, so it is sent by hand.
                Q_EMIT axisTitle->editingFinished();
            });
        ASSERT_TRUE(seen.shown) << c.command;
        EXPECT_TRUE(prompt.allAnswersUsed()) << c.command;
        window->reopenStudy(id);
        EXPECT_EQ((context.study()->*c.title), QString(c.stored, QLatin1Char('y'))) << c.command;
    }
}

// A card with options of its own gets back what the chart was left with, stored with it;
// the program-wide options stay as they were.
TEST_F(ChartMenuFixture, OwnOptionsLeftByTheChartAreStoredWithTheCard) {
    ASSERT_NO_FATAL_FAILURE(open(44, [](TLomiraV& s) {
        lomira::test::SampleShewhart(s);
        // The flag makes the card carry its own options. The top text "własna" is a marker:
        // finding it again shows that storing the chart's changes kept the options the chart did
        // not touch.
        s.nietypowe_opcje_shewh = true;
        s.Wewn_Opcje_wykr_shewh.opis_gorny[0] = QStringLiteral("własna");
    }));
    const ShownChart seen =
        trigger(actionNamed(*window, QStringLiteral("Wykres &Shewharta")), [](TfrmWykresEd& w) {
            w.RD().Axis[axBottom].Daty = true;
            w.RD().Extralines.ELine(0).visible = false;
        });
    ASSERT_TRUE(seen.shown);
    window->reopenStudy(44);
    const TopcjeWykrShew& own = context.study()->Wewn_Opcje_wykr_shewh;
    EXPECT_TRUE(own.daty_na_osi_x);
    EXPECT_FALSE(own.rysuj_srednia);
    EXPECT_EQ(own.opis_gorny[0], QStringLiteral("własna"));
    // The chart's changes must not leak into the options shared by cards without their own.
    EXPECT_FALSE(context.studyEnvironment().opcjeWykrShew.daty_na_osi_x);
}

} // namespace

TEST_F(ChartMenuFixture, RecoveryChartNeedsTwoDifferentAddedAmounts) {
    ASSERT_NO_FATAL_FAILURE(open(43, [](TLomiraV& s) {
        lomira::test::SampleRecovery(s);
        // The amounts alternate between 10.005 at odd points and 10 at even ones. They are so
        // close that they must count as one amount; an exact comparison would find two and draw
        // the chart.
        for (int i = 1; i <= s.ile(); ++i)
            s.Punkt(i).wart_y = i % 2 == 0 ? 10 : 10.005;
    }));
    QAction* command = actionNamed(*window, QStringLiteral("Wykres regresji odzysku"));
    ASSERT_NE(command, nullptr);
    // Fired directly and not through trigger(), as a message is expected here and no chart window.
    command->trigger();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Brak danych do wykresu"));
    EXPECT_EQ(prompt.shown().back().text,
              QStringLiteral("Do sporządzenia wykresu potrzebne są przynajmniej dwa różne "
                             "dodatki wzorca"));
    EXPECT_EQ(prompt.shown().back().icon, MessageIcon::None);
}
