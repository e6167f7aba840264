#pragma once

#include <QString>

namespace lomira {

// Passwords are kept only as salted PBKDF2-SHA256 hashes, tagged with their
// scheme and cost: "pbkdf2-sha256$<iterations>$<salt>$<hash>" (base64).
inline constexpr int kPasswordHashIterations = 210000;
// A stored hash of fewer rounds would be cheap to guess from a stolen
// database; one of many more would stall every login that meets it.
inline constexpr int kMaxPasswordHashIterations = 2000000;

// Empty for an empty password: an empty password never logs anyone in.
QString hashPassword(const QString& password, int iterations = kPasswordHashIterations);
// Always costs one full hash, even for an empty password or an unusable
// stored hash, so the time a login takes tells nothing about the account.
bool verifyPassword(const QString& password, const QString& storedHash);
// True when the text is written in this program's hash scheme, whatever its cost.
bool isPasswordHashForm(const QString& text);
// True when it is also of an accepted cost, so that it can log someone in.
bool isPasswordHash(const QString& text);

} // namespace lomira
