#pragma once

#include "cards/CardOptions.h"
#include "reports/outliers/OutlierSets.h"
#include "reports/script/ProgramFonts.h"

#include <QStringList>
#include <vector>

namespace lomira {

class Prompt;
class ReportScript;
class ReportViewer;
class TLomiraV;

// What the outlier reports work with besides the study.
struct OutlierReportContext {
    ReportScript& script;
    ReportViewer* viewer; // where a report that is shown goes; none when it only appends
    Prompt& prompt;
    ProgramFonts fonts;
    Tprawd_testu grubbsLevel = Tprawd_testu::p95; // "PRAWD_GRUBBSA"
    OpcjeKart opcje;                              // the ranges of a repeated-samples card
    QStringList* dixonLines = nullptr; // receives the Dixon steps when given; the caller clears
};

// The values one tested set lost.
struct SetRejections {
    int punkt = 0;
    int zakres = 0;
    TTablicaDG odrzucone;
};

// The screening of the study as the report made it.
struct OutlierScreening {
    int odrzucone = 0; // the total of rejected values
    std::vector<SetRejections> zbiory;
};

// The report of the Dixon or Grubbs screening of every set the study's kind tests, appended
// to the script (cleared first and shown in the context's viewer at the end when `pokaz`). A set whose test fails is
// told and the others are still tested.
OutlierScreening RaportOdrzutow(OutlierTest test, const TLomiraV& study, bool pokaz,
                                OutlierReportContext& context);

// The number of rejected values of each.
int RaportDixona(const TLomiraV& study, bool pokaz, OutlierReportContext& context);
int RaportGrubbsa(const TLomiraV& study, bool pokaz, OutlierReportContext& context);

} // namespace lomira
