/*
 * Drives the statistical test options window without showing it, finding its controls by object
 * name. Each case points a window at an ini file in its own temporary folder, changes spin boxes
 * or buttons, and checks the labels, the file after accept(), or the messages caught by a
 * ScriptedPrompt. The folder is declared before the window, so it outlives it.
 */
#include "stats/ui/TfrmTesty.h"

#include "ScriptedPrompt.h"
#include "base/IniFile.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;

namespace {

// The file is closed when it goes out of scope on return, so the content is on disk before a
// window reads it.
QString writeSettings(const QTemporaryDir& dir, const char* content) {
    const QString path = dir.filePath(QStringLiteral("lomira_cs.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

// Uses EXPECT because ASSERT needs a function returning void; the name is printed so a renamed
// control is easy to find.
template <typename T> T* child(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(TfrmTesty, ShowsTheStoredLevelsAndTheValues) {
    QTemporaryDir dir;
    // A stored 1 stands for P = 0.99 and 0 for P = 0.95; the two keys differ so that a mix-up of t
    // and F shows.
    const QString path = writeSettings(dir, "[TESTY_STAT]\nPRAWD_T=1\nPRAWD_F=0\n");
    ScriptedPrompt prompt;
    TfrmTesty window(path, QLatin1Char(','), prompt);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Opcje testów statystycznych"));
    EXPECT_EQ(window.probabilities().t, Tprawd_testu::p99);
    EXPECT_EQ(window.probabilities().f, Tprawd_testu::p95);

    child<QSpinBox>(window, "tSE")->setValue(10);
    EXPECT_EQ(child<QLabel>(window, "t95")->text(), QStringLiteral("Wartość dla P=0,95: 2,2281"));
    EXPECT_EQ(child<QLabel>(window, "t99")->text(), QStringLiteral("Wartość dla P=0,99: 3,1693"));

    // The order of the degrees of freedom matters: F for (2, 1) at 0.95 is 199.50, for (1, 2) it
    // would be 18.51.
    child<QSpinBox>(window, "v1ed")->setValue(2);
    child<QSpinBox>(window, "v2ed")->setValue(1);
    EXPECT_EQ(child<QLabel>(window, "fValue")->text(), QStringLiteral("Wartość: 199,50"));
    // Button 1 switches the shown F to P = 0.99; at 0.95, (10, 10) would give 2.98 instead of
    // 4.85.
    child<QButtonGroup>(window, "Prg")->button(1)->click();
    child<QSpinBox>(window, "v1ed")->setValue(10);
    child<QSpinBox>(window, "v2ed")->setValue(10);
    EXPECT_EQ(child<QLabel>(window, "fValue")->text(), QStringLiteral("Wartość: 4,85"));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(TfrmTesty, OkWritesTheThreeChoices) {
    QTemporaryDir dir;
    const QString path = writeSettings(dir, "[INNE]\nKLUCZ=abc\n");
    ScriptedPrompt prompt;
    TfrmTesty window(path, QLatin1Char(','), prompt);
    child<QButtonGroup>(window, "pF")->button(1)->click();
    child<QButtonGroup>(window, "pg")->button(1)->click();
    window.accept();
    EXPECT_EQ(window.result(), QDialog::Accepted);

    const IniFile reread(path);
    // The default of -1 tells a missing key from a stored 0. PRAWD_T was never clicked, yet its 0
    // must be written too.
    EXPECT_EQ(reread.readInteger(QStringLiteral("TESTY_STAT"), QStringLiteral("PRAWD_F"), -1), 1);
    EXPECT_EQ(reread.readInteger(QStringLiteral("TESTY_STAT"), QStringLiteral("PRAWD_T"), -1), 0);
    EXPECT_EQ(reread.readInteger(QStringLiteral("TESTY_STAT"), QStringLiteral("PRAWD_GRUBBSA"), -1),
              1);
    // An unrelated section must survive, so saving has to update the file rather than replace it.
    EXPECT_EQ(reread.readString(QStringLiteral("INNE"), QStringLiteral("KLUCZ"), QString()),
              QStringLiteral("abc"));
}

TEST(TfrmTesty, ChoicesThatCannotBeWrittenKeepTheWindowOpen) {
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    // The folder "brak" is never created, so the write must fail.
    TfrmTesty window(dir.filePath(QStringLiteral("brak/lomira_cs.ini")), QLatin1Char(','), prompt);
    child<QButtonGroup>(window, "pF")->button(1)->click();
    window.accept();
    EXPECT_NE(window.result(), QDialog::Accepted);
    ASSERT_EQ(prompt.shown().size(), 1U);
    EXPECT_EQ(prompt.shown().front().caption, QStringLiteral("Błąd zapisu ustawień"));
}

} // namespace
