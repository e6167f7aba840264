/*
 * Writes the centred lines that say what was determined, by which method, by whom and on which
 * instrument. Substance and method are printed in any case; the other lines are left out when the
 * study has no text for them.
 */
#include "reports/calibration/ReportHeader.h"

#include "model/TLomiraV.h"
#include "reports/calibration/CalibrationReportSettings.h"
#include "reports/script/ReportMetrics.h"
#include "reports/script/ReportScript.h"

namespace lomira {

namespace {

constexpr int kMaxParametersLength = 127;

// Words gathered into lines no wider than the width; a word wider than it
// stands alone.
QStringList WrapToWidth(const QString& text, const ReportFont& font, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The test for an empty line keeps a too wide first word from pushing out an empty line.
        // If 5 characters fit, "aa bb cc" gives "aa bb" and "cc".
        if (!line.isEmpty() && ReportTextWidth(font, longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

} // namespace

void PrintReportHeader(ReportScript& script, const TLomiraV& study,
                       const CalibrationReportSettings& settings) {
    const ReportFont font = settings.reportFont(10);
    script.setFont(font);
    script.ReportCentredLine(QStringLiteral("Oznaczana substancja: ") + study.Substancja());
    script.ReportCentredLine(study.metodyka());
    const QString person = study.nazwisko().trimmed();
    // A lone dash counts as no name, like blanks.
    if (!person.isEmpty() && person != QStringLiteral("-"))
        script.ReportCentredLine(QStringLiteral("Wykonawca: ") + person);
    if (!study.param_pracy_przyrz.isEmpty()) {
        const QString text = QStringLiteral("Parametry pracy przyrządu: ") +
                             study.param_pracy_przyrz.left(kMaxParametersLength);
        // Multiplied before dividing, since 95 / 100 is 0 in integers: a printable width of 1000
        // gives 950. The wrapping measures with the font the script was given above.
        const int width = script.PrintableWidth() * 95 / 100;
        for (const QString& line : WrapToWidth(text, font, width))
            script.ReportCentredLine(line);
    }
    if (!study.nr_przyrz.isEmpty())
        script.ReportCentredLine(QStringLiteral(" Numer przyrządu: ") + study.nr_przyrz);
    script.ReportLine(QString());
}

} // namespace lomira
