#include "../model/StudyTestSupport.h"
#include "ScriptedPrompt.h"
#include "app/settings/StartupSettings.h"
#include "base/IniFile.h"
#include "model/TLomiraV.h"
#include "reports/calibration/ui/TfrmOpcjeKPS.h"
#include "reports/calibration/ui/TfrmOpcjeTabeliKrz.h"
#include "reports/calibration/ui/TfrmPrzedzUfn.h"
#include "reports/script/ReportScript.h"
#include "reports/script/ShowReport.h"
#include "reports/ui/TPopupGrid.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace lomira {
namespace {

using test::ScriptedPrompt;

// Reports a missing widget with EXPECT because the fatal ASSERT form cannot be used in a function
// that returns a value. A null result still reaches the caller, which then dereferences it, so the
// recorded name tells which widget was meant.
template <typename T> T* Child(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The order pairs each box with its entry in the defaults array further down, so both must change
// together.
constexpr const char* kBoxes[] = {"ZmiennCb", "ufnCb",    "IstotnCb", "IstKorelCb",
                                  "WykrywCb", "OznaczCb", "Sacb",     "SbCb"};

TEST(TfrmOpcjeTabeliKrz, ShowsTheStoredChoiceAndOkStoresWhatIsTicked) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lomira_cs.ini"));
    ScriptedPrompt prompt;
    {
        // The window lives in its own block, so it is gone before the file is read back.
        TfrmOpcjeTabeliKrz window(path, prompt);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Zawartość wydruku obliczeń regresji"));
        EXPECT_EQ(window.options(), RegressionReportOptions{});
        // Every box changes: the defaults turned round.
        for (const char* name : kBoxes)
            Child<QCheckBox>(window, name)->toggle();
        window.accept();
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
    const RegressionReportOptions stored = ReadRegressionReportOptions(IniFile(path));
    // These values follow the field order of RegressionReportOptions, which differs from kBoxes:
    // the third value is true here, although the third box, IstotnCb, goes from ticked to
    // unticked.
    EXPECT_EQ(stored,
              (RegressionReportOptions{false, false, true, false, true, false, true, true}));
    // A second window must start from the stored choice and not from the defaults.
    TfrmOpcjeTabeliKrz again(path, prompt);
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        const bool defaults[] = {true, true, true, false, true, false, false, false};
        EXPECT_EQ(Child<QCheckBox>(again, kBoxes[i])->isChecked(), !defaults[i]) << kBoxes[i];
    }
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(TfrmOpcjeTabeliKrz, CancelStoresNothing) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lomira_cs.ini"));
    ScriptedPrompt prompt;
    TfrmOpcjeTabeliKrz window(path, prompt);
    Child<QCheckBox>(window, "Sacb")->setChecked(true);
    window.reject();
    // Rejecting must not even create the file.
    EXPECT_FALSE(IniFile(path).exists());
}

TEST(TfrmOpcjeKPS, StoresTheMultipliersWithZeroTakingTheDefault) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lomira_cs.ini"));
    ScriptedPrompt prompt;
    // A multiplier of 0 is replaced on accept, by 3 for detection and 6 for quantification. The
    // value 10.125 also needs a spin box with at least three decimals, as QDoubleSpinBox rounds to
    // the number it is set to.
    const struct {
        double wykrywalnosc;
        double oznaczalnosc;
        int druk;
        BlankCardOptions stored;
    } cases[] = {
        {3.3, 10.125, 1, {3.3, 10.125, 1}},
        {0, 0, 0, {3, 6, 0}},
    };
    for (const auto& c : cases) {
        // The starting values come from the argument, not from the file: in the second pass the
        // file already holds 3.3 and 10.125, yet the window opens with 2 and 5.
        TfrmOpcjeKPS window(path, prompt, BlankCardOptions{2, 5, 0});
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Opcje karty prób ślepych"));
        EXPECT_EQ(window.options(), (BlankCardOptions{2, 5, 0}));
        Child<QDoubleSpinBox>(window, "wykEd")->setValue(c.wykrywalnosc);
        Child<QDoubleSpinBox>(window, "OznEd")->setValue(c.oznaczalnosc);
        Child<QButtonGroup>(window, "DrukRg")->button(c.druk)->click();
        window.accept();
        EXPECT_EQ(window.options(), c.stored);
        // Read through the startup settings, so the keys written by the window must be those used
        // at program start.
        const StartupSettings read = ReadStartupSettings(IniFile(path));
        EXPECT_DOUBLE_EQ(read.detectionLimitMultiplier, c.stored.mnoznikWykrywalnosci);
        EXPECT_DOUBLE_EQ(read.quantificationLimitMultiplier, c.stored.mnoznikOznaczalnosci);
        EXPECT_EQ(read.blankCardAsDeviations, c.stored.drukKPS);
    }
    EXPECT_TRUE(prompt.shown().empty());
}

