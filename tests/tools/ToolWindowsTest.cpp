/*
 * Exercises the expression calculator window and the molar mass window through their methods,
 * without showing them. Expression tests set a text, call Oblicz() and read the last result, the
 * named values and the prompt's messages; Raport() then writes the calculations gathered so far to
 * a file and passes its address to a callback. Molar mass tests give the formula to the
 * constructor, which already calculates it, and call Oblicz() only after changing the formula.
 */
#include "ScriptedPrompt.h"
#include "tools/ui/TfrmMolecCalc.h"
#include "tools/ui/TfrmParser.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;

namespace {

// The window is declared last because its initialiser uses the members above it; it is also
// destroyed first, while they still exist.
class ExpressionWindow : public testing::Test {
protected:
    ResultFormat format;
    ScriptedPrompt prompt;
    QTemporaryDir folder;
    QList<QUrl> opened;
    TfrmParser window{format, prompt, folder.path(),
                      [this](const QUrl& url) {
                          // Records the address instead of starting a program, and returns true to
                          // report success to the window.
                          opened << url;
                          return true;
                      },
                      {}};
};

TEST_F(ExpressionWindow, ShowsTheLastValueAndTheNamedOnes) {
    // Names carry over to later lines: a is 2, b is 2*3 = 6 and a+b is 8. The blank line gives
    // neither a value nor an error, and the unnamed line stays out of the intermediate list.
    window.setExpressionText(QStringLiteral("a=2\nb=a*3\n\na+b\n"));
    window.Oblicz();
    EXPECT_EQ(window.resultText(), QStringLiteral("8,00000000"));
    EXPECT_EQ(window.intermediateText(), QStringLiteral("a = 2,00000000\nb = 6,00000000\n"));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(ExpressionWindow, TellsEachFailedLineAndKeepsTheLastGoodResult) {
    window.setExpressionText(QStringLiteral("1+1"));
    window.Oblicz();
    window.setExpressionText(QStringLiteral("(2))\n\nLN(0)"));
    window.Oblicz();
    EXPECT_EQ(prompt.messages(),
              QStringList({QStringLiteral("Błąd w wyrażeniu matematycznym \rOczekiwano "
                                          "operatora.\rLinia nr 1"),
                           QStringLiteral("Błąd w wyrażeniu matematycznym \rLogarytm z liczby "
                                          "niedodatniej.\rLinia nr 3")}));
    EXPECT_EQ(window.resultText(), QStringLiteral("2,00000000"));
}

TEST_F(ExpressionWindow, ScientificFormAndDecimalsAreTheCallers) {
    // Set after the window was built, so the window must read the caller's format at calculation
    // time and not keep a copy. In scientific form 3 means significant digits: 123456 becomes
    // 1,23E5.
    format.decimals = 3;
    format.scientific = true;
    window.setExpressionText(QStringLiteral("123456"));
    window.Oblicz();
    EXPECT_EQ(window.resultText(), QStringLiteral("1,23E5"));
}

TEST_F(ExpressionWindow, ReportWritesTheHistoryAndOpensIt) {
    window.setExpressionText(QStringLiteral("2+3*4"));
    window.Oblicz();
    // Clears the shown result but not the history, so the report below still begins with 2+3*4.
    window.Czysc();
    EXPECT_EQ(window.resultText(), QString());
    window.setExpressionText(QStringLiteral("x=1,5*2"));
    window.Oblicz();
    window.Raport();
    QFile file(window.reportPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A plain expression is written as "Wynik = ", a named one as "Wynik: x = ". The comma in 1,5
    // is read as a decimal separator, hence 3.
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("----\nWzór: 2+3*4\nWynik = 14,00000000\n----\nWzór: x=1,5*2\n"
                             "Wynik: x = 3,00000000\n"));
    EXPECT_TRUE(window.reportPath().endsWith(QStringLiteral("raport_z_obliczeń.txt")));
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(window.reportPath())});
}

