/*
 * Reads persons and security options from the tables OSOBY and TA and writes them back, with a
 * person's login name, rights level and password hash packed together into the column DANE.
 * Updating, deleting and changing a password open a WriteTransaction before their reads and
 * checks, so these run in the same transaction as the write, and a return or throw before commit()
 * leaves nothing written. Refusals the user can act on come back as a Status or Result; a missing
 * row or a failed statement is thrown as DatabaseError. Since DANE is rewritten whole, each write
 * that changes one part of it must carry the other parts over.
 */
#include "db/persons/PersonsStore.h"

#include "db/DatabaseError.h"
#include "db/ReadRows.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/persons/PasswordHash.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace lomira {

namespace {

// Applied on reading only: longer names are cut in the loaded record, while personStatement binds
// the edited text as it is.
constexpr int kNameLength = 60;
const QString kMaskedSecret = QStringLiteral("********");

// When DANE cannot be read, the record keeps its defaults: viewing rights, no hash and
// hasLoginData false, so the row is still listed but gives no way to log in.
TDaneOsoby personFromRow(const QSqlQuery& row) {
    TDaneOsoby person;
    person.id = row.value(QStringLiteral("ID")).toInt();
    person.imie = row.value(QStringLiteral("IMIE")).toString().left(kNameLength);
    person.nazwisko = row.value(QStringLiteral("NAZWISKO")).toString().left(kNameLength);
    person.stanowisko = row.value(QStringLiteral("STANOWISKO")).toString().left(kNameLength);
    if (const auto login = readLoginData(row.value(QStringLiteral("DANE")).toString())) {
        person.login = login->login;
        person.uprawnienia = login->level;
        person.passwordHash = login->passwordHash;
        person.hasLoginData = true;
    } else {
        // The first name stands in for the login, so "Anna" is shown as "ANNA"; hasLoginData stays
        // false to tell it from a stored login.
        person.login = normalisedLogin(person.imie);
    }
    return person;
}

// The text must hold the placeholders bound here. :ID is left unbound for the callers, because
// addPerson learns the id only later. The one failure is a login name that storeLoginData refuses,
// found before any SQL runs.
Result<SqlStatement> personStatement(const QString& text, const PersonEdit& person,
                                     const QString& hash) {
    const Result<QString> dane = storeLoginData(person.login, person.uprawnienia, hash);
    if (!dane)
        return Result<SqlStatement>::failure(dane.error());
    return SqlStatement(text)
        .bind(QStringLiteral("IMIE"), person.imie)
        .bind(QStringLiteral("NAZWISKO"), person.nazwisko)
        .bind(QStringLiteral("STANOWISKO"), person.stanowisko)
        .bind(QStringLiteral("DANE"), *dane);
}

} // namespace

std::vector<TDaneOsoby> PersonsStore::loadPersons() {
    QSqlQuery rows = m_dataModule.select(SqlStatement(QStringLiteral("SELECT * FROM OSOBY")));
    std::vector<TDaneOsoby> persons;
    ReadRows(rows, [&persons](const QSqlQuery& row) { persons.push_back(personFromRow(row)); });
    return persons;
}

SecurityOptions PersonsStore::readSecurityOptions() {
    QSqlQuery rows = m_dataModule.select(SqlStatement(QStringLiteral("SELECT KOD FROM TA")));
    if (!rows.next())
        return SecurityOptions{};
    return decodeSecurityOptions(rows.value(0).toByteArray());
}

void PersonsStore::saveSecurityOptions(const SecurityOptions& options) {
    QSqlQuery existing =
        m_dataModule.select(SqlStatement(QStringLiteral("SELECT COUNT(*) FROM TA")));
    // TA is treated as a table of one row: the UPDATE has no WHERE clause, and the INSERT is used
    // only while the table is empty.
    const bool exists = existing.next() && existing.value(0).toInt() > 0;
    const QString text = exists ? QStringLiteral("UPDATE TA SET KOD = :KOD, DATA= :DATA")
                                : QStringLiteral("INSERT INTO TA (KOD,DATA) VALUES (:KOD,:DATA)");
    WriteTransaction write(m_dataModule);
    m_dataModule.execute(SqlStatement(text)
                             .bind(QStringLiteral("KOD"),
                                   encodeSecurityOptions(options, *QRandomGenerator::global()))
                             .bind(QStringLiteral("DATA"), QDateTime::currentDateTime()));
    write.commit();
}

