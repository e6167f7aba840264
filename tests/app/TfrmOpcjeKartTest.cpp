/*
 * Tests the options window for control charts against small settings files in temporary folders.
 * Each test opens the window on a path, works its check boxes and buttons, and reads the file back
 * or looks at the messages shown. The central rule is that sample numbers can be printed only when
 * they are also entered, both on screen and in the file. Accepting writes the settings, while
 * cancelling or asking for help leaves the file as it was.
 */
#include "app/entry/ui/TfrmOpcjeKart.h"

#include "ScriptedPrompt.h"
#include "base/IniFile.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;

namespace {

const QString kSection = QStringLiteral("KARTY KONTROLNE");

// The bytes go in as given, and the file is closed when the function returns, so the window then
// reads complete content.
QString writeSettings(const QTemporaryDir& dir, const QByteArray& content) {
    const QString path = dir.filePath(QStringLiteral("lomira_cs.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

// Returns raw bytes, so a test can prove that not even the layout of the file changed.
QByteArray fileContent(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void noHelp(const QString& /*page*/) {}

// Finds a child by its object name and type; those names are part of what the window must keep for
// these tests. A miss is reported, but the null pointer is still returned.
template <typename T> T* child(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(TfrmOpcjeKart, ShowsTheStoredSettings) {
    QTemporaryDir dir;
    const QString path = writeSettings(dir, "[KARTY KONTROLNE]\nWPROWADZANIE NUMERÓW PRÓB=1\n"
                                            "DRUKOWANIE NUMERÓW PRÓB=1\n"
                                            "DRUKOWANIE NAZWISK ANALITYKÓW=2\n");
    ScriptedPrompt prompt;
    TfrmOpcjeKart window(path, prompt, noHelp);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Opcje kart kontrolnych"));
    EXPECT_TRUE(child<QCheckBox>(window, "enterNumbers")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(window, "printNumbers")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(window, "printNumbers")->isEnabled());
    // The id of the checked button is the very number stored in the file.
    EXPECT_EQ(child<QButtonGroup>(window, "analysts")->checkedId(), 2);
}

TEST(TfrmOpcjeKart, PrintBoxFollowsTheEntryBox) {
    QTemporaryDir dir;
    const QString path = writeSettings(dir, "[KARTY KONTROLNE]\nWPROWADZANIE NUMERÓW PRÓB=0\n"
                                            "DRUKOWANIE NUMERÓW PRÓB=1\n");
    ScriptedPrompt prompt;
    TfrmOpcjeKart window(path, prompt, noHelp);
    auto* enter = child<QCheckBox>(window, "enterNumbers");
    auto* print = child<QCheckBox>(window, "printNumbers");
    // The stored 1 for printing is overruled, because entry is off: the box is both disabled and
    // cleared.
    EXPECT_FALSE(print->isEnabled());
    EXPECT_FALSE(print->isChecked());
    // The file has no key for the analysts' names, so the default choice 1 applies.
    EXPECT_EQ(child<QButtonGroup>(window, "analysts")->checkedId(), 1);

    enter->click();
    EXPECT_TRUE(print->isEnabled());
    // Printing is switched on while it is allowed, then entry is switched off, so the options must
    // drop a choice the user really made.
    print->click();
    enter->click();
    EXPECT_FALSE(print->isEnabled());
    EXPECT_FALSE(window.options().printSampleNumbers);
}

TEST(TfrmOpcjeKart, OkWritesAllThree) {
    QTemporaryDir dir;
    // The file starts with a foreign section only, which shows both that missing keys are added
    // and that other content survives.
    const QString path = writeSettings(dir, "[INNE]\nKLUCZ=abc\n");
    ScriptedPrompt prompt;
    TfrmOpcjeKart window(path, prompt, noHelp);
    child<QCheckBox>(window, "enterNumbers")->click();
    child<QCheckBox>(window, "printNumbers")->click();
    child<QButtonGroup>(window, "analysts")->button(0)->click();
    window.accept();
    EXPECT_EQ(window.result(), QDialog::Accepted);

    const IniFile reread(path);
    EXPECT_TRUE(reread.readBool(kSection, QStringLiteral("WPROWADZANIE NUMERÓW PRÓB"), false));
    EXPECT_TRUE(reread.readBool(kSection, QStringLiteral("DRUKOWANIE NUMERÓW PRÓB"), false));
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(reread.readInteger(kSection, QStringLiteral("DRUKOWANIE NAZWISK ANALITYKÓW"), -1), 0);
    EXPECT_EQ(reread.readString(QStringLiteral("INNE"), QStringLiteral("KLUCZ"), QString()),
              QStringLiteral("abc"));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(TfrmOpcjeKart, OkWithEntryOffStoresNoPrinting) {
    QTemporaryDir dir;
    const QString path = writeSettings(dir, "[KARTY KONTROLNE]\nWPROWADZANIE NUMERÓW PRÓB=1\n"
                                            "DRUKOWANIE NUMERÓW PRÓB=1\n");
    ScriptedPrompt prompt;
    TfrmOpcjeKart window(path, prompt, noHelp);
    // This click switches entry off, since the file had it on.
    child<QCheckBox>(window, "enterNumbers")->click();
    window.accept();

    const IniFile reread(path);
    // The fallback is true, so these checks pass only if both keys were written as off.
    EXPECT_FALSE(reread.readBool(kSection, QStringLiteral("WPROWADZANIE NUMERÓW PRÓB"), true));
    EXPECT_FALSE(reread.readBool(kSection, QStringLiteral("DRUKOWANIE NUMERÓW PRÓB"), true));
}

TEST(TfrmOpcjeKart, CancelWritesNothing) {
    QTemporaryDir dir;
    const QByteArray before = "[KARTY KONTROLNE]\nWPROWADZANIE NUMERÓW PRÓB=1\n";
    const QString path = writeSettings(dir, before);
    ScriptedPrompt prompt;
    TfrmOpcjeKart window(path, prompt, noHelp);
    child<QCheckBox>(window, "enterNumbers")->click();
    child<QButtonGroup>(window, "analysts")->button(2)->click();
    window.reject();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    // Comparing whole content also catches a rewrite that would keep the values but alter the
    // text.
    EXPECT_EQ(fileContent(path), before);
}

TEST(TfrmOpcjeKart, UnwritableFileKeepsTheWindowOpen) {
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    // The folder "brak" is never created, so the file cannot be opened for writing.
    TfrmOpcjeKart window(dir.filePath(QStringLiteral("brak/lomira_cs.ini")), prompt, noHelp);
    window.accept();
    // A failed write must not close the window as accepted, or the user's choices would be lost;
    // exactly one message explains why.
    EXPECT_NE(window.result(), QDialog::Accepted);
    ASSERT_EQ(prompt.shown().size(), 1U);
    EXPECT_EQ(prompt.shown().front().caption, QStringLiteral("Błąd zapisu ustawień"));
}

TEST(TfrmOpcjeKart, HelpButtonAsksForTheWindowsOwnPage) {
    QTemporaryDir dir;
    const QString path = writeSettings(dir, "[KARTY KONTROLNE]\nWPROWADZANIE NUMERÓW PRÓB=1\n");
    ScriptedPrompt prompt;
    QStringList asked;
    // The callback only records the page name, so the test sees what was asked for without opening
    // any help.
    TfrmOpcjeKart window(path, prompt, [&asked](const QString& page) { asked << page; });
    QPushButton* help = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("&Pomoc"))
            help = button;
    }
    ASSERT_NE(help, nullptr);
    help->click();
    EXPECT_EQ(asked, QStringList{QStringLiteral("opcje_kart.html")});
    // Zero is the result before the window is closed, and also the value of Rejected, so asking
    // for help has not accepted it.
    EXPECT_EQ(window.result(), 0);
    EXPECT_EQ(fileContent(path), QByteArray("[KARTY KONTROLNE]\nWPROWADZANIE NUMERÓW PRÓB=1\n"));
}

} // namespace
