#pragma once

#include "model/TLomiraV.h"

#include <QString>
#include <vector>

namespace lomira {

// What a column of the data entry grid holds.
enum class EntryField {
    RowNumber, // "Lp."
    Date,
    X,
    Y,
    Reading, // repeat `repeat` of the point
    Value,   // repeat `repeat` of a repeated-samples card: X, Y, then readings
    V1,
    V2,
    V3,
    SampleNumber,
    Analyst, // the person who measured the point
};

struct EntryColumn {
    EntryField field = EntryField::X;
    int repeat = 0;
    // A line break separates the name from the unit (and the repeat number).
    QString header;
    bool numeric = true;
    int width = 100;
};

// The columns of the grid for the study's type and input way, with `repeats`
// readings a point; then "Nr próby" when sample numbers are entered and
// "Analityk" when a card records an analyst per measurement.
std::vector<EntryColumn> EntryColumns(const TLomiraV& study, int repeats, bool sampleNumbers);

// Whether "Liczba powtórzeń analiz" applies to the study type, and its least value.
bool HasRepeats(Ttyp_danych typ);
// Control cards, as against calibration curves and recovery studies.
bool IsControlCard(Ttyp_danych typ);
int MinRepeats(Ttyp_danych typ);

// The columns a spreadsheet export writes as numbers.
bool IsNumericExportColumn(Ttyp_danych typ, int col);

// The caption of the window for the study type.
QString EntryCaption(Ttyp_danych typ);

} // namespace lomira
