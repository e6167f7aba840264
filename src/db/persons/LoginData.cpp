#include "db/persons/LoginData.h"

#include "base/Cp1250.h"
#include "base/Tencode.h"
#include "db/persons/PasswordHash.h"

namespace lomira {

namespace {

constexpr int kLoginLength = 30;
// The scrambling only keeps login names from being read at a glance; the
// password hash is what protects the account, so the key may live here.
const QByteArray kKey = "L0m1ra-0s0by";
constexpr int kShift = 7;

Tencode scrambler(bool forward) {
    Tencode encoder;
    encoder.setKey(kKey);
    encoder.setTurning(true);
    encoder.setDecimalOut(false);
    encoder.setSequence(forward ? "123" : "321");
    encoder.setMoveNumber(forward ? kShift : -kShift);
    return encoder;
}

} // namespace

QChar rightsLetter(RightsLevel level) {
    switch (level) {
    case RightsLevel::Administrator:
        return QLatin1Char('A');
    case RightsLevel::Editing:
        return QLatin1Char('E');
    case RightsLevel::Viewing:
        break;
    }
    return QLatin1Char('V');
}

RightsLevel rightsFromLetter(QChar letter) {
    switch (letter.toUpper().unicode()) {
    case 'A':
        return RightsLevel::Administrator;
    case 'E':
        return RightsLevel::Editing;
    default:
        return RightsLevel::Viewing;
    }
}

QString normalisedLogin(const QString& typed) {
    return typed.left(kLoginLength).trimmed().toUpper();
}

QString scrambleLoginData(const QByteArray& plain) {
    Tencode encoder = scrambler(true);
    encoder.setText(plain);
    return QString::fromLatin1(encoder.transformed().toHex());
}

QByteArray unscrambleLoginData(const QString& stored) {
    const QByteArray hex = stored.trimmed().toLatin1();
    const QByteArray bytes = QByteArray::fromHex(hex.left(hex.size() - hex.size() % 2));
    Tencode decoder = scrambler(false);
    decoder.setText(bytes);
    return decoder.transformed();
}

QString storeLoginData(const QString& login, RightsLevel level, const QString& passwordHash) {
    const QString plain =
        login.left(kLoginLength).leftJustified(kLoginLength) + rightsLetter(level) + passwordHash;
    return scrambleLoginData(toCp1250(plain).value_or(plain.toLatin1()));
}

std::optional<LoginData> readLoginData(const QString& stored) {
    if (stored.trimmed() == kNoLoginData)
        return std::nullopt;
    const QString plain = fromCp1250(unscrambleLoginData(stored));
    const QString hash = plain.mid(kLoginLength + 1).trimmed();
    // Text scrambled with another key reads as noise where the hash belongs.
    if (plain.size() <= kLoginLength || (!hash.isEmpty() && !isPasswordHash(hash)))
        return std::nullopt;
    return LoginData{normalisedLogin(plain), rightsFromLetter(plain.at(kLoginLength)), hash};
}

} // namespace lomira