Result<int> PersonsStore::addPerson(const PersonEdit& person) {
    // Without a new password the hash is empty: the person is stored with a login name but cannot
    // log in yet.
    const QString hash = person.newPassword ? hashPassword(*person.newPassword) : QString();
    // Built before the transaction, so a refused login name ends the call before an id is taken.
    Result<SqlStatement> insert =
        personStatement(QStringLiteral("INSERT INTO OSOBY\n (ID, IMIE,NAZWISKO,STANOWISKO,DANE)\n"
                                       "VALUES (:ID, :IMIE, :NAZWISKO, :STANOWISKO, :DANE) "),
                        person, hash);
    if (!insert)
        return Result<int>::failure(insert.error());
    WriteTransaction write(m_dataModule);
    const Result<int> id = m_dataModule.NextId(QStringLiteral("OSOBY"));
    // Thrown, not returned: a returned failure means that the login name was refused.
    if (!id)
        throw DatabaseError(id.error());
    m_dataModule.execute(SqlStatement(*insert).bind(QStringLiteral("ID"), *id));
    write.commit();
    return *id;
}

QString PersonsStore::storedLoginData(int id) {
    QSqlQuery row =
        m_dataModule.select(SqlStatement(QStringLiteral("SELECT ID,DANE FROM OSOBY WHERE ID = :I"))
                                .bind(QStringLiteral("I"), id));
    if (!row.next())
        throw DatabaseError(QStringLiteral("Nie ma osoby o identyfikatorze %1.").arg(id));
    return row.value(1).toString();
}

// Passes unless this person can log in as administrator and nobody else can. If persons 1 and 2
// both can, either may go; if only 1 can, 1 is refused, while 3 with viewing rights passes because
// isThisOne matches nobody. With login switched off nothing is checked; a missing TA row counts as
// switched on.
Status PersonsStore::keepsAnAdministrator(int id) {
    if (!readSecurityOptions().logowanie_wymagane)
        return success();
    const std::vector<TDaneOsoby> persons = loadPersons();
    const auto isThisOne = [id](const TDaneOsoby& person) {
        return person.id == id && canLogInAsAdministrator(person);
    };
    const auto isAnother = [id](const TDaneOsoby& person) {
        return person.id != id && canLogInAsAdministrator(person);
    };
    if (std::none_of(persons.begin(), persons.end(), isThisOne) ||
        std::any_of(persons.begin(), persons.end(), isAnother))
        return success();
    return Status::failure(
        QStringLiteral("To jedyny administrator z hasłem, a logowanie do programu jest włączone: "
                       "bez niego nikt nie mógłby się zalogować jako administrator.\n"
                       "Najpierw należy nadać uprawnienia administratora i hasło innej osobie "
                       "albo wyłączyć logowanie do programu."));
}

Status PersonsStore::updatePerson(int id, const PersonEdit& person) {
    // Hashing is slow on purpose, so it is done before the transaction opens.
    const QString newHash = person.newPassword ? hashPassword(*person.newPassword) : QString();
    WriteTransaction write(m_dataModule);
    // Only an edit that leaves the person below administrator is checked, as it may take that
    // level from the last one who can log in.
    if (person.uprawnienia != RightsLevel::Administrator) {
        if (Status kept = keepsAnAdministrator(id); !kept)
            return kept;
    }
    QString hash = newHash;
    // No new password means that the old hash must be read back, or rewriting DANE would erase it.
    // If the stored DANE cannot be read, the hash stays empty and the person needs a new password.
    if (!person.newPassword) {
        if (const auto current = readLoginData(storedLoginData(id)))
            hash = current->passwordHash;
    }
    Result<SqlStatement> update =
        personStatement(QStringLiteral("UPDATE OSOBY\nSET IMIE= :IMIE,\n NAZWISKO= :NAZWISKO,\n"
                                       " STANOWISKO= :STANOWISKO,\n DANE= :DANE\nWHERE ID = :ID"),
                        person, hash);
    if (!update)
        return Status::failure(update.error());
    m_dataModule.execute(SqlStatement(*update).bind(QStringLiteral("ID"), id));
    write.commit();
    return success();
}

QString PersonTakesPartInStudies(const QString& name, int studies) {
    return name + QStringLiteral(" uczestniczył(a) w ") + QString::number(studies) +
           QStringLiteral(" badaniach");
}

