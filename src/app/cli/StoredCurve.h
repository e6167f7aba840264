#pragma once

#include "base/ConsolePrompt.h"
#include "base/Result.h"
#include "db/TDataM.h"
#include "db/persons/TListaOsob.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/TLomira.h"
#include "db/substances/StudyNames.h"
#include "db/substances/TListaWskaznikow.h"

#include <memory>

namespace lomira::cli {

// A calibration curve read from a database file, with the substances and methods its
// names and its logarithmic dependence come from. Reading writes nothing but what the
// substances list itself completes.
class StoredCurve {
public:
    // `env` gets the curve's names and must outlive the curve. Fails when the database
    // cannot be read or study `id` is not a calibration curve.
    static Result<std::unique_ptr<StoredCurve>> open(const QString& databasePath, int id,
                                                     StudyEnvironment& env, QTextStream& err);

    TLomira& study() { return m_study; }

private:
    StoredCurve(StudyEnvironment& env, QTextStream& err);

    ConsolePrompt m_prompt;
    TDataM m_dataModule;
    TListaWskaznikow m_substances;
    TListaOsob m_persons;
    StudyNames m_names;
    ListaOsobPersons m_studyPersons;
    bool m_repeatedCardAbsoluteR = false;
    TLomira m_study;
};

} // namespace lomira::cli
