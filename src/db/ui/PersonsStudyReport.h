#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <utility>

namespace lomira {

class Prompt;
class ReportScript;
class TDataM;
struct ProgramFonts;

// The period of the persons' study report; nullopt asks for all studies.
using StudyPeriod = std::optional<std::pair<QDate, QDate>>;

// "Lista badań wykonanych przez ...": fills the script with the studies of
// one person. When there are none the user is told (the message begins with
// `periodLabel`, "okres: " or "Okres: ") and false comes back. A database
// failure comes out as DatabaseError.
bool BuildPersonsStudyReport(TDataM& db, ReportScript& script, Prompt& prompt,
                             const ProgramFonts& fonts, int personId, const QString& personName,
                             const StudyPeriod& period, const QString& periodLabel);

// Blanks in front, (n div 2) - (length div 2) of them, then the text padded or cut to n.
QString CentredIn(const QString& text, int n);

} // namespace lomira