// Both option windows stay open and say so when the settings file cannot be written.
TEST(CalibrationOptionWindows, SettingsThatCannotBeWrittenKeepTheWindowOpen) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("brak/lomira_cs.ini"));
    ScriptedPrompt prompt;
    TfrmOpcjeTabeliKrz contents(path, prompt);
    TfrmOpcjeKPS blankCard(path, prompt, BlankCardOptions{});
    for (QDialog* window : std::initializer_list<QDialog*>{&contents, &blankCard}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        const std::size_t shown = prompt.shown().size();
        window->accept();
        EXPECT_NE(window->result(), QDialog::Accepted);
        ASSERT_EQ(prompt.shown().size(), shown + 1);
        EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Błąd zapisu ustawień"));
    }
    EXPECT_FALSE(IniFile(path).exists());
}

// Copies the text during the call, so a test can look at it without keeping the document.
class Viewer : public ReportViewer {
public:
    void ShowReportDocument(QTextDocument& document, const QByteArray&) override {
        text = document.toPlainText();
    }
    QString text;
};

// The member window is constructed before the constructor body runs, so it first sees a study
// without points. The tests therefore rely on it reading the study when it computes and not when
// it is opened.
class TfrmPrzedzUfnTest : public ::testing::Test {
protected:
    TfrmPrzedzUfnTest() {
        study.Setile_powt(1);
        study.Setile(5);
        const double ys[] = {2.1, 3.9, 6.2, 7.8, 10.1};
        for (int i = 1; i <= 5; ++i) {
            study.Punkt(i).wart_x = i;
            study.Punkt(i).wart_y = ys[i - 1];
        }
        EXPECT_TRUE(study.Obliczenie_krzywej(kLiniowa));
    }

    // Enters text through the grid's own input path into column 1, as typing would, and fails the
    // test if the grid refuses it.
    void Type(int row, const QString& text) { EXPECT_TRUE(grid()->acceptInput(row, 1, text)); }
    QString Cell(int row, int col) { return grid()->cells().cell(row, col); }
    TPopupGrid* grid() { return Child<TPopupGrid>(window, "pg"); }

    StudyEnvironment env;
    TLomiraV study{env};
    ReportScript script;
    Viewer viewer;
    ScriptedPrompt prompt;
    // Declared last because it is built from the members above it.
    TfrmPrzedzUfn window{study, CalibrationReportSettings{}, script, viewer, prompt};
};

TEST_F(TfrmPrzedzUfnTest, ConcentrationsAndReadingsGiveTheirIntervals) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Przedział ufności dla krzywej kalibracji"));
    EXPECT_EQ(grid()->cells().header(1), QStringLiteral("Stężenie"));
    Type(0, QStringLiteral("2,5"));
    Type(2, QStringLiteral(" 1 0 "));
    Type(3, QStringLiteral("brak"));
    window.recalculate();
    // On the line y = 0.05 + 1.99·x, 2.5 gives 5.025. The half width is 3.1824·0.1889·√(1/5 +
    // 0.25/10) = 0.285 in y, and 0.285/1.99 = 0.143 in x.
    EXPECT_EQ(Cell(0, 2), QStringLiteral("5,03"));
    EXPECT_EQ(Cell(0, 3), QStringLiteral("2,357  ÷  2,643"));
    EXPECT_EQ(Cell(0, 4), QStringLiteral("4,74  ÷  5,31"));
    // Spaces inside the input are dropped, so it reads as 10 and gives 0.05 + 19.9 = 19.95.
    EXPECT_EQ(Cell(2, 2), QStringLiteral("19,95"));
    // Text without any digit counts as a remark and leaves the results blank.
    EXPECT_EQ(Cell(3, 2), QString());

    Child<QButtonGroup>(window, "CoRg")->button(1)->click();
    EXPECT_EQ(grid()->cells().header(1), QStringLiteral("Absorbancja"));
    // The input is now a reading, and a point works as decimal separator like the comma:
    // (7-0.05)/1.99 = 3.49.
    Type(0, QStringLiteral("7.0"));
    window.recalculate();
    EXPECT_EQ(Cell(0, 2), QStringLiteral("3,49"));
    EXPECT_EQ(Cell(0, 3), QStringLiteral("3,35  ÷  3,64"));
}

