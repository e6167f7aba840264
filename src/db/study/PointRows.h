#pragma once

#include "db/SqlStatement.h"

namespace lomira {

class ColumnsByName;
class TLomiraV;
struct TSkalaWykresu;

// The rows below a study: its points (OZNACZENIA), their readings (POWTORZENIA)
// and its chart scales (SKALA).

// The types whose points carry their readings in POWTORZENIA: curves with more
// than one reading and the range, repeated-samples and recovery cards.
bool HasReadingRows(const TLomiraV& study);

QString PointUpsertText();
SqlStatement PointRow(const TLomiraV& study, int id, int k);
// Reads the current row of "SELECT * FROM OZNACZENIA" into its point; rows
// outside the study's points are ignored.
void ReadPointRow(const ColumnsByName& col, TLomiraV& study);

QString ReadingUpsertText();
SqlStatement ReadingRow(const TLomiraV& study, int id, int k, int r);
void ReadReadingRow(const ColumnsByName& col, TLomiraV& study);

QString ScaleUpsertText();
SqlStatement ScaleRow(int id, int zakres, const TSkalaWykresu& scale);
void ReadScaleRow(const ColumnsByName& col, TSkalaWykresu& scale);

} // namespace lomira
