/*
 * Loads and saves the options of the mean charts in one INI section, starting from built-in
 * defaults. Reading and writing must use identical key texts, including Polish letters and spaces,
 * or a saved option would return as its default. Levels run from 1 to 3 in the keys and from 0 to
 * 2 in the arrays.
 */
#include "charts/study/MeanChartOptions.h"

#include "base/IniFile.h"

namespace lomira {

namespace {

const QString kSekcjaShewhart = QStringLiteral("Shewhart");

// The pattern must contain %1: "rysuj%1odchyl" with level 2 gives "rysuj2odchyl".
QString kluczPoziomu(const char* wzor, int poziom) {
    return QString::fromLatin1(wzor).arg(poziom);
}

} // namespace

TopcjeWykrShew DomyslneOpcjeWykrShew() {
    // Entries 1 and 2 are levels 2 and 3. Level 1 gets no name here, and for an empty name
    // linieGraniczne makes a hidden title.
    TopcjeWykrShew o;
    o.opis_dolny[1] = QStringLiteral("dolna granica ostrzegawcza");
    o.opis_gorny[1] = QStringLiteral("górna granica ostrzegawcza");
    o.opis_dolny[2] = QStringLiteral("dolna granica dopuszczalna");
    o.opis_gorny[2] = QStringLiteral("górna granica dopuszczalna");
    return o;
}

TopcjeWykrShew CzytajOpcjeWykrShew(const IniFile& ini) {
    // The defaults are loaded first because each read below passes the current field as its
    // fallback.
    TopcjeWykrShew o = DomyslneOpcjeWykrShew();
    o.rysuj_srednia =
        ini.readBool(kSekcjaShewhart, QStringLiteral("rysuj_srednia"), o.rysuj_srednia);
    for (int l = 1; l <= 3; ++l) {
        const auto i = static_cast<std::size_t>(l - 1);
        o.rysuj_odchyl[i] =
            ini.readBool(kSekcjaShewhart, kluczPoziomu("rysuj%1odchyl", l), o.rysuj_odchyl[i]);
        // Names are cut to the limit here as well as on saving, so a longer text typed into the
        // file is shortened too.
        o.opis_gorny[i] =
            ini.readString(kSekcjaShewhart, kluczPoziomu("opis%1g", l), o.opis_gorny[i])
                .left(kDlugoscOpisuLinii);
        o.opis_dolny[i] =
            ini.readString(kSekcjaShewhart, kluczPoziomu("opis%1d", l), o.opis_dolny[i])
                .left(kDlugoscOpisuLinii);
    }
    const int polozenie =
        ini.readInteger(kSekcjaShewhart, QStringLiteral("Położenie"), o.polozenie);
    // A position outside 0 to 2 is ignored rather than clamped: 3 leaves the default in place
    // instead of becoming 2.
    if (polozenie >= 0 && polozenie <= 2)
        o.polozenie = polozenie;
    o.rysuj_wartosc_sredniej = ini.readBool(
        kSekcjaShewhart, QStringLiteral("RYSUJ WARTOŚĆ ŚREDNIEJ"), o.rysuj_wartosc_sredniej);
    o.rysuj_wartosci_granic = ini.readBool(kSekcjaShewhart, QStringLiteral("RYSUJ WARTOŚCI GRANIC"),
                                           o.rysuj_wartosci_granic);
    o.daty_na_osi_x =
        ini.readBool(kSekcjaShewhart, QStringLiteral("DATY NA OSI X"), o.daty_na_osi_x);
    o.data_w_naglowku =
        ini.readBool(kSekcjaShewhart, QStringLiteral("DATA W NAGŁÓWKU"), o.data_w_naglowku);
    return o;
}

bool ZapiszOpcjeWykrShew(IniFile& ini, const TopcjeWykrShew& o) {
    // Later results are combined with the write on the left of `&& ok`, so every key is attempted
    // and a single failure still makes the result false.
    bool ok = ini.writeBool(kSekcjaShewhart, QStringLiteral("rysuj_srednia"), o.rysuj_srednia);
    for (int l = 1; l <= 3; ++l) {
        const auto i = static_cast<std::size_t>(l - 1);
        ok = ini.writeBool(kSekcjaShewhart, kluczPoziomu("rysuj%1odchyl", l), o.rysuj_odchyl[i]) &&
             ok;
        ok = ini.writeString(kSekcjaShewhart, kluczPoziomu("opis%1g", l),
                             o.opis_gorny[i].left(kDlugoscOpisuLinii)) &&
             ok;
        ok = ini.writeString(kSekcjaShewhart, kluczPoziomu("opis%1d", l),
                             o.opis_dolny[i].left(kDlugoscOpisuLinii)) &&
             ok;
    }
    // The position is written as it stands; its range is checked on reading.
    ok = ini.writeInteger(kSekcjaShewhart, QStringLiteral("Położenie"), o.polozenie) && ok;
    ok = ini.writeBool(kSekcjaShewhart, QStringLiteral("RYSUJ WARTOŚĆ ŚREDNIEJ"),
                       o.rysuj_wartosc_sredniej) &&
         ok;
    ok = ini.writeBool(kSekcjaShewhart, QStringLiteral("RYSUJ WARTOŚCI GRANIC"),
                       o.rysuj_wartosci_granic) &&
         ok;
    ok = ini.writeBool(kSekcjaShewhart, QStringLiteral("DATY NA OSI X"), o.daty_na_osi_x) && ok;
    ok = ini.writeBool(kSekcjaShewhart, QStringLiteral("DATA W NAGŁÓWKU"), o.data_w_naglowku) && ok;
    return ok;
}

} // namespace lomira
