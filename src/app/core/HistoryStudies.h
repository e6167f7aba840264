#pragma once

#include "base/Result.h"
#include "app/core/StudyHistory.h"

#include <QDate>
#include <QString>
#include <vector>

namespace lomira {

class TDataM;

// One line of the history window: the history entry and what the study list
// shows of its study.
struct HistoryStudy {
    HistoryEntry entry;
    int typ = 0;
    QDate data;
    QString substancja;
    QString symbol;
    QString nazwisko; // first name and last name
};

// The entries whose studies are still stored, in the entries' order, with the
// columns of V_BADANIA; the engine's text when the view cannot be read.
Result<std::vector<HistoryStudy>> ReadHistoryStudies(TDataM& dataModule,
                                                     const std::vector<HistoryEntry>& entries);

} // namespace lomira
