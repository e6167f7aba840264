/*
 * Runs the Dixon or the Grubbs test over the sets of values chosen from a study and writes a
 * section on each: its values, the statistics for Grubbs, the rejected and accepted results and
 * the mean. One test object serves all the sets, so a section reads its results before the next
 * set is screened. Rejections are gathered in the returned screening and the study itself is not
 * changed. The two short functions at the end fix the kind of test and return only the number of
 * rejected results.
 */
#include "reports/outliers/OutlierReport.h"

#include "base/NumberFormat.h"
#include "base/Prompt.h"
#include "model/TLomiraV.h"
#include "reports/script/ReportScript.h"
#include "reports/script/ShowReport.h"

namespace lomira {

namespace {

constexpr int kLineWidth = 85;

// Ranges are shortened to three significant digits, while other values are written in their
// shortest form.
QString Value(const TestedSet& set, double v, QChar sep) {
    return set.ranges ? FormatSignificant(3, 1e10, v, sep) : FormatShortest(v, sep);
}

// The values after the text, each as " v;", a new line once a line exceeds its width.
void ValuesLines(ReportScript& script, QString line, const TestedSet& set, const TTablicaDG& values,
                 QChar sep) {
    for (std::size_t k = 0; k < values.size(); ++k) {
        line += QLatin1Char(' ') + Value(set, values[k].v, sep) + QLatin1Char(';');
        // The length is tested after a value is added, so a line may run past the limit by its
        // last value: 84 characters plus " 1,25;" are printed as 90. No break follows the final
        // value, which would otherwise leave an empty line. An empty set still prints the leading
        // text.
        if (line.size() > kLineWidth && k + 1 < values.size()) {
            script.ReportLine(line);
            line.clear();
        }
    }
    script.ReportLine(line);
}

QString GrubbsReason(TWynGrubbsa c) {
    switch (c) {
    case gorny:
    case dolny:
        return QStringLiteral("G&*1& > G&*1& kryt.");
    case obustronny:
        return QStringLiteral("G&*2& > G&*2& kryt.");
    case podwojny_gorny:
    // The two paired cases leave the switch for the common return below, which names the third
    // statistic.
    case podwojny_dolny:
        break;
    }
    return QStringLiteral("G&*3& > G&*3& kryt.");
}

void GrubbsLines(ReportScript& script, const TOutLiersTest& t, int n, Tprawd_testu level,
                 QChar sep) {
    const auto g2 = [&](TWynGrubbsa c) { return FormatRounded(2, 2, t.Gobl(c), sep); };
    const auto g3 = [&](TWynGrubbsa c) { return FormatRounded(2, 3, t.Gobl(c), sep); };
    const auto s3 = [&](double v) { return FormatSignificant(3, 1e10, v, sep); };
    // The paired tests set two values aside; with three values only one would remain and have no
    // spread. For smaller sets the lines concerned are printed empty, so the section keeps its
    // number of lines.
    const bool pary = n >= 4;
    script.ReportLine(QStringLiteral("P = ") +
                      (level == Tprawd_testu::p99 ? QStringLiteral("99") : QStringLiteral("95")) +
                      QStringLiteral(" %     średnia = ") + s3(t.srednia()) +
                      QStringLiteral("   s = ") + s3(t.odchyl()));
    script.ReportLine(pary ? QStringLiteral(" s&^2& &*n-2&(d) = ") + s3(t.sn_2d()) +
                                 QStringLiteral(" s&^2& &*n-2&(g) = ") + s3(t.sn_2g())
                           : QString());
    script.ReportLine(QStringLiteral(
        "Index \"(d)\" oznacza  test  dla wartości najniższych, \"(g)\" najwyższych"));
    script.ReportLine(QStringLiteral("G&*1&(d) = ") + g2(dolny) + QStringLiteral(", G&*1&(g) = ") +
                      g2(gorny));
    script.ReportLine(pary ? QStringLiteral("  G&*2& = ") + g2(obustronny) + QString(10, ' ') +
                                 QStringLiteral(" G&*3&(d) = ") + g3(podwojny_dolny) +
                                 QStringLiteral(",   G&*3&(g) = ") + g3(podwojny_gorny)
                           : QString());
    // One critical value is printed for both ends, since the low and the high test share it; the
    // third statistic does the same below. Critical values have as many decimals as the statistics
    // they are compared with.
    script.ReportLine(QStringLiteral("G&*1 &kryt. = ") +
                      FormatRounded(2, 2, t.Gkryt(gorny), sep));
    script.ReportLine(pary ? QString(14, ' ') + QStringLiteral("G&*2& kryt. = ") +
                                 FormatRounded(2, 2, t.Gkryt(obustronny), sep) +
                                 QStringLiteral("     G&*3& kryt. = ") +
                                 FormatRounded(2, 3, t.Gkryt(podwojny_gorny), sep)
                           : QString());
}

ReportFont Font(const ProgramFonts& fonts, int size) {
    return {fonts.arial, size, 0, clBlack};
}

} // namespace

OutlierScreening RaportOdrzutow(OutlierTest kind, const TLomiraV& study, bool pokaz,
                                OutlierReportContext& context) {
    ReportScript& script = context.script;
    const QChar sep = study.Ustawienia().decimalSeparator;
    const bool dixon = kind == OutlierTest::Dixon;
    // With pokaz the report stands alone: it clears the script, names the study and is shown at
    // the end. Without it the sections are added to what the script already holds.
    if (pokaz)
        script.Clear();
    script.setFont(Font(context.fonts, 10));
    script.SetReportFont(context.fonts.times, 11, fsBold);
    script.ReportCentredLine(dixon ? QStringLiteral("Test Dixona") : QStringLiteral("Test Grubbsa"));
    script.setFont(Font(context.fonts, 10));
    script.ReportLine(QString());
    if (pokaz)
        script.ReportLine(QStringLiteral("Oznaczenie: ") + study.Substancja() + QLatin1Char(' ') +
                          study.Okres_badan() + QLatin1Char(' ') + study.nazwisko() +
                          QLatin1Char(' ') + study.symbol);

    OutlierScreening screening;
    const OutlierSets sets = SetsToTest(study, kind, context.opcje);
    if (!sets.nothingToTest.isEmpty())
        script.ReportLine(sets.nothingToTest);
    QStringList ignoredLines;
    // Without a list from the caller the Dixon lines go into a local one that is dropped on
    // return, so ScreenSet can be called the same way in both cases.
    QStringList& dixonLines = context.dixonLines ? *context.dixonLines : ignoredLines;
    TOutLiersTest test;
    for (const TestedSet& set : sets.sets) {
        if (set.emptyLineBefore)
            script.ReportLine(QString());
        // The last heading line is held back because the values continue on it. Headings A and B
        // give A on its own line, then B followed by the values.
        for (int h = 0; h + 1 < set.heading.size(); ++h)
            script.ReportLine(set.heading.at(h));
        ValuesLines(script, set.heading.isEmpty() ? QString() : set.heading.last(), set,
                    set.values, sep);
        const int n = static_cast<int>(set.values.size());
        // A failed set is reported to the user and skipped, and the remaining sets are still
        // tested. Its heading and values are already in the script, but it adds nothing to the
        // screening.
        if (!ScreenSet(test, set, kind, context.grubbsLevel, dixonLines, sep)) {
            context.prompt.warning(QStringLiteral("Wystąpił błąd"),
                                   dixon ? QStringLiteral(" w czasie obliczania testu Dixona")
                                         : QStringLiteral(" w czasie obliczania testu Grubbda"));
            continue;
        }
        if (!dixon)
            GrubbsLines(script, test, n, context.grubbsLevel, sep);
        if (test.Ile_odrzuc() == 0) {
            script.ReportLine(QStringLiteral("Żaden wynik nie odbiega. "));
        } else {
            if (!dixon)
                script.ReportLine(GrubbsReason(test.NajgorszyGrubbs()));
            ValuesLines(script, QStringLiteral("Wyniki odbiegające:"), set, test.odrzuc(), sep);
            // The count runs over all sets, while only sets with rejections get an entry. Two
            // outliers in the first set and one in the third give a count of 3 and two entries.
            screening.odrzucone += test.Ile_odrzuc();
            screening.zbiory.push_back({set.punkt, set.zakres, test.odrzuc()});
            script.ReportLine(QString());
            ValuesLines(script, QStringLiteral("Wyniki przyjęte   : "), set, test.X(), sep);
        }
        // The mean covers the accepted results only and is left out when none remain.
        if (test.count() > 0)
            script.ReportLine(QStringLiteral("Średnia z ") + QString::number(test.count()) +
                              QStringLiteral(" wyników pewnych = ") +
                              FormatSignificant(3, 1e10, test.SredniaPrzyj(), sep));
        if (set.emptyLineAfter)
            script.ReportLine(QString());
    }
    // Without a viewer the finished report simply stays in the script for the caller.
    if (pokaz && context.viewer)
        ShowReport(script, *context.viewer);
    return screening;
}

int RaportDixona(const TLomiraV& study, bool pokaz, OutlierReportContext& context) {
    return RaportOdrzutow(OutlierTest::Dixon, study, pokaz, context).odrzucone;
}

int RaportGrubbsa(const TLomiraV& study, bool pokaz, OutlierReportContext& context) {
    return RaportOdrzutow(OutlierTest::Grubbs, study, pokaz, context).odrzucone;
}

} // namespace lomira
