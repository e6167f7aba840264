#pragma once

#include "base/Result.h"
#include "cards/NextCardDecision.h"

#include <QDate>

namespace lomira {

class ReportScript;
class TLomiraV;
class TLomiraVD;
struct CardReportSettings;

// A summary needs at least `minimum` measurements on the current card (two for the two-card
// reports); the refusal to show under "Informacja" otherwise, nothing when there are enough.
QString ZaMaloOdczytowDoZestawienia(const TLomiraV& karta, int minimum = 2);

// "Porównanie z poprzednią kartą": the date of issue, the T and F tests of the card against
// its previous card, the conclusions and the values carried to the next card with their
// warning and control limits, one block per range of an analytical-range card. Clears the
// script first.
void PrintPorownanieZPoprzednia(ReportScript& script, const TLomiraV& karta,
                                const TLomiraV& poprzednia, const PorownanieZPoprzednia& wynik,
                                const CardReportSettings& settings, QDate dzis);

// "Test F" and "Test T" of the card and its compared card k, appended to the script (the
// current range of an analytical-range card). Fail with the reason, to be shown under
// TytulBleduPorownania, when the cards cannot be computed or compared.
Status PrintTestFKart(ReportScript& script, TLomiraVD& karta, int k,
                      const CardReportSettings& settings, const TestProbabilities& poziomy);
Status PrintTestTKart(ReportScript& script, TLomiraVD& karta, int k,
                      const CardReportSettings& settings, const TestProbabilities& poziomy);

} // namespace lomira
