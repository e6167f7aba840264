#pragma once

#include "base/Result.h"
#include "model/StudyEnums.h"
#include "stats/TestProbabilities.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace lomira {

// One card of a group: its statistics and what the group pass decided about it. Element 0
// of a group holds the start values and takes part in no test.
struct TLomiraP {
    int id = 0;
    QDate data;
    QString symbol;
    int n = 0;
    double srednia = 0;
    double odchyl = 0;
    bool przyjete_odchyl = false;
    bool przyjeta_sr = false;
    // F and its critical value for (nu1, nu2) in numerator order; without a spread on either
    // side F cannot be computed and the card is not admitted to the SD.
    double FNarast = 0;
    double Fkryt = 0;
    int nu1 = 0;
    int nu2 = 0;
    bool fNieobliczalne = false;
    double TNarast = 0;
    double TKryt = 0;
    int fsum = 0; // degrees of freedom pooled before this card
    int tsum = 0; // degrees of freedom of its t test
    // The group as this card met it: pooled count, common mean and pooled SD.
    int n_przed = 0;
    double srednia_przed = 0;
    double odchyl_przed = 0;
    int f() const { return n - 1; }
};

// The normative values of a group of cards: each card in turn joins the pooled SD when F of
// its variance against the pooled one is below the critical value, and the common mean when
// t of its mean against the common one is. The order of the cards matters.
class Toblicz_grupe {
public:
    double wspolne_odchyl = 0;
    double wspolna_srednia = 0;
    int n_odchyl = 1;
    int n_srednia = 1;
    QDate data_proj;
    Ttyp_danych typ = cShewhart;
    QString opis;
    QString wskaznik;
    QString metoda;
    Tprawd_testu P = Tprawd_testu::p95;

    int Count() const { return static_cast<int>(m_karty.size()); }
    const TLomiraP& karta(int nr) const { return m_karty.at(static_cast<std::size_t>(nr)); }
    bool jest_wspolne_odchyl() const { return n_odchyl > 1; }
    bool jest_wspolna_srednia() const { return n_srednia > 1; }
    // The number of the card with the id among the members (from 1), or 0.
    int Znajdz_karte(int id) const;

    // Starts the group anew with the start values.
    void Dodaj_pocz(Ttyp_danych atyp, double asrednia, double aodchyl, int n);
    void Dodaj_karte(const TLomiraP& akarta);
    void Clear();

    // Why the group cannot be computed: no members, start values of n not above 1, or of SD
    // not above 0 (a start without spread would admit no card and divide by it). The caption
    // is the message box's; without members the text is the caller's own.
    struct Odmowa {
        QString tytul;
        QString tekst;
    };
    std::optional<Odmowa> Sprawdz() const;
    // The pass over the members; refused as Sprawdz says, with the caption as the text.
    Status Oblicz();
    // The pass's intermediate table, as saved in a text file.
    QString TabelaPosrednia() const;
    // Writes the table to the file (UTF-8); fails with the file's name and the reason.
    Status ZapiszTabelePosrednia(const QString& sciezka) const;

    // Whether every member was admitted to the SD, and to the mean.
    bool wszystkie_odchyl() const;
    bool wszystkie_srednie() const;

private:
    std::vector<TLomiraP> m_karty;
};

} // namespace lomira
