#pragma once

#include <QString>

namespace lomira {

// Passwords are kept only as salted PBKDF2-SHA256 hashes, tagged with their
// scheme and cost: "pbkdf2-sha256$<iterations>$<salt>$<hash>" (base64).
inline constexpr int kPasswordHashIterations = 210000;

// Empty for an empty password: an empty password never logs anyone in.
QString hashPassword(const QString& password, int iterations = kPasswordHashIterations);
bool verifyPassword(const QString& password, const QString& storedHash);
// True when the text is a hash this program can check.
bool isPasswordHash(const QString& text);

} // namespace lomira
