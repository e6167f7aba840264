#pragma once

#include "base/Result.h"
#include "db/study/BadaniaRow.h"
#include "model/StudyEnums.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace lomira {

class TDataM;

// A row of GRUPY: a group of cards of one type, substance and method, its start values
// (from a reference material, OPC_ZEROWA 0, or from another card, 1) and its computed
// normative values.
struct TGrupaKart {
    int id = 0;
    Ttyp_danych typ = cShewhart;
    int idWsk = 0;
    int idMetody = 0;
    int opcZerowa = 0;
    int idWzorca = 0;
    QString symbolWz;
    int idKartyZ = 0;
    QString daneKarty;
    std::optional<double> srednia;
    std::optional<double> sd;
    int nPocz = 0;
    QString opis;
    QDate data;
    int P = 95;
    std::optional<double> wyliczSr;
    std::optional<double> wyliczSd;
    // The upper range of a group of analytical-range cards (SREDNIA_G, SD_G; its start n is
    // the lower range's) and its computed normative values (WYLICZ_SRG, WYLICZ_SDG).
    std::optional<double> sredniaG;
    std::optional<double> sdG;
    std::optional<double> wyliczSrG;
    std::optional<double> wyliczSdG;
};

// A row of SKLADN_GRUP: a member card and whether its mean / SD was left out.
struct TSkladnikGrupy {
    int idKarty = 0;
    QDate data;
    QString symbol;
    int idOsoby = 0;
    bool odrzucSre = false;
    bool odrzucOdc = false;
    QString nazwisko; // the card's person, as the list of cards shows it
};

// A card whose stored mean and SD are older than its last save, or were never computed.
struct NieaktualnaKarta {
    int id = 0;
    int dtZapisu = 0; // DT_ZAPISU, 0 when the row carries none
};

// Reading and writing groups and their members; every write is one transaction, and a
// database failure comes back as the engine's text.
class GroupStore {
public:
    explicit GroupStore(TDataM& dataModule)
        : m_dataModule(dataModule) {}

    // Draws the group's id from the generator and stores the new row.
    Result<int> Create(TGrupaKart& grupa);
    // Stores the row of grupa.id with everything but its members.
    Status Save(const TGrupaKart& grupa);
    Result<std::optional<TGrupaKart>> Read(int id);
    // The groups of a type and/or substance, by date.
    Result<std::vector<TGrupaKart>> List(std::optional<Ttyp_danych> typ, std::optional<int> idWsk);
    // The group with its members.
    Status Delete(int id);

    // The cards a group can take: those of its type, substance and method, by date.
    Result<std::vector<TSkladnikGrupy>> Candidates(const TGrupaKart& grupa);
    // The members in the order they were chosen.
    Result<std::vector<TSkladnikGrupy>> Members(int idGrupy);
    // Replaces the members: the list as it stands, in its order.
    Status SaveMembers(const TGrupaKart& grupa, const std::vector<TSkladnikGrupy>& members);
    // The cards of the group's kind whose DT_OBLICZ is missing, 0 or older than DT_ZAPISU.
    Result<std::vector<NieaktualnaKarta>> StaleCards(const TGrupaKart& grupa);
    // Stores the card's mean and SD (and those of the upper range of an analytical-range
    // card, NULL for the other kinds) computed at `dtObliczenia`.
    Status SaveCardStatistics(int idKarty, const CardSummary& summary, bool gornyZakres,
                              int dtObliczenia);
    // The computed normative values (both ranges') of the group row and each member's
    // flags, in one transaction.
    Status SaveResults(const TGrupaKart& grupa, const std::vector<TSkladnikGrupy>& members);

private:
    TDataM& m_dataModule;
};

} // namespace lomira