// A report that cannot be written is told once, and no file is opened as if it had been.
TEST(ExpressionWindowReport, AMissingFolderIsToldAndNothingIsOpened) {
    ResultFormat format;
    ScriptedPrompt prompt;
    QTemporaryDir folder;
    // A path inside the temporary folder that is never created, so writing the report has to fail.
    const QString missing = folder.filePath(QStringLiteral("brak"));
    bool opened = false;
    TfrmParser window{format, prompt, missing,
                      [&opened](const QUrl&) {
                          opened = true;
                          return true;
                      },
                      {}};
    window.setExpressionText(QStringLiteral("2+2"));
    window.Oblicz();
    window.Raport();
    // A fatal check, because front() on an empty list below would be undefined.
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().front().caption, QStringLiteral("Błąd zapisu raportu"));
    EXPECT_EQ(prompt.messages(),
              QStringList{QStringLiteral("Nie można zapisać pliku %1:\nfolder %2 nie istnieje")
                              .arg(window.reportPath(), missing)});
    EXPECT_FALSE(opened);
    EXPECT_FALSE(QFile::exists(window.reportPath()));
}

TEST(MolarMassWindow, ShowsMassAndReport) {
    // The water part adds 5*2 = 10 hydrogen atoms, which is the first count in the report. The
    // report rewrites the formula as CuSO4(H2O)5, while wynik() keeps it as typed.
    TfrmMolecCalc window(false, false, QStringLiteral("CuSO4*5H2O"), QLatin1Char(','), {});
    EXPECT_EQ(window.massText(), QStringLiteral("249,686"));
    EXPECT_TRUE(window.reportText().startsWith(QStringLiteral("CuSO4(H2O)5\n10 H  *")));
    EXPECT_TRUE(window.reportCopyShown());
    EXPECT_FALSE(window.carbonShown());
    EXPECT_DOUBLE_EQ(window.wynik().Mcz, 249.686);
    EXPECT_EQ(window.wynik().wzor, QStringLiteral("CuSO4*5H2O"));
}

TEST(MolarMassWindow, BadAndEmptyFormulas) {
    TfrmMolecCalc window(false, false, QStringLiteral("hx2"), QLatin1Char(','), {});
    EXPECT_EQ(window.reportText(), QStringLiteral("Błędny wzór"));
    EXPECT_EQ(window.massText(), QStringLiteral("!"));
    EXPECT_FALSE(window.reportCopyShown());
    // A blank formula is not reported as wrong: the report is empty, but the mass field still
    // shows "!" and the numeric mass is 0.
    window.setFormula(QStringLiteral("  "));
    window.Oblicz();
    EXPECT_EQ(window.reportText(), QString());
    EXPECT_EQ(window.massText(), QStringLiteral("!"));
    EXPECT_EQ(window.wynik().Mcz, 0);
}

TEST(MolarMassWindow, CarbonMultiplierOnlyWhenAskedAndPresent) {
    TfrmMolecCalc window(true, true, QStringLiteral("C6H12O6"), QLatin1Char(','), {});
    EXPECT_TRUE(window.carbonShown());
    EXPECT_EQ(window.carbonText(), QStringLiteral("0,400016"));
    // Six carbon atoms weigh 6*12.011 = 72.066, and divided by the molar mass this gives about
    // 0.400016.
    EXPECT_NEAR(window.wynik().Mnozn, 72.066 / 180.15768, 1e-12);
    EXPECT_TRUE(window.reportForClipboard().endsWith(QStringLiteral("\r\nMnożnik C/Mcz =0,400016")));
    // NaCl has no carbon, so the multiplier disappears and returns to 0 although the window was
    // asked to show it.
    window.setFormula(QStringLiteral("NaCl"));
    window.Oblicz();
    EXPECT_FALSE(window.carbonShown());
    EXPECT_EQ(window.wynik().Mnozn, 0);
    window.accept();
    EXPECT_TRUE(window.wynik().Ok);
}

} // namespace
