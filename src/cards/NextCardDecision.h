#pragma once

#include "base/Result.h"
#include "cards/CardComparison.h"
#include "cards/CardOptions.h"
#include "model/TLomiraV.h"

#include <optional>
#include <vector>

namespace lomira {

class IniFile;

// "OPCJA USREDNIANIA": 0 takes both values from both cards only when the T and the F test
// pass together, 1 decides the mean by the T test and the spread by the F test.
enum class TOpcjaUsredniania : int { uGdyObaTesty = 0, uKazdyTestOsobno = 1 };

TOpcjaUsredniania ReadOpcjaUsredniania(const IniFile& userSettings);
// False when the file could not be written.
bool WriteOpcjaUsredniania(IniFile& userSettings, TOpcjaUsredniania opcja);

// Where one value of the next card comes from.
enum class TZrodloWartosci { zAktualnej = 0, zPoprzedniej = 1, zObuKart = 2 };

// One value of the next card: on the current card, on the previous one, from both (the
// weighted mean or the pooled SD), the proposal and the user's choice. A locked value keeps
// the current card's.
struct WartoscNowejKarty {
    double aktualna = 0;
    double poprzednia = 0;
    double zObu = 0;
    bool zablokowana = false;
    TZrodloWartosci proponowana = TZrodloWartosci::zAktualnej;
    TZrodloWartosci wybrana = TZrodloWartosci::zAktualnej;
    double wartosc() const;
};

// One compared quantity: the charted values of an ordinary card or of one range of an
// analytical-range card, or the ranges of a repeated-samples card (their mean range and the
// repeatability SD). `testy` is empty when the two cards cannot be tested against each other
// (ranges in different units).
struct BlokPorownania {
    enum Rodzaj { bWartosci, bRozstepy } rodzaj = bWartosci;
    QString zakres; // the range's name on an analytical-range card
    SeriaKarty aktualna;
    SeriaKarty poprzednia;
    std::optional<PorownanieDwochKart> testy;
    WartoscNowejKarty srednia; // the mean, or the mean range
    WartoscNowejKarty odchyl;  // the SD, or the repeatability SD
};

// The comparison of a card with its previous card and the values proposed for the next.
struct PorownanieZPoprzednia {
    Ttyp_danych typ = cShewhart;
    std::vector<BlokPorownania> bloki;
    // Repeated-samples cards: the ranges are compared in per cent when either card charts
    // them so, and the repeatability SDs cannot be pooled when the units differ.
    bool rozstepProcentowy = false;
    bool rozneJednostkiRozstepu = false;
    // The levels the critical values were read at.
    TestProbabilities poziomy;
};

// Shown when the two repeated-samples cards chart their ranges in different units.
QString KomunikatRoznychJednostekRozstepu();

// Computes both cards (each range of an analytical-range card, which is left at its upper
// range) and tests them; the proposal follows the option. Fails with the message of the
// card that cannot be computed or compared.
Result<PorownanieZPoprzednia> PorownajZPoprzednia(TLomiraV& aktualna, TLomiraV& poprzednia,
                                                  const OpcjeKart& opcje,
                                                  const TestProbabilities& poziomy,
                                                  TOpcjaUsredniania opcja);

// Proposes again, as the option says, and makes every choice the proposal.
void ProponujWartosci(PorownanieZPoprzednia& porownanie, TOpcjaUsredniania opcja);

// A chosen value as the next card keeps it: to about four significant digits, a range value
// to about three, as the proposal from one card rounds them.
double WartoscDlaNowejKarty(const BlokPorownania& blok, const WartoscNowejKarty& wartosc);

// The normative values of the next card from the chosen values: mean and SD into the first
// pair (the lower range), the upper range into the second, and for a repeated-samples card
// the mean range and the repeatability SD into the range pair. The accepted flag is set
// (cleared for a repeated-samples card of several levels, whose range flag is set instead).
TWartNormat NormyNowejKarty(const PorownanieZPoprzednia& porownanie, bool jedenPoziomRozstepu);

} // namespace lomira
