#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace lomira {

class Prompt;
class TDataM;
class TLomira;
class TLomiraV;
class TLomiraVD;

// A stored study that may be compared with the open one: a row of either list of the chooser.
struct PorownWiersz {
    int id = 0;
    QDate data;
    QString symbol;
    QString metoda;   // the name of the study's method
    QString nazwisko; // the person
    int ileSerii = 0; // its number of points
};

// The stored studies of the open study's type and substance other than the open study
// itself, in the order the database returns them.
std::vector<PorownWiersz> ReadComparisonCandidates(TDataM& dataModule, const TLomiraV& open);

// How many comparison studies the chooser takes: 7 for a card or a choice made from the data
// entry window ("large"), 1 for a curve chosen from the main window.
int MoznaWybrac(bool large);

// The choice of comparison studies as the chooser window shows it: the studies found on the
// left, the ones chosen on the right. Refusals are told through the prompt.
class ComparisonChoice {
public:
    // The right list starts with the open study's comparison studies that are still found;
    // one deleted or changed elsewhere meanwhile is left out.
    ComparisonChoice(std::vector<PorownWiersz> znalezione, const TLomiraVD& open, int mozna_wybrac);

    const std::vector<PorownWiersz>& znalezione() const { return m_znalezione; }
    const std::vector<PorownWiersz>& wybrane() const { return m_wybrane; }
    int mozna_wybrac() const { return m_moznaWybrac; }

    // ">": adds the found row `index` (-1 when none is selected); false after telling the
    // user why not.
    bool Dodaj(int index, Prompt& prompt);
    // "<": removes the chosen row `index`; nothing when it is not a row.
    void Usun(int index);
    // "<<".
    void UsunWszystko();
    // ">>": the first seven found rows in place of the chosen ones, as many as the limit takes.
    void DodajPierwsze(Prompt& prompt);

    // "&OK": the chosen rows become the open study's comparison studies, the others are
    // cleared, and the identifying fields of the chosen ones are read.
    void Zatwierdz(TLomira& open) const;

private:
    bool wybrany(int id) const;

    std::vector<PorownWiersz> m_znalezione;
    std::vector<PorownWiersz> m_wybrane;
    int m_moznaWybrac;
};

// The short description of comparison study k of the open study: its date "YYYY-MM-DD", its
// symbol and method, with " ID = " and its id when asked; k = 0 describes the open study
// itself with the locale's short date. "?" when there is no study k.
QString OpisPorown(const TLomiraVD& open, int k, bool zId);

// Readies a comparison for a test of two studies: the comparison studies that no longer exist
// are dropped, the chooser is shown (`wybierzDanePorown`, with `large`) when none is left, and
// with several and not `large` the user picks one; the choice is stored with the open study
// (id `openId`) and the comparison studies are read whole. The chosen study's number, or
// nullopt when the user cancelled, chose nothing or the chosen study cannot be read.
// A database failure comes out as DatabaseError.
std::optional<int> PrzygotujPorown(TDataM& dataModule, TLomira& open, int openId, bool large,
                                   Prompt& prompt,
                                   const std::function<bool(bool large)>& wybierzDanePorown);

} // namespace lomira
