#pragma once

#include "cards/CardOptions.h"
#include "stats/TOutLiersTest.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lomira {

class TLomiraV;

enum class OutlierTest { Dixon, Grubbs };

constexpr int kMaxCzlonkowGrupy = 20;

// The points of a curve of single readings that share one X: each member's value is the Y,
// its number the point's position in the order sorted by X.
struct T1powt {
    double stezenie = 0;
    TTablicaDG czlonkowie; // at most kMaxCzlonkowGrupy
};

// The groups of equal X of the study's points; empty when the study has no points.
std::vector<T1powt> GrupujPowtorzenia(const TLomiraV& study);

// "odczyt" as the count takes it: "odczyt", "odczyty" or "odczytów".
QString SlowoOdczyt(int count);

// One set of numbers the screening tests.
struct TestedSet {
    QStringList heading;  // lines before the values; the last one starts the line of values
    TTablicaDG values;    // with their numbers: a point, a reading, or a reading of the card
    bool ranges = false;  // printed with 3 significant digits instead of in full
    bool emptyLineBefore = false;
    bool emptyLineAfter = false;
    int punkt = 0;  // the point whose readings these are, 0 when the set spans points
    int zakres = 0; // 1 the lower, 2 the upper range of an analytical-range card, else 0
};

// What the screening of the study tests: the sets by its kind, or the line that says why
// there is nothing to test in a curve of single readings.
struct OutlierSets {
    std::vector<TestedSet> sets;
    QString nothingToTest;
};
OutlierSets SetsToTest(const TLomiraV& study, OutlierTest test, const OpcjeKart& opcje);

// Why the test cannot be run on the study, as a caption and a text (shown with the warning
// icon; the grouping refusal with the information icon); nullopt when it can.
// `fromDataEntry`: the data entry window refuses Grubbs below 3 readings a point of a curve
// or a recovery study.
struct OutlierRefusal {
    QString caption;
    QString text;
    bool information = false;
};
std::optional<OutlierRefusal> RefuseOutlierTest(const TLomiraV& study, OutlierTest test,
                                                bool fromDataEntry);

// Fills the test with the set and runs it: Dixon writes its steps to dixonLines, Grubbs at
// the level given fails on values that are not numbers.
Status ScreenSet(TOutLiersTest& test, const TestedSet& set, OutlierTest kind, Tprawd_testu level,
                 QStringList& dixonLines, QChar decimalSeparator);

} // namespace lomira
