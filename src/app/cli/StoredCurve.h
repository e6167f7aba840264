#pragma once

#include "app/cli/CliDatabase.h"
#include "base/Result.h"

#include <memory>

namespace lomira::cli {

// A calibration curve read from a database file, with the substances, methods and persons
// its names and its logarithmic dependence come from. Reading writes nothing but what the
// substances list itself completes.
class StoredCurve {
public:
    // `env` gets the curve's names and must outlive the curve. Fails when the database
    // cannot be read or study `id` is not a calibration curve.
    static Result<std::unique_ptr<StoredCurve>> open(const QString& databasePath, int id,
                                                     StudyEnvironment& env, QTextStream& err);

    TLomira& study() { return m_database->study(); }

private:
    explicit StoredCurve(std::unique_ptr<CliDatabase> database)
        : m_database(std::move(database)) {}

    std::unique_ptr<CliDatabase> m_database;
};

} // namespace lomira::cli
