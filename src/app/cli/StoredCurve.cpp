/*
 * Opens the database, loads one study into it and hands back the curve only when the study is of
 * the calibration type, turning each failure into a message.
 */
#include "app/cli/StoredCurve.h"

#include "db/DatabaseError.h"

namespace lomira::cli {

Result<std::unique_ptr<StoredCurve>> StoredCurve::open(const QString& databasePath, int id,
                                                       StudyEnvironment& env, QTextStream& err) {
    using Opened = Result<std::unique_ptr<StoredCurve>>;
    auto database = CliDatabase::open(databasePath, err, &env);
    if (!database)
        return Opened::failure(database.error());
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<StoredCurve> curve(new StoredCurve(std::move(database).value()));
    try {
        // A false return means there is no such study; a failed read arrives as an exception.
        if (!curve->study().Odczyt_bad(id)) {
            return Opened::failure(QStringLiteral("W bazie nie ma badania o numerze %1.").arg(id));
        }
    } catch (const DatabaseError& error) {
        return Opened::failure(
            QStringLiteral("Błąd odczytu badania %1:\n%2").arg(id).arg(error.message()));
    }
    if (curve->study().typ_danych != cLomira) {
        return Opened::failure(
            QStringLiteral("Badanie numer %1 nie jest krzywą kalibracji.").arg(id));
    }
    return curve;
}

} // namespace lomira::cli
