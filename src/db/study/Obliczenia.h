#pragma once

#include "base/Result.h"
#include "calc/TWariantWzoru.h"
#include "model/WynikProbki.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace lomira {

class TDataM;

// What a calculation set keeps of one sample's result: X, and for the straight lines the
// expanded and the standard uncertainty. Nothing is kept where the inverse failed, and a
// set stored by an older edition may lack the standard uncertainty.
struct TZapisanyWynik {
    std::optional<double> x;
    std::optional<double> U;
    std::optional<double> u;
};

// One calculation set of a curve (a row of OBLICZX with its values in OBLICZ1).
struct TObliczenia {
    int id = 0; // 0 until the set is first stored
    int idBad = 0;
    QDate data;
    int idOsoby = 0;
    QString osoba;
    QString napis;
    TWariantWzoru wzor = kLiniowa;
    int ileProb = 1;
    int ilePowt = 1;
    std::vector<OdczytyProbki> odczyty; // a list of readings for each sample
    std::vector<TZapisanyWynik> wyniki; // one for each sample, or none before a computation
};

// The calculation sets of curve `idBad`, newest first, without their values.
Result<std::vector<TObliczenia>> ListaObliczen(TDataM& dataModule, int idBad);
// Calculation set `id` with its readings and results, ileProb × ilePowt of them.
Result<TObliczenia> OdczytajObliczenia(TDataM& dataModule, int id);
// Stores the set in one transaction under its id, or under a new one when it has none, and
// gives that id. Values of samples, readings and results the set no longer has are removed.
// A value too large for the table is refused before anything is written, with a text naming
// it; any other failure text is the engine's.
Result<int> ZapiszObliczenia(TDataM& dataModule, const TObliczenia& obliczenia);
// Removes calculation set `id` with all its values in one transaction.
Status UsunObliczenia(TDataM& dataModule, int id);

} // namespace lomira
