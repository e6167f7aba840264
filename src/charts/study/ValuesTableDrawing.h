#pragma once

#include "charts/study/StudyChartContent.h"

namespace lomira {

class TRGraph;

// The values table under the panel, in blocks of points: the first column holds the row
// headers, rules separate rows and columns.
void RysujTabeleWartosci(TRGraph& rd, const TabelaWartosci& tabela, bool regresja);

} // namespace lomira
