#include "db/persons/PersonsStore.h"

#include "db/DatabaseError.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/persons/PasswordHash.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>

namespace lomira {

namespace {

constexpr int kNameLength = 60;
const QString kMaskedSecret = QStringLiteral("********");

void runWrite(TDataM& dataModule, const SqlStatement& statement) {
    WriteTransaction write(dataModule);
    if (!write.isOpen())
        throw DatabaseError(QStringLiteral("Nie można otworzyć transakcji do zapisu danych."));
    dataModule.execute(statement);
    write.commit();
}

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
        person.login = normalisedLogin(person.imie);
    }
    return person;
}

SqlStatement personStatement(const QString& text, const PersonEdit& person, const QString& hash) {
    return SqlStatement(text)
        .bind(QStringLiteral("IMIE"), person.imie)
        .bind(QStringLiteral("NAZWISKO"), person.nazwisko)
        .bind(QStringLiteral("STANOWISKO"), person.stanowisko)
        .bind(QStringLiteral("DANE"), storeLoginData(person.login, person.uprawnienia, hash));
}

} // namespace

std::vector<TDaneOsoby> PersonsStore::loadPersons() {
    QSqlQuery rows = m_dataModule.select(SqlStatement(QStringLiteral("SELECT * FROM OSOBY")));
    std::vector<TDaneOsoby> persons;
    while (rows.next())
        persons.push_back(personFromRow(rows));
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
    const bool exists = existing.next() && existing.value(0).toInt() > 0;
    const QString text = exists ? QStringLiteral("UPDATE TA SET KOD = :KOD, DATA= :DATA")
                                : QStringLiteral("INSERT INTO TA (KOD,DATA) VALUES (:KOD,:DATA)");
    runWrite(m_dataModule, SqlStatement(text)
                               .bind(QStringLiteral("KOD"),
                                     encodeSecurityOptions(options, *QRandomGenerator::global()))
                               .bind(QStringLiteral("DATA"), QDateTime::currentDateTime()));
}

int PersonsStore::addPerson(const PersonEdit& person) {
    WriteTransaction write(m_dataModule);
    if (!write.isOpen())
        throw DatabaseError(QStringLiteral("Nie można otworzyć transakcji do zapisu danych."));
    const Result<int> id = m_dataModule.NextId(QStringLiteral("OSOBY"));
    if (!id)
        throw DatabaseError(id.error());
    const QString hash = person.newPassword ? hashPassword(*person.newPassword) : QString();
    m_dataModule.execute(
        personStatement(QStringLiteral("INSERT INTO OSOBY\n (ID, IMIE,NAZWISKO,STANOWISKO,DANE)\n"
                                       "VALUES (:ID, :IMIE, :NAZWISKO, :STANOWISKO, :DANE) "),
                        person, hash)
            .bind(QStringLiteral("ID"), *id));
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

void PersonsStore::updatePerson(int id, const PersonEdit& person) {
    QString hash;
    if (person.newPassword) {
        hash = hashPassword(*person.newPassword);
    } else if (const auto current = readLoginData(storedLoginData(id))) {
        hash = current->passwordHash;
    }
    runWrite(
        m_dataModule,
        personStatement(QStringLiteral("UPDATE OSOBY\nSET IMIE= :IMIE,\n NAZWISKO= :NAZWISKO,\n"
                                       " STANOWISKO= :STANOWISKO,\n DANE= :DANE\nWHERE ID = :ID"),
                        person, hash)
            .bind(QStringLiteral("ID"), id));
}

int PersonsStore::countStudies(int personId) {
    QSqlQuery row = m_dataModule.select(
        SqlStatement(QStringLiteral("SELECT COUNT(*) FROM BADANIA\nWHERE BADANIA.ID_OSOBY = :ID"))
            .bind(QStringLiteral("ID"), personId));
    return row.next() ? row.value(0).toInt() : 0;
}

void PersonsStore::deletePerson(int id) {
    runWrite(m_dataModule, SqlStatement(QStringLiteral("DELETE FROM OSOBY WHERE ID = :ID"))
                               .bind(QStringLiteral("ID"), id));
}

QString PersonsStore::changePassword(int id, const QString& newPassword) {
    WriteTransaction write(m_dataModule);
    if (!write.isOpen())
        throw DatabaseError(QStringLiteral("Nie można otworzyć transakcji do zapisu danych."));
    const auto current = readLoginData(storedLoginData(id));
    const QString login = current ? current->login : QString();
    const RightsLevel level = current ? current->level : RightsLevel::Viewing;
    const QString hash = hashPassword(newPassword);
    const QString text = QStringLiteral("UPDATE OSOBY SET DANE=:D WHERE ID = :ID");
    try {
        m_dataModule.execute(SqlStatement(text)
                                 .bind(QStringLiteral("D"), storeLoginData(login, level, hash))
                                 .bind(QStringLiteral("ID"), id));
        write.commit();
        return hash;
    } catch (const DatabaseError&) {
        m_dataModule.DumpStatementWithParams(SqlStatement(text)
                                                 .bind(QStringLiteral("D"), kMaskedSecret)
                                                 .bind(QStringLiteral("ID"), id),
                                             QStringLiteral("zapis_hasla.sql"));
        throw;
    }
}

} // namespace lomira
