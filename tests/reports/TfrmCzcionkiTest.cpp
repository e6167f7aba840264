/*
 * Drives the font dialog by clicking its buttons from code, with the font chooser passed in as a
 * function so that no real picker opens. The first two tests work on the settings reader and on a
 * dialog held directly. The fixture tests go through EditProgramFonts and then check the caller's
 * fonts and the settings file, after OK and after cancel; there the click has to be queued before
 * the call that shows the dialog.
 */
#include "reports/ui/TfrmCzcionki.h"

#include "ScriptedPrompt.h"
#include "base/IniFile.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace lomira {
namespace {

TEST(ProgramFonts, ReadKeepsDefaultsForMissingKeys) {
    QTemporaryDir dir;
    IniFile settings(dir.filePath(QStringLiteral("user.ini")));
    settings.writeString(QStringLiteral("CZCIONKI"), QStringLiteral("times"),
                         QStringLiteral("Liberation Serif"));
    const ProgramFonts fonts = ReadProgramFonts(settings);
    EXPECT_EQ(fonts.times, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(fonts.courier, QStringLiteral("Lucida Console"));
}

TEST(TfrmCzcionki, ChosenFontReplacesItsRowAndDefaultsComeBack) {
    ProgramFonts start;
    start.courier = QStringLiteral("Courier New");
    QStringList offered;
    TfrmCzcionki dialog(start,
                        [&offered](QWidget*, const QString& current) -> std::optional<QString> {
                            offered.append(current);
                            if (current == QStringLiteral("Symbol"))
                                return std::nullopt; // cancelled
                            return QStringLiteral("Liberation Mono");
                        });
    dialog.button(1)->click();
    dialog.button(3)->click();
    // The chooser is handed the row's present name: row 1 takes it from start, row 3 from the
    // defaults. Getting no value back for Symbol leaves that row as it was.
    EXPECT_EQ(offered, (QStringList{"Courier New", "Symbol"}));
    EXPECT_EQ(dialog.fonts().courier, QStringLiteral("Liberation Mono"));
    EXPECT_EQ(dialog.fonts().symbol, QStringLiteral("Symbol"));
    EXPECT_EQ(dialog.nameLabel(1)->text(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(dialog.nameLabel(1)->font().family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(dialog.button(2)->text(), QStringLiteral("Czcionka typu Times New Roman"));
    // Button 4 brings back the built-in names, not those the dialog opened with: row 1 ends at
    // Lucida Console although start held Courier New.
    dialog.button(4)->click();
    EXPECT_EQ(dialog.fonts(), ProgramFonts{});
    EXPECT_EQ(dialog.nameLabel(1)->text(), QStringLiteral("Lucida Console"));
}

class EditProgramFontsTest : public testing::Test {
protected:
    // Presses a button of the dialog once it is shown.
    void pressWhenShown(int index, bool chooseFirst) {
        // A zero timer fires once an event loop runs, so this must be called before
        // EditProgramFonts. The arguments are captured by value because this method has returned
        // by then.
        QTimer::singleShot(0, [index, chooseFirst] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<TfrmCzcionki*>(widget)) {
                    if (chooseFirst)
                        dialog->button(0)->click();
                    dialog->button(index)->click();
                }
            }
        });
    }

    QTemporaryDir dir;
    // Needs dir to be built first, so the order of these members matters.
    IniFile settings{dir.filePath(QStringLiteral("user.ini"))};
    ProgramFonts fonts;
    test::ScriptedPrompt prompt;
    FontChooser chooser = [](QWidget*, const QString&) -> std::optional<QString> {
        return QStringLiteral("DejaVu Sans");
    };
};

TEST_F(EditProgramFontsTest, OkWritesTheFourKeys) {
    pressWhenShown(5, true);
    EXPECT_TRUE(EditProgramFonts(nullptr, prompt, settings, fonts, chooser));
    EXPECT_EQ(fonts.arial, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(settings.readString(QStringLiteral("Czcionki"), QStringLiteral("Arial"), {}),
              QStringLiteral("DejaVu Sans"));
    // Row 3 was not touched, yet OK writes its name too.
    EXPECT_EQ(settings.readString(QStringLiteral("Czcionki"), QStringLiteral("Symbol"), {}),
              QStringLiteral("Symbol"));
}

TEST_F(EditProgramFontsTest, CancelKeepsFontsAndFile) {
    pressWhenShown(6, true);
    // A font is chosen before button 6 is pressed, so the test shows that a choice reaches neither
    // fonts nor the file without OK.
    EXPECT_FALSE(EditProgramFonts(nullptr, prompt, settings, fonts, chooser));
    EXPECT_EQ(fonts, ProgramFonts{});
    EXPECT_FALSE(settings.hasKey(QStringLiteral("Czcionki"), QStringLiteral("Arial")));
}

} // namespace
} // namespace lomira
