/*
 * Holds the persons in memory, finds them by id or position, and decides who is logged in and with
 * what rights. checkCredentials compares a name and password with the persons and the built-in
 * accounts and passes a success to logIn, which sets id, position and level together. The position
 * points into the persons list, so it fits just as long as the list keeps its order. A logged-in
 * id of 0 stands for work without a person's row.
 */
#include "db/persons/TListaOsob.h"

#include "base/IniFile.h"
#include "db/persons/PasswordHash.h"

#include <algorithm>
#include <optional>

namespace lomira {

QString rightsText(RightsLevel level) {
    switch (level) {
    case RightsLevel::Administrator:
        return QStringLiteral("do administrowania bazą danych i wprowadzania danych");
    case RightsLevel::Editing:
        return QStringLiteral("do wprowadzania danych");
    case RightsLevel::Viewing:
        break;
    }
    return QStringLiteral("do przeglądania danych");
}

BuiltInAccounts ReadBuiltInAccounts(const IniFile& locationFile) {
    const QString section = QStringLiteral("USER");
    return BuiltInAccounts{
        locationFile.readString(section, QStringLiteral("ADMIN_HASLO"), QString()),
        locationFile.readString(section, QStringLiteral("SERWIS_NAZWA"), QString()),
        locationFile.readString(section, QStringLiteral("SERWIS_HASLO"), QString())};
}

int TListaOsob::indexOfPerson(int id) const {
    const auto found = std::find_if(m_persons.begin(), m_persons.end(),
                                    [id](const TDaneOsoby& person) { return person.id == id; });
    return found == m_persons.end() ? -1 : static_cast<int>(found - m_persons.begin());
}

int TListaOsob::idOfPersonAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_persons.size()))
        return 0;
    return m_persons[static_cast<std::size_t>(index)].id;
}

int TListaOsob::firstPersonId() const {
    return m_persons.empty() ? -1 : m_persons.front().id;
}

TDaneOsoby TListaOsob::personRecord(int id) const {
    const int index = indexOfPerson(id);
    return index < 0 ? TDaneOsoby{} : m_persons[static_cast<std::size_t>(index)];
}

QString TListaOsob::fullName(int id) const {
    const int index = indexOfPerson(id);
    if (index < 0)
        return QString();
    const TDaneOsoby& person = m_persons[static_cast<std::size_t>(index)];
    return person.imie + QLatin1Char(' ') + person.nazwisko;
}

QString TListaOsob::initials(const TDaneOsoby& person) {
    return person.imie.left(1) + QLatin1Char('.') + person.nazwisko.left(1) + QLatin1Char('.');
}

QString TListaOsob::rightsText() const {
    return lomira::rightsText(m_level);
}

bool canLogInAsAdministrator(const TDaneOsoby& person) {
    return person.uprawnienia == RightsLevel::Administrator && !person.passwordHash.isEmpty();
}

bool TListaOsob::hasAdministratorWithPassword() const {
    return std::any_of(m_persons.begin(), m_persons.end(), canLogInAsAdministrator);
}

void TListaOsob::workWithoutLogin() {
    // No person is behind this session, hence id 0 with full rights.
    logIn(0, 0, RightsLevel::Administrator);
}

bool TListaOsob::checkCredentials(const QString& typedName, const QString& password,
                                  const BuiltInAccounts& builtIn) {
    const QString name = normalisedLogin(typedName);
    int hashesChecked = 0;
    const auto matches = [&password, &hashesChecked](const QString& hash) {
        ++hashesChecked;
        return verifyPassword(password, hash);
    };
    std::optional<std::size_t> found;
    // Login names may repeat, so the search goes on past a person whose password does not match:
    // with two persons named LAB, the second can still get in with their own password. The name is
    // compared first, so a hash is computed just for rows that bear it.
    for (std::size_t i = 0; i < m_persons.size() && !found; ++i) {
        if (m_persons[i].login == name && matches(m_persons[i].passwordHash))
            found = i;
    }
    const bool administratorFound =
        found && m_persons[*found].uprawnienia == RightsLevel::Administrator;
    // The name ADMIN reaches the built-in account even when a person without administrator rights
    // matched, but not when an administrator did. The service account is tried just when no person
    // matched, and an empty service name switches it off, so an empty typed name cannot meet it.
    const bool builtInAccepted =
        (!administratorFound && name == QLatin1String("ADMIN") &&
         matches(builtIn.administratorHash)) ||
        (!found && !builtIn.serviceLogin.isEmpty() &&
         name == normalisedLogin(builtIn.serviceLogin) && matches(builtIn.serviceHash));
    // A name nobody has costs the same time as a known one, so trying names
    // does not tell which of them exist.
    if (hashesChecked == 0)
        matches(QString());
    // This comes before the person found, since the built-in ADMIN account outranks a person with
    // lesser rights.
    if (builtInAccepted) {
        logIn(0, 0, RightsLevel::Administrator);
        return true;
    }
    if (!found)
        return false;
    const TDaneOsoby& person = m_persons[*found];
    logIn(person.id, static_cast<int>(*found), person.uprawnienia);
    return true;
}

// m_rightsUnknown is left as it is, so a login after workViewingOnly does not turn off the
// enforcement of rights.
void TListaOsob::logIn(int id, int index, RightsLevel level) {
    m_loggedInId = id;
    m_loggedInIndex = index;
    m_level = level;
}

void TListaOsob::workViewingOnly() {
    m_loggedInId = 0;
    m_loggedInIndex = 0;
    m_level = RightsLevel::Viewing;
    m_rightsUnknown = true;
}

// A position outside the list is ignored.
void TListaOsob::setPasswordHashAt(int index, const QString& hash) {
    if (index >= 0 && index < static_cast<int>(m_persons.size()))
        m_persons[static_cast<std::size_t>(index)].passwordHash = hash;
}

} // namespace lomira
