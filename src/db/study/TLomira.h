#pragma once

#include "base/Result.h"
#include "db/study/BadaniaRow.h"
#include "model/TLomiraVD.h"

#include <functional>
#include <optional>

namespace lomira {

class TDataM;
class StudyPersons;

// Which chart's scales Zapis_skali writes: the main chart or the CUSUM chart of a card.
enum TJakaSkala : std::uint8_t { sPodstawowa = 0, sCusumKart = 1 };

// The study record that is read from and written to the database: one row of
// BADANIA with its points (OZNACZENIA), readings (POWTORZENIA) and chart scales
// (SKALA). Writes are one transaction each: a study lands whole or not at all.
// A database error rolls back and comes out as DatabaseError (reading too); Zapis_bad
// then also leaves the failed statement in "blad_zapisu.sql" of the dump folder.
// Nothing here asks or tells the user anything: the command that started the
// action shows a refusal or an error.
class TLomira : public TLomiraVD {
public:
    // Computes a card for the summary columns of the study row; false when it
    // cannot (a computation reports its own faults this way and does not throw).
    // Until one is given the summary columns are written as 0.
    using ObliczenieKarty = std::function<bool(TLomiraV&)>;

    // `repeatedCardAbsoluteR` is the program-wide "ABS(R%)" option of
    // repeated-samples cards, which a study row stores and reading restores.
    TLomira(StudyEnvironment& environment, TDataM& dataModule, const StudyPersons& persons,
            bool& repeatedCardAbsoluteR);

    void setObliczenieKarty(ObliczenieKarty obliczenie) {
        m_obliczenieKarty = std::move(obliczenie);
    }

    // Writes the whole study under id aid; `id` becomes aid once the write has
    // committed. The row this record last read or wrote is written only while it
    // still holds that version (its DT_ZAPISU), so a change or a deletion made
    // meanwhile on another workstation is never overwritten or recreated; any
    // other id must be free. A refusal says why nothing was written.
    Status Zapis_bad(int aid);
    // Clears the record and reads study aid; true when its row exists.
    bool Odczyt_bad(int aid);
    // Reads only the date, symbol, substance, method and person of study aid.
    bool Odczyt_info(int aid);
    bool Odczyt_info_porown_kart();
    bool Odczyt_dodatk_kart();

    // The small writes, one transaction each; a failure is a DatabaseError.
    void Zapisz_wzor(int aid);
    void Zapis_skali(TJakaSkala jaka);
    void Zapis_id_porown_kart(int aid);
    void Zapis_tytulow_wykresu(int aid);
    // The card's own mean-chart options flag and options, as a chart leaves them.
    void Zapis_opcji_wykresu(int aid);

    // The card summary columns of this study as a write stores them.
    CardSummary PodsumowanieKarty();
    // The same, none for a study that is no card or whose card cannot be computed: the mean
    // and SD of the lower range of an analytical-range card, those of the upper in _g.
    std::optional<CardSummary> ObliczPodsumowanieKarty();

private:
    // The row of BADANIA as this record last read or wrote it.
    struct StoredVersion {
        int id = 0;
        std::optional<int> zapis; // its DT_ZAPISU
    };

    Status refusal(int aid) const;
    // Run inside the write's transaction; `current` receives the query for a dump.
    Status storedVersionRefusal(int aid, SqlStatement& current);
    // What the row takes from outside the record; adjusts the record as a write does.
    BadaniaWrite nextWrite(int aid);
    void writeStudy(const BadaniaWrite& write, SqlStatement& current);

    TDataM& m_dataModule;
    const StudyPersons& m_persons;
    bool& m_repeatedCardAbsoluteR;
    ObliczenieKarty m_obliczenieKarty;
    std::optional<StoredVersion> m_stored;
};

} // namespace lomira
