/*
 * Compares how well the formulas correlate with the study's points and prints a row for each: its
 * correlation and equation, or the reason it has none. The comparison works on the study itself
 * through StudyFitter, so the order matters: the default formula is fitted again at the end, and
 * callers find the study as they expect it.
 */
#include "reports/calibration/CorrelationReport.h"

#include "base/NumberFormat.h"
#include "calc/CorrelationComparison.h"
#include "model/TLomiraV.h"
#include "reports/calibration/CalibrationReportSettings.h"
#include "reports/calibration/ReportHeader.h"
#include "reports/calibration/StudyCurve.h"
#include "reports/script/ReportScript.h"

namespace lomira {

namespace {

// Positive values and zero get a plus, while a negative number brings its own minus.
QString CorrelationText(double r, QChar separator) {
    return QStringLiteral(" r = ") + (r < 0 ? QString() : QStringLiteral("+")) +
           FormatRounded(0, 5, r, separator).trimmed();
}

} // namespace

void PrintCorrelationComparison(ReportScript& script, TLomiraV& study,
                                const CalibrationReportSettings& settings) {
    script.Clear();
    script.setFont(settings.reportFont(9));
    script.ReportCentredLine(QStringLiteral("Lomira kalibracji   ") + study.Okres_badan());
    PrintReportHeader(script, study, settings);
    // Set again so that the lines below do not depend on the font the header leaves behind.
    script.setFont(settings.reportFont(9));
    script.ReportCentredLine(QStringLiteral("Porównanie korelacji dla różnych równań regresji"));
    script.ReportLine(QString());
    const CorrelationComparison comparison = CompareCorrelation(study, StudyFitter(study));
    // Tells the reader, ahead of the equations, that their X stands for the logarithm of the
    // concentration.
    if (study.ZaleznoscLog)
        script.ReportLine(QStringLiteral(" X  = log(c)"));

    const QChar separator = study.Ustawienia().decimalSeparator;
    for (const CorrelationEntry& entry : comparison.wzory) {
        // When no formula is best, the empty optional equals none of the numbers and no row gets
        // the arrow.
        const QString caption =
            (comparison.najlepszy == entry.wzor ? QStringLiteral("=> ") : QStringLiteral("     ")) +
            QString::number(entry.wzor) + QStringLiteral(". ") +
            FormulaNamesMarkup().at(entry.wzor);
        if (entry.r)
            script.ReportThreeCells(caption, CorrelationText(*entry.r, separator), entry.rownanie);
        else
            script.ReportThreeCells(caption, QString(), entry.blad);
    }
    if (comparison.najlepszy)
        script.ReportLine(QStringLiteral("  Najlepszą korelacją cechuje się wzór nr ") +
                          QString::number(*comparison.najlepszy));
    study.Obliczenie_krzywej(study.domyslny_wzor);
}

} // namespace lomira
