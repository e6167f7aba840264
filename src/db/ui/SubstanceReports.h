#pragma once

#include "db/substances/SubstanceRecords.h"

#include <vector>

class QTextDocument;

namespace lomira {

class ReportScript;
class TListaWskaznikow;
struct ProgramFonts;

// The studies of one substance as a text report: date and kind of card, one a line.
void FillStudiesReport(ReportScript& script, const QString& nazwaDop,
                       const std::vector<StudyEntry>& studies, const ProgramFonts& fonts);

// "Zestawienie wskaźników": every substance with the names of its methods
// other than the default one, numbered in list order.
void BuildZestawienie(const TListaWskaznikow& list, QTextDocument& document,
                      const ProgramFonts& fonts);

} // namespace lomira
