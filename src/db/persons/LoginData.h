#pragma once

#include "base/Result.h"

#include <QString>
#include <optional>

namespace lomira {

// Rights levels of a person; the letters are what the login data stores.
enum class RightsLevel { Administrator = 0, Editing = 1, Viewing = 2 };

QChar rightsLetter(RightsLevel level);
// Unknown letters mean viewing only: nobody gains rights from damaged data.
RightsLevel rightsFromLetter(QChar letter);

inline constexpr int kLoginNameLength = 30;

// What OSOBY.DANE holds: the login name (kLoginNameLength characters), the rights letter and
// the password hash, scrambled and written as hexadecimal digits.
struct LoginData {
    QString login; // trimmed and upper-cased
    RightsLevel level = RightsLevel::Viewing;
    QString passwordHash; // empty: this person cannot log in
};

inline const QString kNoLoginData = QStringLiteral("???");

// A failure when the login name would not read back as it was typed (a
// letter the scrambling or the 8-bit code page cannot keep): nobody is to be
// given a login that could never be typed.
Status checkLoginName(const QString& login);
// The stored form; fails as checkLoginName does.
Result<QString> storeLoginData(const QString& login, RightsLevel level,
                               const QString& passwordHash);
// nullopt for "???", for rows scrambled by another key and for anything else
// that does not hold this program's login data. A login without a password
// hash is valid: that person cannot log in until a password is set; a hash of
// a cost outside the accepted range reads as none.
std::optional<LoginData> readLoginData(const QString& stored);
// The login name as the persons list shows it: its first 30 characters,
// trimmed and upper-cased.
QString normalisedLogin(const QString& typed);

// The scrambled hexadecimal form of an 8-bit text and back; an unreadable
// stored text gives an empty result.
QString scrambleLoginData(const QByteArray& plain);
QByteArray unscrambleLoginData(const QString& stored);

} // namespace lomira
