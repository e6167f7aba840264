/*
 * Turns passwords into salted hash texts and checks typed passwords against them. Making and
 * checking both go through derive, so the same password, salt and round count give the same 32
 * bytes. A stored text is split by parse, which looks at its form, and parseUsable adds the limits
 * on cost. When a text fails either test, the check still runs derive, on the values from decoy,
 * and then answers no.
 */
#include "db/persons/PasswordHash.h"

#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace lomira {

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    const QByteArray secret = password.toUtf8();
    QByteArray key(kHashBytes, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(secret.constData(), static_cast<int>(secret.size()),
                                     reinterpret_cast<const unsigned char*>(salt.constData()),
                                     static_cast<int>(salt.size()), iterations, EVP_sha256(),
                                     kHashBytes, reinterpret_cast<unsigned char*>(key.data()));
    // A failed derivation gives an empty array, which hashPassword turns into an empty text and
    // verifyPassword into a refusal by its size test.
    return ok == 1 ? key : QByteArray();
}

struct ParsedHash {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

bool parse(const QString& text, ParsedHash& parsed) {
    const QStringList parts = text.trimmed().split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != kScheme)
        return false;
    bool isNumber = false;
    parsed.iterations = parts.at(1).toInt(&isNumber);
    parsed.salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    parsed.hash = QByteArray::fromBase64(parts.at(3).toLatin1());
    // fromBase64 skips characters it does not know instead of failing, so the exact sizes of 16
    // and 32 bytes are what catch a damaged salt or hash.
    return isNumber && parsed.salt.size() == kSaltBytes && parsed.hash.size() == kHashBytes;
}

bool parseUsable(const QString& text, ParsedHash& parsed) {
    return parse(text, parsed) && parsed.iterations >= kPasswordHashIterations &&
           parsed.iterations <= kMaxPasswordHashIterations;
}

// What an unusable stored hash is checked against: the work is the same, the
// answer always no.
ParsedHash decoy() {
    return ParsedHash{kPasswordHashIterations, QByteArray(kSaltBytes, '\0'),
                      QByteArray(kHashBytes, '\0')};
}

} // namespace

QString hashPassword(const QString& password, int iterations) {
    if (password.isEmpty())
        return QString();
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1)
        return QString();
    const QByteArray key = derive(password, salt, iterations);
    if (key.isEmpty())
        return QString();
    return kScheme + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') +
           QString::fromLatin1(key.toBase64());
}

bool isPasswordHashForm(const QString& text) {
    ParsedHash parsed;
    return parse(text, parsed);
}

bool isPasswordHash(const QString& text) {
    ParsedHash parsed;
    return parseUsable(text, parsed);
}

bool verifyPassword(const QString& password, const QString& storedHash) {
    ParsedHash parsed;
    const bool usable = !password.isEmpty() && parseUsable(storedHash, parsed);
    // A rejected text can leave parsed half filled or with a cost such as 5, which would make this
    // check quicker than others, so the whole of it is replaced.
    if (!usable)
        parsed = decoy();
    const QByteArray key = derive(password, parsed.salt, parsed.iterations);
    return usable && key.size() == parsed.hash.size() &&
           CRYPTO_memcmp(key.constData(), parsed.hash.constData(),
                         static_cast<size_t>(key.size())) == 0;
}

} // namespace lomira
