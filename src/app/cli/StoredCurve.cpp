/*
 * Opens a database, loads the substances list and reads one study into an object that owns
 * everything the study refers to. The steps run in that order, and the first to fail ends open()
 * with a message.
 */
#include "app/cli/StoredCurve.h"

#include "db/DatabaseError.h"
#include "db/DatabaseSettings.h"
#include "db/substances/SubstancesLoader.h"

namespace lomira::cli {

StoredCurve::StoredCurve(StudyEnvironment& env, QTextStream& err)
    : m_prompt(err)
    , m_dataModule(m_prompt, QString())
    , m_names(m_substances, m_persons)
    , m_studyPersons(m_persons)
    , m_study(env, m_dataModule, m_studyPersons, m_repeatedCardAbsoluteR) {
    // The environment now points into this object, so `nazwy` is valid only while the curve lives.
    // Holding the curve by unique_ptr keeps the address fixed when open() hands it over.
    env.nazwy = &m_names;
}

Result<std::unique_ptr<StoredCurve>> StoredCurve::open(const QString& databasePath, int id,
                                                       StudyEnvironment& env, QTextStream& err) {
    using Opened = Result<std::unique_ptr<StoredCurve>>;
    std::unique_ptr<StoredCurve> curve(new StoredCurve(env, err));
    DatabaseSettings settings;
    settings.path = databasePath;
    settings.administratorPassword = kDefaultAdministratorPassword;
    if (const Status connected = curve->m_dataModule.connectTo(settings); !connected) {
        return Opened::failure(connected.error());
    }
    if (!SubstancesLoader(curve->m_dataModule, curve->m_prompt).load(curve->m_substances)) {
        return Opened::failure(QStringLiteral("Nie można odczytać listy wskaźników z bazy."));
    }
    // Reading fails in two ways: false for a study number not found, an exception for a database
    // error.
    try {
        if (!curve->m_study.Odczyt_bad(id)) {
            return Opened::failure(QStringLiteral("W bazie nie ma badania o numerze %1.").arg(id));
        }
    } catch (const DatabaseError& error) {
        return Opened::failure(
            QStringLiteral("Błąd odczytu badania %1:\n%2").arg(id).arg(error.message()));
    }
    // The type is known only once the study has been read.
    if (curve->m_study.typ_danych != cLomira) {
        return Opened::failure(
            QStringLiteral("Badanie numer %1 nie jest krzywą kalibracji.").arg(id));
    }
    return curve;
}

} // namespace lomira::cli