TEST_F(TfrmPrzedzUfnTest, PrecisionOfTheSampleWidensTheInterval) {
    Type(0, QStringLiteral("2,5"));
    Child<QSpinBox>(window, "mSe")->setValue(2);
    window.recalculate();
    // The count of 2 has no effect until the box is ticked.
    EXPECT_EQ(Cell(0, 3), QStringLiteral("2,357  ÷  2,643"));
    Child<QCheckBox>(window, "precCb")->setChecked(true);
    // Ticking recomputes at once. It adds 1/m = 1/2 under the root, √0.725 in place of √0.225,
    // which widens the half width from 0.143 to 0.257.
    EXPECT_EQ(Cell(0, 3), QStringLiteral("2,243  ÷  2,757"));
}

TEST_F(TfrmPrzedzUfnTest, InputWithDigitsThatIsNoNumberGivesQuestionMarks) {
    Type(1, QStringLiteral("1,2,3"));
    window.recalculate();
    // Digits show that a number was meant, so the row is marked and not left blank like a remark.
    EXPECT_EQ(Cell(1, 2), QStringLiteral("?"));
    EXPECT_EQ(Cell(1, 4), QStringLiteral("?"));
}

TEST_F(TfrmPrzedzUfnTest, OnlyTheInputIsTypedAndResultsStandRightAligned) {
    TGridModel& cells = grid()->cells();
    Type(0, QStringLiteral("2,5"));
    Type(1, QStringLiteral("brak"));
    window.recalculate();
    EXPECT_TRUE(prompt.shown().empty());
    for (int col = 2; col < 5; ++col) {
        EXPECT_FALSE(cells.flags(cells.index(0, col)).testFlag(Qt::ItemIsEditable)) << col;
        EXPECT_EQ(cells.data(cells.index(0, col), Qt::TextAlignmentRole).toInt(),
                  static_cast<int>(Qt::AlignRight | Qt::AlignVCenter))
            << col;
    }
    EXPECT_TRUE(cells.flags(cells.index(0, 1)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(cells.flags(cells.index(0, 0)).testFlag(Qt::ItemIsEditable));
    // A cut over the whole row leaves the results alone.
    grid()->CutToClipboard(TGridRect{0, 0, 0, 4});
    EXPECT_TRUE(Cell(0, 1).isEmpty());
    // The old result is still there because the cut alone does not recompute before this check.
    EXPECT_EQ(Cell(0, 2), QStringLiteral("5,03"));
}

TEST_F(TfrmPrzedzUfnTest, TypingRecomputesAfterAPause) {
    Type(0, QStringLiteral("2,5"));
    // recalculate() is not called here; waiting runs the event loop until the window's delayed
    // update has filled the cell.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Cell(0, 2).isEmpty(); }, 3000));
}

TEST_F(TfrmPrzedzUfnTest, RowsFollowTheNumberOfPointsAndTheReportCopiesThem) {
    Child<QSpinBox>(window, "ilePktse")->setValue(3);
    EXPECT_EQ(grid()->cells().rowCount(), 3);
    EXPECT_EQ(Cell(2, 0), QStringLiteral("3"));
    // With no computed row there is nothing to report, so the viewer is not called.
    window.showReport();
    EXPECT_TRUE(viewer.text.isEmpty());
    // The first row stays empty, so the report has to cope with a gap before the filled row.
    Type(1, QStringLiteral("2,5"));
    window.recalculate();
    window.showReport();
    EXPECT_TRUE(
        viewer.text.contains(QStringLiteral("Przedział ufności obliczonych wartości absorbancji")));
    EXPECT_TRUE(viewer.text.contains(QStringLiteral("2,357  ÷  2,643")));
}

} // namespace
} // namespace lomira
