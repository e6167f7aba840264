/*
 * Supplies the default chart texts: the built-in set, and the user's version of it read from and
 * written to the settings file. Reading starts from the built-in set and replaces texts with
 * stored ones, so a missing section or key leaves the built-in text standing. Reading and writing
 * share one loop bound, one section mapping and one set of keys, and neither touches the residuals
 * record.
 */
#include "model/DomyslneNapisy.h"

#include "base/IniFile.h"

namespace lomira {

namespace {

// Sections of the user settings file for the editable records, in record order.
QString Sekcja(int rekord) {
    // Section numbers start at 1, so record 0 is NAPISY1 and record 6 is NAPISY7. Callers stop
    // before kResztowy, because a higher record would also land in NAPISY_KO.
    if (rekord < DomyslneNapisy::kRozstep) {
        return QStringLiteral("NAPISY%1").arg(rekord + 1);
    }
    return rekord == DomyslneNapisy::kRozstep ? QStringLiteral("NAPISY_WYK")
                                              : QStringLiteral("NAPISY_KO");
}

// Texts already saved are found by these keys; after a rename they would be ignored in favour of
// the built-in ones.
const QString kLinia1 = QStringLiteral("TYTUL_WYKRESU");
const QString kLinia2 = QStringLiteral("TYTUL_WYKRESU2");
const QString kOsX = QStringLiteral("NAZWA_X");
const QString kOsY = QStringLiteral("NAZWA_Y");

} // namespace

DomyslneNapisy WbudowaneNapisy() {
    const QString nrProbki = QStringLiteral("Nr próbki");
    const QString data = QStringLiteral("<data>");
    DomyslneNapisy n;
    // Row order is the record numbering of Rekord, and each row holds linia1, linia2, osX and osY
    // in that order.
    n.rekordy = {{
        {QStringLiteral("Lomira kalibracji"), QString(), QStringLiteral("<nazwaX> <jmX>"),
         QStringLiteral("<nazwaY> <jmY>")},
        {QStringLiteral("Wykres Shewharta dla <substancjad> "), data, nrProbki, QString()},
        {QStringLiteral("Wykres CUSUM  dla <substancjad>"), data, nrProbki, QString()},
        {QStringLiteral("Wykres Shewarta dla <substancjad>"), data, nrProbki, QString()},
        {QStringLiteral("Wykres Shewarta dla <zakres> % zakresu analitycznego <substancjad>"), data,
         nrProbki, QString()},
        {QStringLiteral("Wykres Shewarta dla <substancjad>"), data, nrProbki, QString()},
        {QStringLiteral("Linia kalibracyjna dla odzysku"), QString(), nrProbki,
         QStringLiteral("absorbancja")},
        {QStringLiteral("Wykres powtarzalności oznaczeń wielokrotnych"), data, QStringLiteral("Lp"),
         QStringLiteral("Rozstępy, Rx <jm>")},
        {QStringLiteral("Lomira kalibracji"), QStringLiteral("<wzór> <korel>"),
         QStringLiteral("Zmierzone stężenie wzorca <jmX>"),
         QStringLiteral("oczekiwane stężenie wzorca <jmX> ")},
        {QStringLiteral("Odchylenie wartości rzeczywistej o krzywej regresji"),
         QStringLiteral(" <wzór> <korel>  <substan> <data>"), QStringLiteral(" <nazwaX> <jmX>"),
         QStringLiteral("Odchylenie (Y-Yt)/Yt*100%")},
    }};
    return n;
}

DomyslneNapisy CzytajNapisy(const IniFile& settings) {
    DomyslneNapisy n = WbudowaneNapisy();
    for (int r = 0; r < DomyslneNapisy::kResztowy; ++r) {
        TNapisyWykresu& t = n.rekordy[static_cast<std::size_t>(r)];
        const QString s = Sekcja(r);
        t.linia1 = settings.readString(s, kLinia1, t.linia1);
        t.linia2 = settings.readString(s, kLinia2, t.linia2);
        t.osX = settings.readString(s, kOsX, t.osX);
        t.osY = settings.readString(s, kOsY, t.osY);
    }
    return n;
}

bool ZapiszNapisy(IniFile& settings, const DomyslneNapisy& napisy) {
    for (int r = 0; r < DomyslneNapisy::kResztowy; ++r) {
        const TNapisyWykresu& t = napisy[r];
        const QString s = Sekcja(r);
        // The first failed write ends the whole save; records written before it are not rolled
        // back here.
        if (!(settings.writeString(s, kLinia1, t.linia1) &&
              settings.writeString(s, kLinia2, t.linia2) && settings.writeString(s, kOsX, t.osX) &&
              settings.writeString(s, kOsY, t.osY)))
            return false;
    }
    return true;
}

} // namespace lomira
