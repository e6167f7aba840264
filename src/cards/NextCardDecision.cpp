/*
 * Compares the current card with the previous one and derives the normative values of the next
 * card. PorownajZPoprzednia builds a block for each series of values, and one more for the ranges
 * of repeated samples; each block holds the current, previous and combined mean and SD with their
 * tests. ProponujWartosci then marks a source for every value, and NormyNowejKarty reads the
 * chosen sources, rounded, into a TWartNormat. The choice may change between those two steps,
 * since wartosc() looks it up when called.
 */
#include "cards/NextCardDecision.h"

#include "base/IniFile.h"
#include "base/NumberFormat.h"
#include "cards/CardComputation.h"

namespace lomira {

namespace {

const QString kSekcja = QStringLiteral("TWORZENIE NOWEJ KARTY Z DWOCH POPRZEDNICH");
const QString kKlucz = QStringLiteral("OPCJA USREDNIANIA");

SeriaKarty serieRozstepow(const TLomiraV& karta, bool procentowy) {
    SeriaKarty s;
    s.n = karta.ile();
    // Only the mean follows the unit asked for. The variance comes from odchyl_powtarz in either
    // case, so cards in different units have variances that cannot be pooled.
    s.srednia = procentowy ? karta.Rproc : karta.Rbezwzgl;
    s.wariancja = karta.odchyl_powtarz * karta.odchyl_powtarz;
    return s;
}

WartoscNowejKarty wartosc(double aktualna, double poprzednia, double zObu) {
    WartoscNowejKarty w;
    w.aktualna = aktualna;
    w.poprzednia = poprzednia;
    w.zObu = zObu;
    return w;
}

// The block's values from both cards; the weighted mean of a locked pair is still shown.
Result<BlokPorownania> blok(BlokPorownania::Rodzaj rodzaj, const SeriaKarty& aktualna,
                            const SeriaKarty& poprzednia, const TestProbabilities& poziomy,
                            bool testowac) {
    BlokPorownania b;
    b.rodzaj = rodzaj;
    b.aktualna = aktualna;
    b.poprzednia = poprzednia;
    const int n = aktualna.n + poprzednia.n;
    // Each mean counts by its n: 20 results at 5.0 and 10 at 5.6 give 5.2. Two empty series give 0
    // instead of a division by zero.
    const double wazona =
        n > 0 ? (aktualna.n * aktualna.srednia + poprzednia.n * poprzednia.srednia) / n : 0.0;
    b.srednia = wartosc(aktualna.srednia, poprzednia.srednia, wazona);
    // Until a test supplies a pooled SD, the current card's SD fills the combined value.
    b.odchyl = wartosc(aktualna.odchyl(), poprzednia.odchyl(), aktualna.odchyl());
    if (testowac) {
        Result<PorownanieDwochKart> testy = PorownajDwieKarty(aktualna, poprzednia, poziomy);
        if (!testy)
            return Result<BlokPorownania>::failure(testy.error());
        b.testy = std::move(testy).value();
        // A tested pair takes both combined values from the tests, replacing those set above.
        b.srednia.zObu = b.testy->t.sredniaWspolna;
        b.odchyl.zObu = b.testy->odchylWspolne;
    }
    return b;
}

void propose(BlokPorownania& b, TOpcjaUsredniania opcja) {
    // A block without tests counts as having passed neither, so the current card's values are
    // proposed.
    const bool t = b.testy && b.testy->t.zdany;
    const bool f = b.testy && b.testy->f.zdany;
    const bool razem = t && f;
    // If t passes and F does not, uGdyObaTesty keeps both values of the current card, while the
    // other option takes the mean from both cards and only the SD from the current one.
    const bool zObuSrednia = opcja == TOpcjaUsredniania::uGdyObaTesty ? razem : t;
    const bool zObuOdchyl = opcja == TOpcjaUsredniania::uGdyObaTesty ? razem : f;
    const auto zrodlo = [](bool zObu, const WartoscNowejKarty& w) {
        return zObu && !w.zablokowana ? TZrodloWartosci::zObuKart : TZrodloWartosci::zAktualnej;
    };
    b.srednia.proponowana = zrodlo(zObuSrednia, b.srednia);
    b.odchyl.proponowana = zrodlo(zObuOdchyl, b.odchyl);
    // The proposal also becomes the choice, so proposing again discards a choice made earlier.
    b.srednia.wybrana = b.srednia.proponowana;
    b.odchyl.wybrana = b.odchyl.proponowana;
}

} // namespace

TOpcjaUsredniania ReadOpcjaUsredniania(const IniFile& userSettings) {
    // Only a stored 1 selects separate tests; a missing key or another number means that both must
    // pass. WriteOpcjaUsredniania stores the enum's number, so uKazdyTestOsobno has to be 1 for a
    // saved choice to be read back.
    return userSettings.readInteger(kSekcja, kKlucz, 0) == 1 ? TOpcjaUsredniania::uKazdyTestOsobno
                                                             : TOpcjaUsredniania::uGdyObaTesty;
}

bool WriteOpcjaUsredniania(IniFile& userSettings, TOpcjaUsredniania opcja) {
    return userSettings.writeInteger(kSekcja, kKlucz, static_cast<int>(opcja));
}

double WartoscNowejKarty::wartosc() const {
    // The lock wins over wybrana, so a locked value stays with the current card even if another
    // source was chosen.
    switch (zablokowana ? TZrodloWartosci::zAktualnej : wybrana) {
    case TZrodloWartosci::zPoprzedniej:
        return poprzednia;
    case TZrodloWartosci::zObuKart:
        return zObu;
    case TZrodloWartosci::zAktualnej:
        break;
    }
    return aktualna;
}

QString KomunikatRoznychJednostekRozstepu() {
    return QStringLiteral("Karty różnią się jednostką rozstępu (procentowy lub rzeczywisty)\r"
                          "nie można obliczyć średniej z wariancji , rozstęp średni  zostanie "
                          "przyjęty w procentach");
}

Result<PorownanieZPoprzednia> PorownajZPoprzednia(TLomiraV& aktualna, TLomiraV& poprzednia,
                                                  const OpcjeKart& opcje,
                                                  const TestProbabilities& poziomy,
                                                  TOpcjaUsredniania opcja) {
    using Wynik = Result<PorownanieZPoprzednia>;
    PorownanieZPoprzednia p;
    p.typ = aktualna.typ_danych;
    p.poziomy = poziomy;
    // Two recovery studies are refused here as well, because MaGraniceKarty does not include their
    // type.
    if (!MaGraniceKarty(p.typ) || poprzednia.typ_danych != p.typ)
        return Wynik::failure(
            QStringLiteral("Porównać można tylko dwie karty kontrolne tego samego typu"));
    const bool zakresy = p.typ == cKartaZakresu;
    // The lower range has to come first, since NormyNowejKarty takes the front block for the first
    // pair of normative values.
    for (const TZakresy zakres : zakresy ? std::vector{zDolny, zGorny} : std::vector{zDolny}) {
        const Result<SeriaKarty> a = ObliczSerieKarty(aktualna, zakres, opcje);
        if (!a)
            return Wynik::failure(a.error());
        const Result<SeriaKarty> b = ObliczSerieKarty(poprzednia, zakres, opcje);
        if (!b)
            return Wynik::failure(b.error());
        Result<BlokPorownania> wartosci = blok(BlokPorownania::bWartosci, *a, *b, poziomy, true);
        if (!wartosci)
            return Wynik::failure(wartosci.error());
        BlokPorownania bl = std::move(wartosci).value();
        if (zakresy)
            bl.zakres = aktualna.nazwy_zakr.at(static_cast<std::size_t>(zakres));
        p.bloki.push_back(std::move(bl));
    }
    if (p.typ == cKartaProbPowtorz) {
        // Both cards were computed above; their ranges are compared in one unit.
        p.rozstepProcentowy = aktualna.RozstepProcnaWykr || poprzednia.RozstepProcnaWykr;
        // Cards in different units still get a block, with both means in per cent, but no tests
        // are run on it.
        p.rozneJednostkiRozstepu = aktualna.RozstepProcnaWykr != poprzednia.RozstepProcnaWykr;
        Result<BlokPorownania> rozstepy = blok(
            BlokPorownania::bRozstepy, serieRozstepow(aktualna, p.rozstepProcentowy),
            serieRozstepow(poprzednia, p.rozstepProcentowy), poziomy, !p.rozneJednostkiRozstepu);
        if (!rozstepy)
            return Wynik::failure(rozstepy.error());
        BlokPorownania bl = std::move(rozstepy).value();
        // The lock must be set before ProponujWartosci runs, because propose reads it when it
        // picks a source.
        bl.odchyl.zablokowana = p.rozneJednostkiRozstepu;
        p.bloki.push_back(std::move(bl));
    }
    ProponujWartosci(p, opcja);
    return p;
}

void ProponujWartosci(PorownanieZPoprzednia& porownanie, TOpcjaUsredniania opcja) {
    for (BlokPorownania& b : porownanie.bloki)
        propose(b, opcja);
}

double WartoscDlaNowejKarty(const BlokPorownania& blok, const WartoscNowejKarty& wartosc) {
    // A value of 12.3456 becomes 12.3 in a block of ranges and 12.35 in a block of values.
    return blok.rodzaj == BlokPorownania::bRozstepy ? RoundSignificant(3, wartosc.wartosc())
                                                    : RoundSignificant(4, wartosc.wartosc());
}

TWartNormat NormyNowejKarty(const PorownanieZPoprzednia& porownanie, bool jedenPoziomRozstepu) {
    TWartNormat norm;
    norm.przyjete = true;
    for (const BlokPorownania& b : porownanie.bloki) {
        if (b.rodzaj == BlokPorownania::bRozstepy) {
            // Replaces the true set before the loop: for repeated samples the caller's flag
            // decides przyjete, while przyjete_r is set in either case.
            norm.przyjete = jedenPoziomRozstepu;
            norm.przyjete_r = true;
            norm.odchyl2 = WartoscDlaNowejKarty(b, b.srednia);
            norm.srednia2 = WartoscDlaNowejKarty(b, b.odchyl);
        } else if (&b != &porownanie.bloki.front()) {
            // A second block of values exists only for an analytical-range card and is its upper
            // range. The front block is recognised by address, so b must stay a reference; a copy
            // would never match it.
            norm.srednia2 = WartoscDlaNowejKarty(b, b.srednia);
            norm.odchyl2 = WartoscDlaNowejKarty(b, b.odchyl);
        } else {
            norm.srednia1 = WartoscDlaNowejKarty(b, b.srednia);
            norm.odchyl1 = WartoscDlaNowejKarty(b, b.odchyl);
        }
    }
    return norm;
}

} // namespace lomira
