#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace lomira {

class TDataM;

// A stored calibration curve whose line a blank-sample card may take over.
struct SavedCurve {
    int id = 0;
    QDate data;
    QString symbol;
    QString nazwisko;
    double a = 0;
    double b = 0;
};

// The calibration curves of a substance, oldest first.
std::vector<SavedCurve> ReadSubstanceCurves(TDataM& dataModule, int substanceId);

} // namespace lomira
