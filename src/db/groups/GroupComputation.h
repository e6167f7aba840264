#pragma once

#include "base/Result.h"
#include "cards/CardGroup.h"
#include "cards/CardOptions.h"
#include "db/groups/GroupStore.h"

#include <QDateTime>
#include <vector>

namespace lomira {

class TDataM;
class TLomira;

// A stored group computed: its row, its members with the flags the pass gave them, and
// the pass itself; cards that could not be read or computed are named in `pominiete`.
struct WynikGrupy {
    TGrupaKart grupa;
    std::vector<TSkladnikGrupy> skladniki;
    Toblicz_grupe obliczenie;
    // The same pass over the upper range of analytical-range cards, once the group has
    // start values for it; the members' flags are those of the lower range.
    std::optional<Toblicz_grupe> gorny;
    // Why the upper range could not be computed, empty when it was or has no start values.
    QString odmowaGorna;
    // Members whose F could not be computed (no spread): "Nie można obliczyć F".
    std::vector<int> bezF;
};

// Reads card `id` into `karta` and computes it (an analytical-range card by the range
// given): its date, symbol, number of results, mean and SD. Fails for a study that is not a
// card with normative values, or one that cannot be read or computed.
Result<TLomiraP> CzytajKarteGrupy(TLomira& karta, const OpcjeKart& opcje, int id,
                                  TZakresy zakres = zDolny);
// The same for a member, which must be a card of the group's type and substance.
Result<TLomiraP> CzytajCzlonkaGrupy(TLomira& karta, const OpcjeKart& opcje, Ttyp_danych typ,
                                    int idWsk, int id, TZakresy zakres = zDolny);

// Reads group idGrupy and its members, reads and computes every member card in `karta`
// and runs the pass with the group's start values and level (99 for P = 99, else 95); a
// group of analytical-range cards passes over the lower range, and over the upper range
// too once it has start values for it (a refusal there leaves only the upper values out). A refusal
// of the pass (no members, start n not above 1, start SD 0) or a member that cannot be read or
// computed fails with the reason and stores nothing; on success, with `zapisz`, the computed mean
// (4 significant digits) and SD (3) and each member's flags are stored in one transaction.
Result<WynikGrupy> ObliczGrupe(TDataM& dataModule, TLomira& karta, const OpcjeKart& opcje,
                               int idGrupy, bool zapisz);

// Brings the stored mean and SD of the cards of the group's kind up to date where a card
// was saved after they were computed, or they never were: each such card is read into
// `karta`, computed as a save computes it and its columns stored with DT_OBLICZ at `teraz`
// (or at its DT_ZAPISU when that is later). DT_ZAPISU stays as it is: it is the version a
// workstation holding the card open writes against. A card that cannot be computed is left
// for the next time. The number of cards brought up to date.
Result<int> OdswiezStatystykiKart(TDataM& dataModule, TLomira& karta, const OpcjeKart& opcje,
                                  const TGrupaKart& grupa, const QDateTime& teraz);

} // namespace lomira
