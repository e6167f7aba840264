/*
 * Runs the chart window and its option dialogs without a user. Since showing a modal window blocks
 * until it closes, each test first queues a zero timer that acts on the window and then accepts or
 * rejects it; the checks afterwards look at the returned titles and options, the study's scale and
 * the settings files. Everything is written to a temporary folder that lives as long as the test.
 */
#include "charts/study/ui/StudyChartWindow.h"

#include "ScriptedPrompt.h"
#include "StudyChartSamples.h"
#include "base/IniFile.h"
#include "charts/study/CalibrationChartContent.h"
#include "charts/study/CardChartContent.h"
#include "charts/study/CorridorSettings.h"
#include "charts/study/MeanChartOptions.h"
#include "charts/study/ui/TfrmOpcjeKorytarza.h"
#include "charts/study/ui/TfrmOpcjeWykrShew.h"
#include "charts/ui/TfrmWykresEd.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace lomira {
namespace {

class StudyChartWindow : public testing::Test {
protected:
    // The window is created in the body, after the folder, settings and prompt it depends on, and
    // is destroyed before them.
    StudyChartWindow()
        : settings(folder.filePath(QStringLiteral("lomira_cs.ini"))) {
        window = std::make_unique<TfrmWykresEd>(prompt, settings, ChartFontNames{});
    }

    // Shows the chart and runs `act` while the window is shown, then closes it.
    TytulyPoWykresie show(TrescWykresu content, const std::function<void()>& act) {
        // Queued before the blocking call, whose event loop then runs it. Without accept the call
        // would not return. Locals that act refers to stay alive, because show returns only after
        // the window has closed.
        QTimer::singleShot(0, window.get(), [this, act] {
            act();
            window->accept();
        });
        return PokazWykresBadania(*window, std::move(content), folder.path(), settings);
    }

    QTemporaryDir folder;
    IniFile settings;
    test::ScriptedPrompt prompt;
    std::unique_ptr<TfrmWykresEd> window;
    StudyEnvironment env;
    TLomiraV study{env};
};

TEST_F(StudyChartWindow, CalibrationChartIsDrawnAndGivesItsScaleBack) {
    test::SampleCurve(study);
    const Result<TrescWykresu> content =
        TrescKrzywej(study, kLiniowa, DomyslneParyKorytarza(), false);
    ASSERT_TRUE(content);
    // show receives a copy of the content, but the scale pointer inside it still refers to this
    // study, which is how the scale finds its way back.
    const TytulyPoWykresie titles = show(*content, [&] {
        EXPECT_TRUE(window->RD().ready());
        EXPECT_EQ(window->RD().Series.count(), 1);
    });
    EXPECT_FALSE(titles.zmienione);
    EXPECT_EQ(titles.tytul.value(0), QStringLiteral("Krzywa kalibracji"));
    // A calibration chart always keeps its scale with the study: here the automatic one.
    EXPECT_TRUE(study.Skala[0].x.AutMax);
    // The points end at x = 5 and the automatic axis at 5.5.
    EXPECT_DOUBLE_EQ(study.Skala[0].x.Stop, 5.5);
    // Nothing was edited: no settings file was written.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("WYKR_KRZ.INI"))));
}

TEST_F(StudyChartWindow, EditedCardKeepsItsSettingsFile) {
    test::SampleShewhart(study);
    const Result<TrescWykresu> content = TrescKarty(study, OpcjeKart{}, {}, false);
    ASSERT_TRUE(content);
    show(*content, [&] {
        window->RD().BackColor = 0x00FFFF;
        // Reports the change as the chart editor would. That marks the chart as edited, and an
        // edited chart has its settings stored in the given folder.
        window->EditorChanged(1);
    });
    ASSERT_TRUE(window->edytowano());
    IniFile stored(folder.filePath(QStringLiteral("wykrshew.ini")));
    EXPECT_EQ(stored.readInteger(QStringLiteral("PANEL"), QStringLiteral("BACKGROUND_COLOR"), 0),
              0x00FFFF);
}

TEST_F(StudyChartWindow, CorridorOptionsRedrawWithTheNewPairs) {
    test::SampleCurve(study);
    const Result<TrescWykresu> content =
        TrescKrzywej(study, kLiniowa, DomyslneParyKorytarza(), false);
    ASSERT_TRUE(content);
    int dotted = 0;
    show(*content, [&] {
        ASSERT_TRUE(window->OnCorridorOptions);
        // A second timer is needed because the options callback opens its own modal dialog and
        // blocks inside the window's loop.
        QTimer::singleShot(0, [] {
            auto* dialog = dynamic_cast<TfrmOpcjeKorytarza*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->liczbaPar()->setValue(3);
            // The dialog counts pairs from 0, so this is the third one, read back below as
            // pairs[2].
            dialog->mPary(2)->setValue(7);
            dialog->accept();
        });
        EXPECT_TRUE(window->OnCorridorOptions(window.get()));
        // The chart has to be redrawn before its draw list is searched for the new pairs.
        window->Maluj();
        for (int i = 0; i < window->RD().DrawList.Count(); ++i)
            if (window->RD().DrawList.Item(i).dt == dtPen &&
                static_cast<int>(window->RD().DrawList.Item(i).av3) == psDot)
                ++dotted;
    });
    const std::vector<ParaKorytarza> pairs = CzytajParyKorytarza(settings);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[2].m, 7);
    // DomyslnaParaKorytarza counts from 1, so pair 2 is compared with index 1: raising the number
    // of pairs fills the added ones with defaults.
    EXPECT_EQ(pairs[1].kolor, DomyslnaParaKorytarza(2).kolor);
    // One dotted pen for each of the three pairs.
    EXPECT_EQ(dotted, 3);
}

