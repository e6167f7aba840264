/*
 * Stores a study and tells the user through the context's prompt when that fails: a refused save
 * gives a warning, a thrown DatabaseError an error. Both end as false, so callers need no handler
 * for DatabaseError.
 */
#include "app/core/StudySave.h"

#include "app/core/AppContext.h"
#include "app/core/StudyHistory.h"
#include "base/Prompt.h"
#include "db/DatabaseError.h"
#include "db/study/TLomira.h"

namespace lomira {

namespace {

const QString kCaption = QStringLiteral("Nie można zapisać badań");

} // namespace

bool SaveStudy(AppContext& context, TLomira& study, int id) {
    try {
        const Status saved = study.Zapis_bad(id);
        if (!saved)
            context.prompt().warning(kCaption, saved.error());
        return saved.ok();
    } catch (const DatabaseError& error) {
        context.prompt().error(kCaption, error.message());
        return false;
    }
}

bool SaveEnteredStudy(AppContext& context, TLomira& study) {
    if (!SaveStudy(context, study, study.id))
        return false;
    // Reached only after a successful save, so a refused study does not enter the history.
    RememberStudy(context, study.id, HistoryMode::Zatwierdzenie);
    return true;
}

} // namespace lomira
