#pragma once

#include "cards/CardsStatistics.h"

#include <QStringList>

namespace lomira {

class ReportScript;
struct CardReportSettings;

// "Porównanie matematyczno-statystyczne" of a card (the first column) and its compared
// cards: the numbered card descriptions and the table of each card's statistics and of its
// F and T tests against the first card. Clears the script first.
void PrintPorownanieKart(ReportScript& script, const QString& substancja, const QStringList& opisy,
                         const std::vector<StatystykaKarty>& kolumny,
                         const CardReportSettings& settings, const TestProbabilities& poziomy,
                         QChar separator);

} // namespace lomira