// Counts rows of BADANIA, with EXISTS for the other tables, so a study naming the person in
// several roles counts once: its own person who also analysed two of its measurements gives 1,
// where a join would repeat the study.
int PersonsStore::countStudies(int personId) {
    QSqlQuery row = m_dataModule.select(
        SqlStatement(QStringLiteral("SELECT COUNT(*) FROM BADANIA\nWHERE BADANIA.ID_OSOBY = :ID"
                                    "\nOR EXISTS (SELECT 1 FROM OZNACZENIA O"
                                    " WHERE O.ID_BAD = BADANIA.ID AND O.ID_OSOBY = :ID)"
                                    "\nOR EXISTS (SELECT 1 FROM OBLICZX X"
                                    " WHERE X.ID_BAD = BADANIA.ID AND X.ID_OSOBY = :ID)"
                                    "\nOR EXISTS (SELECT 1 FROM SKLADN_GRUP G"
                                    " WHERE G.ID_KARTY = BADANIA.ID AND G.ID_OSOBY = :ID)"))
            .bind(QStringLiteral("ID"), personId));
    return row.next() ? row.value(0).toInt() : 0;
}

Status PersonsStore::nothingNames(int id) {
    QSqlQuery person = m_dataModule.select(
        SqlStatement(QStringLiteral("SELECT IMIE, NAZWISKO FROM OSOBY WHERE ID = :ID"))
            .bind(QStringLiteral("ID"), id));
    // The name serves only the refusal text; the id replaces it when the row is gone.
    const QString name =
        person.next() ? person.value(0).toString() + QLatin1Char(' ') + person.value(1).toString()
                      : QString::number(id);
    if (const int studies = countStudies(id); studies > 0)
        return Status::failure(PersonTakesPartInStudies(name, studies));
    QSqlQuery journal = m_dataModule.select(
        SqlStatement(QStringLiteral("SELECT COUNT(*) FROM AKCJE WHERE ID_OSOBY = :ID"))
            .bind(QStringLiteral("ID"), id));
    if (journal.next() && journal.value(0).toInt() > 0)
        return Status::failure(name + QStringLiteral(" jest zapisany(a) w dzienniku zmian "
                                                     "bazy danych"));
    return success();
}

// Both checks must precede the DELETE. An id that is not in OSOBY and is named nowhere passes
// them, deletes no row and still gives success.
Status PersonsStore::deletePerson(int id) {
    WriteTransaction write(m_dataModule);
    if (Status kept = keepsAnAdministrator(id); !kept)
        return kept;
    if (Status unnamed = nothingNames(id); !unnamed)
        return unnamed;
    m_dataModule.execute(SqlStatement(QStringLiteral("DELETE FROM OSOBY WHERE ID = :ID"))
                             .bind(QStringLiteral("ID"), id));
    write.commit();
    return success();
}

QString PersonsStore::changePassword(int id, const QString& newPassword) {
    const QString hash = hashPassword(newPassword);
    WriteTransaction write(m_dataModule);
    const auto current = readLoginData(storedLoginData(id));
    // Login and level are carried over from the old DANE. If that is unreadable, the login becomes
    // empty and the level falls to viewing, so damaged data never raises rights.
    const QString login = current ? current->login : QString();
    const RightsLevel level = current ? current->level : RightsLevel::Viewing;
    const Result<QString> dane = storeLoginData(login, level, hash);
    // The return value is the bare hash, with no room for a refusal, so this one is thrown.
    if (!dane)
        throw DatabaseError(dane.error());
    const QString text = QStringLiteral("UPDATE OSOBY SET DANE=:D WHERE ID = :ID");
    // The commit is inside the try as well, so its failure is dumped like that of the statement.
    try {
        m_dataModule.execute(
            SqlStatement(text).bind(QStringLiteral("D"), *dane).bind(QStringLiteral("ID"), id));
        write.commit();
        return hash;
    } catch (const DatabaseError&) {
        // The statement is built anew with the mask in place of DANE, because the real value
        // contains the password hash; the id stays readable. The bare throw then passes the
        // original error on.
        m_dataModule.DumpStatementWithParams(SqlStatement(text)
                                                 .bind(QStringLiteral("D"), kMaskedSecret)
                                                 .bind(QStringLiteral("ID"), id),
                                             QStringLiteral("zapis_hasla.sql"));
        throw;
    }
}

} // namespace lomira
