#pragma once

#include "base/Result.h"
#include "db/study/Obliczenia.h"
#include "model/WynikProbki.h"

#include <QStringList>
#include <vector>

namespace lomira {

class TDataM;
class TLomiraV;

// The calculation sets of one curve as the calculation window works with them: the list,
// the set being shown or edited with its typed readings, its computation, storing,
// cancelling and deletion. Nothing here asks or tells the user anything.
class ObliczeniaXSesja {
public:
    // `krzywa` is the open curve (its id is the sets' ID_BAD); it is fitted anew with the
    // formula of each computed or loaded set.
    ObliczeniaXSesja(TLomiraV& krzywa, TDataM& dataModule);

    Status wczytajListe();
    const std::vector<TObliczenia>& lista() const { return m_lista; }

    bool edycja() const { return m_edycja; }
    const TObliczenia& zestaw() const { return m_zestaw; }
    // The typed text of every reading cell, a row for each sample.
    const std::vector<QStringList>& komorki() const { return m_komorki; }

    // A new set of one sample and one reading, dated `dzien`, in edit mode.
    void nowy(const QDate& dzien, int idOsoby, const QString& osoba);
    // Shows stored set `id` (edit mode ends).
    Status wczytaj(int id);
    // Stored set `id` in edit mode.
    Status edytuj(int id);
    // Edit mode ends and the stored set comes back (a new one is dropped).
    Status anuluj();

    // While editing: the header of the set; the cells follow the numbers of samples and
    // readings, typed texts kept where they still fit.
    void ustawNaglowek(const TObliczenia& naglowek);
    void ustawKomorke(int probka, int odczyt, const QString& tekst);

    // Fits the set's formula and computes every sample; the failure is the fit's or names
    // a cell that is not a number.
    Status oblicz();
    // Stores the set with the typed readings and the results computed from them; edit mode
    // ends only when it is stored.
    Status zapisz();
    // Removes the shown set; nothing is shown afterwards.
    Status usun();

    // The texts of the result cells of sample n (from 0): X or "błąd: ...", and the standard
    // and the expanded uncertainty, in the forms of the window's grid.
    QString tekstX(int n, QChar separator) const;
    QString tekstUstd(int n, QChar separator) const;
    QString tekstUext(int n, QChar separator) const;

private:
    void dopasujKomorki();
    void wyczysc();
    Result<std::vector<OdczytyProbki>> odczytyKomorek() const;
    Status pokaz(int id, bool edycja);
    int cyfry() const;

    TLomiraV& m_krzywa;
    TDataM& m_dataModule;
    std::vector<TObliczenia> m_lista;
    TObliczenia m_zestaw;
    std::vector<QStringList> m_komorki;
    std::vector<QString> m_bledy; // the inverse's error of each sample, empty when none
    bool m_edycja = false;
};

} // namespace lomira
