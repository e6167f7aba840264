/*
 * Prepares the title lines, the vertical axis title and the table cells of a study chart, with
 * tokens resolved by the study.
 */
#include "charts/study/StudyChartTexts.h"

#include "base/NumberFormat.h"
#include "charts/ChartMarkup.h"
#include "model/TLomiraV.h"

namespace lomira {

namespace {

constexpr int kSzerokoscKomorki = 8;

} // namespace

QStringList LinieTytulu(const TLomiraV& badanie, const QStringList& linie) {
    QStringList wynik;
    for (const QString& linia : linie) {
        const QString tekst = badanie.ParseToken(linia);
        if (!tekst.isEmpty())
            wynik << tekst;
    }
    return wynik;
}

QString TytulOsiPionowej(const TLomiraV& badanie, const QString& tytul) {
    return ChartMarkupPlainText(badanie.ParseToken(tytul));
}

QString KomorkaTabeli(double wartosc, QChar separator) {
    const QString zwykla = FormatSignificant(3, 1e10, wartosc, separator);
    if (zwykla.size() <= kSzerokoscKomorki)
        return zwykla;
    // Gives up one digit at a time and keeps the first text that fits. If even one digit is too
    // long, the longer text is returned rather than a cut number.
    for (int cyfry = 3; cyfry >= 1; --cyfry) {
        const QString wykladnicza = FormatExponent(cyfry, false, wartosc, separator);
        if (wykladnicza.size() <= kSzerokoscKomorki)
            return wykladnicza;
    }
    return FormatExponent(1, false, wartosc, separator);
}

} // namespace lomira
