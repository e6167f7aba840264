/*
 * Copies the studies of another database into the present one, working on a scratch copy of the
 * other. TransferDatabase backs the source up to an archive, restores that archive under a
 * temporary name, connects to the restored copy and loads its substances, persons and study ids.
 * transferStudies then reads the studies in turn and gives them this database's ids, found by
 * comparing names, because the two databases number their records separately. Failures before that
 * loop return their plain reason, while failures inside it also tell how many studies were already
 * stored.
 */
#include "exchange/DatabaseTransfer.h"

#include "db/DatabaseError.h"
#include "db/DatabaseSettings.h"
#include "db/TDataM.h"
#include "db/persons/PersonsStore.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/TLomira.h"
#include "db/substances/StudyNames.h"
#include "db/substances/SubstancesLoader.h"
#include "db/substances/TListaWskaznikow.h"
#include "exchange/ImportMatching.h"
#include "exchange/StudyExchange.h"

#include <QDir>
#include <QTemporaryDir>

namespace lomira {

namespace {

// The substance of the other database's list by name, letter case aside; -1 when none.
int substanceByName(const TListaWskaznikow& list, const QString& name) {
    // The result is a position in the list, not an id. When two names differ only in letter case,
    // the first one listed wins.
    for (int nr = 0; nr < list.Count(); ++nr) {
        if (list.Nazwa(nr).compare(name, Qt::CaseInsensitive) == 0)
            return nr;
    }
    return -1;
}

// Takes ids of the other database, turns the substance id into a list position and searches that
// substance's methods. An unknown substance or method gives an empty name, which transferStudies
// hands to MatchMethod as it is.
QString methodName(const TListaWskaznikow& list, int substanceId, int methodId) {
    if (const TSubstan* s = list.Substancja(list.Nr_substancji(substanceId))) {
        for (const Tmetoda& method : s->metody) {
            if (method.id == methodId)
                return method.nazwa;
        }
    }
    return QString();
}

// The other database read as this program reads its own.
struct OtherDatabase {
    // Members are built in the order they are declared, so substances and persons must stay above
    // names and studyPersons, which are built from them. Both lists start empty and are filled by
    // TransferDatabase once the connection works.
    explicit OtherDatabase(Prompt& prompt)
        : dataModule(prompt, QString()) {
        // env points at a member of this same object, so a copied OtherDatabase would still point
        // at the names of the first one.
        env.nazwy = &names;
    }
    TDataM dataModule;
    TListaWskaznikow substances;
    TListaOsob persons;
    StudyNames names{substances, persons};
    ListaOsobPersons studyPersons{persons};
    StudyEnvironment env;
    bool absoluteR = false;
};

// The other database's studies stored here one by one; those that cannot be
// matched to this database's names are listed in the report and skipped. A
// study that cannot be stored stops the transfer.
Status transferStudies(OtherDatabase& other, TDataM& target, TLomira& targetStudy,
                       const TListaWskaznikow& targetSubstances, const TListaOsob& targetPersons,
                       const std::vector<int>& ids, TransferReport& report) {
    // One object is reused for the whole run, so whatever is needed from a study must be taken
    // before the next Odczyt_bad.
    TLomira read(other.env, other.dataModule, other.studyPersons, other.absoluteR);
    for (const int id : ids) {
        // A false result skips this study alone. A DatabaseError is not caught here: it leaves the
        // loop and ends the transfer in TransferDatabase.
        if (!read.Odczyt_bad(id)) {
            report.skipped << QStringLiteral("badanie nr %1: nie można go odczytać").arg(id);
            continue;
        }
        const QString substance =
            other.substances.Nazwa(other.substances.Nr_substancji(read.id_substan));
        const int nr = substanceByName(targetSubstances, substance);
        if (nr < 0) {
            report.skipped << QStringLiteral("badanie nr %1: brak wskaźnika „%2” w tej bazie")
                                  .arg(id)
                                  .arg(substance);
            continue;
        }
        // After Assign the ids are still those of the other database, and the next lines replace
        // them. The names are looked up through read, which keeps the original ids.
        targetStudy.Assign(read);
        targetStudy.id_substan = targetSubstances.Substancja(nr)->id;
        targetStudy.id_metody = targetSubstances.Id_metody(
            nr, MatchMethod(methodName(other.substances, read.id_substan, read.id_metody),
                            targetSubstances, nr));
        targetStudy.id_osoby = PersonIdByName(targetPersons, other.persons.fullName(read.id_osoby));
        // PersonIdByName gives 0 for an unknown name. That skips the study when it concerns the
        // study's own person, but a point whose person is unknown is kept with id 0.
        if (targetStudy.id_osoby == 0) {
            report.skipped << QStringLiteral("badanie nr %1: brak osoby „%2” w tej bazie")
                                  .arg(id)
                                  .arg(other.persons.fullName(read.id_osoby));
            continue;
        }
        for (int i = 1; i <= targetStudy.ile(); ++i)
            targetStudy.Punkt(i).id_osoby =
                PersonIdByName(targetPersons, other.persons.fullName(read.Punkt(i).id_osoby));
        // The comparison card belongs to the other database's numbering.
        targetStudy.ile_porown_kart = 0;
        // The new id is fetched after the matching has succeeded, so a skipped study uses up no
        // number.
        const Result<int> newId = target.NextId(QStringLiteral("BADANIA"));
        if (!newId)
            return Status::failure(newId.error());
        if (const Status stored = targetStudy.Zapis_bad(*newId); !stored)
            return Status::failure(stored.error());
        // Counted after the write has succeeded, so the number in a failure message covers stored
        // studies alone.
        ++report.transferred;
    }
    return success();
}

} // namespace

Result<TransferReport> TransferDatabase(const QString& otherDatabase,
                                        const ServiceAccount& account, TDataM& target,
                                        TLomira& targetStudy,
                                        const TListaWskaznikow& targetSubstances,
                                        const TListaOsob& targetPersons, Prompt& prompt) {
    using Outcome = Result<TransferReport>;
    // The folder and both files in it are removed when this object is destroyed. It is declared
    // before other, so it is destroyed after it and the copy stays in place as long as other
    // exists.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return Outcome::failure(QStringLiteral("Nie można utworzyć folderu tymczasowego."));
    const DatabaseLocation source = DatabaseLocation::parse(otherDatabase);
    const QString archive = scratch.filePath(QStringLiteral("dolaczana.fbk"));
    const QString copy = scratch.filePath(QStringLiteral("dolaczana.fdb"));
    if (!source.host.isEmpty())
        return Outcome::failure(
            QStringLiteral("Dołączana baza musi być plikiem na tym komputerze."));
    if (const Status made = FirebirdService(source, account).backup(archive, {}); !made)
        return Outcome::failure(made.error());
    if (const Status restored =
            FirebirdService(DatabaseLocation::parse(copy), account).restore(archive, {});
        !restored)
        return Outcome::failure(restored.error());

    OtherDatabase other(prompt);
    // The settings name the restored copy, not otherDatabase, so the reading below works on the
    // scratch file.
    DatabaseSettings settings;
    settings.path = copy;
    settings.administratorPassword = account.password;
    if (const Status connected = other.dataModule.Testuj_polaczenie(settings); !connected)
        return Outcome::failure(connected.error());
    // Substances and persons must both be loaded before transferStudies runs, since it turns the
    // old ids into names through these lists.
    if (!SubstancesLoader(other.dataModule, prompt).load(other.substances))
        return Outcome::failure(QStringLiteral("Nie można odczytać listy wskaźników dołączanej bazy."));
    try {
        other.persons.setPersons(PersonsStore(other.dataModule).loadPersons());
    } catch (const DatabaseError& error) {
        return Outcome::failure(error.message());
    }
    // With nullopt the query has no condition on the type, so studies of every type are returned,
    // ordered by id.
    const Result<std::vector<int>> ids = StoredStudyIds(other.dataModule, std::nullopt);
    if (!ids)
        return Outcome::failure(ids.error());

    TransferReport report;
    // Each study is stored in a transaction of its own: those stored before a
    // failure stay, so the message says how many they were.
    const auto stopped = [&report](const QString& why) {
        // The report is captured by reference, so the count is the one at the moment of failure.
        // If the first study is stored, the second skipped and the third fails, the message says
        // 1.
        return Outcome::failure(
            why + QStringLiteral("\n\nPrzerwano dołączanie; wcześniej przeniesiono %1 sesji "
                                 "analitycznych.")
                      .arg(report.transferred));
    };
    try {
        if (const Status done = transferStudies(other, target, targetStudy, targetSubstances,
                                                targetPersons, *ids, report);
            !done)
            return stopped(done.error());
    } catch (const DatabaseError& error) {
        return stopped(error.message());
    }
    // Skipped studies do not make the transfer fail, so a report with 0 transferred is still a
    // success and the caller has to look at skipped.
    return report;
}

} // namespace lomira
