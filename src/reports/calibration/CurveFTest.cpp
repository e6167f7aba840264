/*
 * Compares the variances of two calibration curves by an F test and writes the outcome as report
 * text. TestFDwochBadan picks the test by the kind of the open study and decides whether the
 * script is cleared and shown; for a curve it calls TestFKrzywych, which gets its numbers from
 * PorownajKrzywe. Both studies are fitted anew on the way, so a completed comparison leaves them
 * with the fits of their default formulas.
 */
#include "reports/calibration/CurveFTest.h"

#include "base/NumberFormat.h"
#include "base/Prompt.h"
#include "model/TLomiraVD.h"
#include "reports/calibration/CalibrationReportSettings.h"
#include "reports/script/ReportScript.h"
#include "reports/script/ShowReport.h"
#include "stats/FisherF.h"
#include "stats/VarianceTests.h"

namespace lomira {

namespace {

// The study's own message is the reason for a failed fit; the general sentence stands in when that
// message is empty, so the warning has a text either way.
Status Dopasuj(TLomiraV& krzywa) {
    if (krzywa.Obliczenie_krzywej(krzywa.domyslny_wzor))
        return success();
    return Status::failure(krzywa.errorstr.isEmpty()
                               ? QStringLiteral("Nie można obliczyć krzywej kalibracji.")
                               : krzywa.errorstr);
}

QString Populacja(const TLomiraV& s, bool pierwsza) {
    if (s.typ_danych == cLomira)
        return pierwsza ? QStringLiteral("I  lomira kalibracji  n = ")
                        : QStringLiteral("II lomira kalibracji  n = ");
    return pierwsza ? QStringLiteral("I  populacja  n= ") : QStringLiteral("II populacja  n= ");
}

} // namespace

Result<CurveFComparison> PorownajKrzywe(TLomiraV& krzywaI, TLomiraV& krzywaII,
                                        Tprawd_testu level) {
    CurveFComparison t;
    // Both fits must succeed before anything is read below, since the variances, degrees of
    // freedom and coefficients belong to the curve last fitted.
    for (TLomiraV* krzywa : {&krzywaI, &krzywaII}) {
        if (const Status fitted = Dopasuj(*krzywa); !fitted)
            return Result<CurveFComparison>::failure(fitted.error());
    }
    t.s1 = krzywaI.wariancja;
    t.s2 = krzywaII.wariancja;
    t.nu1 = krzywaI.nF();
    t.nu2 = krzywaII.nF();
    const Result<double> f = FRatio(t.nu1, t.nu2, t.s1, t.s2);
    if (!f)
        return Result<CurveFComparison>::failure(f.error());
    t.f = *f;
    // Equal variances count as s2 the larger, so the label is then s2/s1. Variances 2 and 5 give F
    // = 5/2 = 2.5 under that label, 5 and 2 the same F under s1/s2.
    t.s2Wieksza = !(t.s1 > t.s2);
    const Result<double> fKryt = FKryt(level, t.nu1, t.nu2);
    if (!fKryt)
        return Result<CurveFComparison>::failure(fKryt.error());
    t.fKryt = *fKryt;
    // The comparison is strict, so F equal to the critical value refuses the averaging. So does an
    // fKryt of -1, since a ratio of variances cannot lie below it; a and b then keep their 0.
    t.moznaUsredniac = t.f < t.fKryt;
    if (t.moznaUsredniac) {
        t.a = (krzywaI.AX + krzywaII.AX) / 2;
        t.b = (krzywaI.BX + krzywaII.BX) / 2;
    }
    return t;
}

bool TestFKrzywych(ReportScript& script, TLomiraVD& open, int k, bool zNaglowkiem,
                   const CalibrationReportSettings& settings, Prompt& prompt) {
    TLomiraV& druga = open.Dodatkowe(k);
    const Tprawd_testu level = open.Ustawienia().probabilities.f;
    const Result<CurveFComparison> test = PorownajKrzywe(open, druga, level);
    if (!test) {
        prompt.warning(QStringLiteral("Nie można obliczyć F"), test.error());
        return false;
    }
    if (test->f <= 0)
        return false;
    const QChar sep = open.Ustawienia().decimalSeparator;

    script.SetReportFont(settings.fonts.times, 11, fsBold);
    script.ReportCentredLine(QStringLiteral("Test F-Snedecora dla dwóch krzywych kalibracji"));
    script.setFont(settings.reportFont(10));
    if (zNaglowkiem) {
        script.ReportLine(QString());
        script.ReportLine(QStringLiteral("Oznaczenie: ") + open.Substancja());
    }
    script.ReportLine(Populacja(open, true) + open.LiniaInf(true));
    script.ReportLine(Populacja(druga, false) + druga.LiniaInf(true));
    script.ReportLine(QString());
    script.ReportLine(QStringLiteral("Wariancja dla prostej regresji I  ") +
                      FormatSignificant(4, 1e10, test->s1, sep));
    script.ReportLine(QStringLiteral("Wariancja dla prostej regresji II ") +
                      FormatSignificant(4, 1e10, test->s2, sep));
    script.ReportLine(QString());
    script.ReportLine((test->s2Wieksza ? QStringLiteral("Stosunek wariancji F = s2&^2&/s1&^2& = ")
                                       : QStringLiteral("Stosunek wariancji F = s1&^2&/s2&^2& = ")) +
                      FormatRounded(3, 2, test->f, sep));
    script.ReportLine(QStringLiteral("Odczyt z tabeli Fkryt") +
                      FKrytLabel(level, test->nu1, test->nu2) + QStringLiteral("= ") +
                      FormatRounded(4, 2, test->fKryt, sep));
    // A refusal to average is still a finished report, hence true; a and b hold means only past
    // this branch.
    if (!test->moznaUsredniac) {
        script.ReportLine(QStringLiteral(" F>Fk  - nie można uśredniać współczynników krzywej"));
        return true;
    }
    script.ReportLine(QStringLiteral("F < Fk  można uśredniać współczynniki krzywej."));
    script.ReportLine(QStringLiteral("Średni współczynnik nachylenia prostej   (b) = ") +
                      FormatSignificantWidth(10, 4, test->b, sep));
    script.ReportLine(QStringLiteral("Średni współczynnik przesunięcia prostej (a) = ") +
                      FormatSignificantWidth(10, 4, test->a, sep));
    return true;
}

void TestFDwochBadan(ReportScript& script, ReportViewer& viewer, TLomiraVD& open, int k,
                     bool pokaz, const CalibrationReportSettings& settings, Prompt& prompt,
                     const CardFTest& testKart) {
    if (pokaz) {
        script.Clear();
        script.SetReportFont(settings.fonts.times, 11, fsBold);
    }
    // testKart is checked before the call because calling an empty std::function throws; a card
    // without a test counts as no report.
    const bool made = open.typ_danych == cLomira
                          ? TestFKrzywych(script, open, k, true, settings, prompt)
                          : testKart && testKart(script, open, k);
    // The empty line closes the section even when no report was made, whereas the viewer opens
    // only on a finished one.
    if (!pokaz)
        script.ReportLine(QString());
    else if (made)
        ShowReport(script, viewer);
}

} // namespace lomira
