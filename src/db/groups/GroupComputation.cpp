/*
 * Computes a stored group of control cards from its member cards and refreshes outdated card
 * statistics. For a group, the row and members come from GroupStore, each member is loaded into
 * the caller's TLomira and reduced to a TLomiraP, and a Toblicz_grupe works on the collected
 * cards; the outcome is copied back to the row and members and saved on request. The one TLomira
 * is overwritten by each card read, so whatever is needed from it must be taken before the next
 * read.
 */
#include "db/groups/GroupComputation.h"

#include "base/NumberFormat.h"
#include "cards/CardComparison.h"
#include "cards/CardComputation.h"
#include "db/DatabaseError.h"
#include "db/study/StudyValues.h"
#include "db/study/TLomira.h"

#include <algorithm>

namespace lomira {

// On success `karta` still holds the card; the callers read its type, substance and method from
// there, as TLomiraP is not given them here.
Result<TLomiraP> CzytajKarteGrupy(TLomira& karta, const OpcjeKart& opcje, int id, TZakresy zakres) {
    using Loaded = Result<TLomiraP>;
    try {
        if (!karta.Odczyt_bad(id))
            return Loaded::failure(QStringLiteral("W bazie nie ma karty o numerze %1.").arg(id));
    } catch (const DatabaseError& error) {
        // The engine's text is inserted last, so a percent sign in it is not mistaken for a
        // placeholder.
        return Loaded::failure(
            QStringLiteral("Błąd odczytu karty %1:\n%2").arg(id).arg(error.message()));
    }
    // Relies on the order of the enumerators: a type added between these two bounds is accepted
    // unless it is excluded by name, as cCusum is.
    if (karta.typ_danych < cShewhart || karta.typ_danych > cKartaProbPowtorz ||
        karta.typ_danych == cCusum)
        return Loaded::failure(
            QStringLiteral("Badanie %1 nie jest kartą kontrolną z wartościami normatywnymi.")
                .arg(id));
    const Result<SeriaKarty> seria = ObliczSerieKarty(karta, zakres, opcje);
    if (!seria)
        return Loaded::failure(QStringLiteral("Karta %1: ").arg(id) + seria.error());
    TLomiraP k;
    k.id = id;
    k.data = karta.data_pocz.date();
    k.symbol = karta.symbol;
    k.n = seria->n;
    k.srednia = seria->srednia;
    k.odchyl = seria->odchyl();
    return k;
}

Result<TLomiraP> CzytajCzlonkaGrupy(TLomira& karta, const OpcjeKart& opcje, Ttyp_danych typ,
                                    int idWsk, int id, TZakresy zakres) {
    Result<TLomiraP> k = CzytajKarteGrupy(karta, opcje, id, zakres);
    // Can be checked only after the read, which fills in the type and substance. Testing `k` first
    // keeps the original reason when the read itself failed.
    if (k && (karta.typ_danych != typ || karta.id_substan != idWsk))
        return Result<TLomiraP>::failure(
            QStringLiteral("Karta %1 nie jest kartą tego rodzaju i tej substancji co grupa.")
                .arg(id));
    return k;
}

namespace {

// One pass of the group over a range of its members, from the start values given.
Result<Toblicz_grupe> przebieg(TLomira& karta, const OpcjeKart& opcje, const TGrupaKart& grupa,
                               const std::vector<TSkladnikGrupy>& skladniki, TZakresy zakres,
                               double srednia, double odchyl) {
    Toblicz_grupe g;
    // The start values go in first, then the cards, then Oblicz; the caller chooses the range and
    // the start mean and SD that belong to it.
    g.Dodaj_pocz(grupa.typ, srednia, odchyl, grupa.nPocz);
    g.P = grupa.P == 99 ? Tprawd_testu::p99 : Tprawd_testu::p95;
    g.opis = grupa.opis;
    g.data_proj = grupa.data;
    for (const TSkladnikGrupy& m : skladniki) {
        // One member that cannot be used fails the whole pass, so a result is not computed from
        // part of the group.
        const Result<TLomiraP> k =
            CzytajCzlonkaGrupy(karta, opcje, grupa.typ, grupa.idWsk, m.idKarty, zakres);
        if (!k)
            return Result<Toblicz_grupe>::failure(k.error());
        // Overwritten with each member, so the last one decides. The substance is the same for
        // all, as CzytajCzlonkaGrupy checks it; the method is not compared there.
        g.wskaznik = karta.Substancja();
        g.metoda = karta.metodyka();
        g.Dodaj_karte(*k);
    }
    if (const Status pass = g.Oblicz(); !pass)
        return Result<Toblicz_grupe>::failure(pass.error());
    return g;
}

} // namespace

Result<WynikGrupy> ObliczGrupe(TDataM& dataModule, TLomira& karta, const OpcjeKart& opcje,
                               int idGrupy, bool zapisz) {
    using Wynik = Result<WynikGrupy>;
    GroupStore store(dataModule);
    const Result<std::optional<TGrupaKart>> row = store.Read(idGrupy);
    if (!row)
        return Wynik::failure(row.error());
    // Two levels of answer: the Result says whether the read worked, the optional inside it
    // whether the group exists.
    if (!row->has_value())
        return Wynik::failure(QStringLiteral("W bazie nie ma grupy o numerze %1.").arg(idGrupy));
    WynikGrupy w;
    w.grupa = **row;
    const Result<std::vector<TSkladnikGrupy>> members = store.Members(idGrupy);
    if (!members)
        return Wynik::failure(members.error());
    w.skladniki = *members;

    // Missing start values become 0, and a start SD of 0 is refused by the pass, so an unset group
    // fails with a reason.
    Result<Toblicz_grupe> dolny = przebieg(karta, opcje, w.grupa, w.skladniki, zDolny,
                                           w.grupa.srednia.value_or(0), w.grupa.sd.value_or(0));
    if (!dolny)
        return Wynik::failure(dolny.error());
    w.obliczenie = std::move(dolny).value();
    const Toblicz_grupe& g = w.obliczenie;
    for (std::size_t i = 0; i < w.skladniki.size(); ++i) {
        // Cards in the pass are numbered from 1 in the order przebieg added them, so member 0
        // matches karta(1). The flags are inverted: the pass marks what it accepted, the member
        // row what was rejected.
        const TLomiraP& k = g.karta(static_cast<int>(i) + 1);
        w.skladniki[i].odrzucSre = !k.przyjeta_sr;
        w.skladniki[i].odrzucOdc = !k.przyjete_odchyl;
        if (k.fNieobliczalne)
            w.bezF.push_back(k.id);
    }
    // A mean of 12.3456 is kept as 12.35 and an SD of 0.98765 as 0.988; the unrounded values
    // remain in w.obliczenie.
    w.grupa.wyliczSr = RoundSignificant(4, g.wspolna_srednia);
    w.grupa.wyliczSd = RoundSignificant(3, g.wspolne_odchyl);
    // Cleared first, so upper values from an earlier computation do not survive when the upper
    // pass is skipped or refused.
    w.grupa.wyliczSrG.reset();
    w.grupa.wyliczSdG.reset();
    if (w.grupa.typ == cKartaZakresu && w.grupa.sredniaG && w.grupa.sdG) {
        // Reads all the members a second time, because their mean and SD depend on the range.
        Result<Toblicz_grupe> gorny =
            przebieg(karta, opcje, w.grupa, w.skladniki, zGorny, *w.grupa.sredniaG, *w.grupa.sdG);
        if (gorny) {
            w.gorny = std::move(gorny).value();
            w.grupa.wyliczSrG = RoundSignificant(4, w.gorny->wspolna_srednia);
            w.grupa.wyliczSdG = RoundSignificant(3, w.gorny->wspolne_odchyl);
        } else {
            // Kept as text instead of failing, so the lower results are still returned and saved.
            w.odmowaGorna = gorny.error();
        }
    }
    if (zapisz)
        if (const Status saved = store.SaveResults(w.grupa, w.skladniki); !saved)
            return Wynik::failure(saved.error());
    return w;
}

Result<int> OdswiezStatystykiKart(TDataM& dataModule, TLomira& karta, const OpcjeKart& opcje,
                                  const TGrupaKart& grupa, const QDateTime& teraz) {
    GroupStore store(dataModule);
    const Result<std::vector<NieaktualnaKarta>> stale = store.StaleCards(grupa);
    if (!stale)
        return Result<int>::failure(stale.error());
    karta.setObliczenieKarty([&opcje](TLomiraV& k) { return Obliczenie_karty(k, opcje).ok(); });
    // One stamp taken before the loop serves the whole run.
    const int stempel = writeStamp(teraz);
    int odswiezone = 0;
    for (const NieaktualnaKarta& c : *stale) {
        try {
            // A card that is gone or cannot be read or computed is passed over and not counted, so
            // it does not hold up the rest.
            if (!karta.Odczyt_bad(c.id))
                continue;
        } catch (const DatabaseError&) {
            continue;
        }
        const std::optional<CardSummary> summary = karta.ObliczPodsumowanieKarty();
        if (!summary)
            continue;
        // With a stamp of 100 and a card saved at 120, 120 is stored; 100 would leave the
        // computation older than the save and the card outdated again.
        const Status saved = store.SaveCardStatistics(
            c.id, *summary, karta.typ_danych == cKartaZakresu, std::max(stempel, c.dtZapisu));
        // Unlike an unreadable card, a failed save ends the run, and the caller gets the reason
        // instead of the count so far.
        if (!saved)
            return Result<int>::failure(saved.error());
        ++odswiezone;
    }
    return odswiezone;
}

} // namespace lomira