TEST(CorridorOptionsDialog, CancelKeepsTheSettings) {
    QTemporaryDir folder;
    IniFile settings(folder.filePath(QStringLiteral("lomira_cs.ini")));
    test::ScriptedPrompt prompt;
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<TfrmOpcjeKorytarza*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Changes the dialog alone. After reject nothing may reach the file, not even the key for
        // the number of pairs.
        dialog->liczbaPar()->setValue(5);
        dialog->reject();
    });
    EXPECT_FALSE(EdytujParyKorytarza(settings, prompt, nullptr));
    EXPECT_FALSE(settings.hasKey(QStringLiteral("LINIE PRZEDZ UFN"), QStringLiteral("ILE")));
}

// Compares field by field, so a new option is covered by the round trip only once it is added
// here. The index is printed to show which SD level differs.
void ExpectSameOptions(const TopcjeWykrShew& a, const TopcjeWykrShew& b) {
    EXPECT_EQ(a.rysuj_srednia, b.rysuj_srednia);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(a.rysuj_odchyl[i], b.rysuj_odchyl[i]) << i;
        EXPECT_EQ(a.opis_gorny[i], b.opis_gorny[i]) << i;
        EXPECT_EQ(a.opis_dolny[i], b.opis_dolny[i]) << i;
    }
    EXPECT_EQ(a.polozenie, b.polozenie);
    EXPECT_EQ(a.rysuj_wartosc_sredniej, b.rysuj_wartosc_sredniej);
    EXPECT_EQ(a.rysuj_wartosci_granic, b.rysuj_wartosci_granic);
    EXPECT_EQ(a.daty_na_osi_x, b.daty_na_osi_x);
    EXPECT_EQ(a.data_w_naglowku, b.data_w_naglowku);
}

TEST(MeanChartOptions, DefaultsNameTheWarningAndActionLimitsAndRoundTrip) {
    QTemporaryDir folder;
    IniFile settings(folder.filePath(QStringLiteral("lomira_cs.ini")));
    const TopcjeWykrShew defaults = CzytajOpcjeWykrShew(settings);
    EXPECT_TRUE(defaults.opis_gorny[0].isEmpty());
    EXPECT_EQ(defaults.opis_dolny[1], QStringLiteral("dolna granica ostrzegawcza"));
    EXPECT_EQ(defaults.opis_gorny[2], QStringLiteral("górna granica dopuszczalna"));
    EXPECT_EQ(defaults.polozenie, 2);

    // Typed in the window, stored, read back.
    TfrmOpcjeWykrShew dialog(defaults);
    dialog.srednia()->setChecked(false);
    // The dialog numbers levels from 1 and the option arrays from 0, so level 1 is index 0 and
    // level 3 is index 2.
    dialog.poziom(1)->setChecked(false);
    dialog.opisGorny(1)->setText(QStringLiteral("GL1"));
    // Longer than a description may be, so that the text has to be cut to kDlugoscOpisuLinii.
    dialog.opisDolny(3)->setText(QString(50, QLatin1Char('x')));
    dialog.polozenie()->setCurrentIndex(0);
    dialog.daty()->setChecked(true);
    const TopcjeWykrShew typed = dialog.opcje();
    EXPECT_FALSE(typed.rysuj_srednia);
    EXPECT_EQ(typed.opis_gorny[0], QStringLiteral("GL1"));
    EXPECT_EQ(typed.opis_dolny[2].size(), kDlugoscOpisuLinii);
    ASSERT_TRUE(ZapiszOpcjeWykrShew(settings, typed));
    ExpectSameOptions(CzytajOpcjeWykrShew(settings), typed);
}

TEST_F(StudyChartWindow, MeanCardOptionsAreTakenBackFromTheChart) {
    test::SampleShewhart(study);
    // A fresh environment has no line descriptions, so the defaults are put in for the last check
    // to find.
    env.opcjeWykrShew = DomyslneOpcjeWykrShew();
    const Result<TrescWykresu> content = TrescKarty(study, OpcjeKart{}, {}, false);
    ASSERT_TRUE(content);
    // show cannot be used here, as it does not pass the card options on to PokazWykresBadania.
    QTimer::singleShot(0, window.get(), [this] {
        // The first extra line is the mean. Hiding it and switching on the axis dates must come
        // back as options, while the untouched levels and descriptions keep their values.
        window->RD().Extralines.ELine(0).visible = false;
        window->RD().Axis[axBottom].Daty = true;
        window->accept();
    });
    const TytulyPoWykresie after =
        PokazWykresBadania(*window, *content, folder.path(), settings, env.opcjeWykrShew);
    ASSERT_TRUE(after.opcjeKarty);
    EXPECT_FALSE(after.opcjeKarty->rysuj_srednia);
    EXPECT_TRUE(after.opcjeKarty->daty_na_osi_x);
    EXPECT_TRUE(after.opcjeKarty->rysuj_odchyl[2]);
    EXPECT_EQ(after.opcjeKarty->opis_gorny[1], QStringLiteral("górna granica ostrzegawcza"));
}

} // namespace
} // namespace lomira
