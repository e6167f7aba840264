#include "db/persons/LoginData.h"

#include "base/Cp1250.h"
#include "base/Tencode.h"
#include "db/persons/PasswordHash.h"

namespace lomira {

namespace {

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

// The login name padded to its 30 characters, the rights letter and the hash,
// in the 8-bit code page.
QByteArray plainForm(const QString& login, RightsLevel level, const QString& passwordHash) {
    const QString plain =
        login.left(kLoginNameLength).leftJustified(kLoginNameLength) + rightsLetter(level) + passwordHash;
    return toCp1250(plain).value_or(plain.toLatin1());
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
    return typed.left(kLoginNameLength).trimmed().toUpper();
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

Status checkLoginName(const QString& login) {
    const auto readBack =
        readLoginData(scrambleLoginData(plainForm(login, RightsLevel::Viewing, QString())));
    if (readBack && readBack->login == normalisedLogin(login))
        return success();
    return Status::failure(
        QStringLiteral("Nazwy użytkownika \"%1\" nie można zapisać: jeden z jej znaków "
                       "nie zostałby odczytany bez zmian. Należy wpisać inną nazwę "
                       "(na przykład bez polskich liter).")
            .arg(login.trimmed()));
}

Result<QString> storeLoginData(const QString& login, RightsLevel level,
                               const QString& passwordHash) {
    if (const Status kept = checkLoginName(login); !kept)
        return Result<QString>::failure(kept.error());
    return scrambleLoginData(plainForm(login, level, passwordHash));
}

std::optional<LoginData> readLoginData(const QString& stored) {
    if (stored.trimmed() == kNoLoginData)
        return std::nullopt;
    const QString plain = fromCp1250(unscrambleLoginData(stored));
    const QString hash = plain.mid(kLoginNameLength + 1).trimmed();
    // Text scrambled with another key reads as noise where the hash belongs.
    if (plain.size() <= kLoginNameLength || (!hash.isEmpty() && !isPasswordHashForm(hash)))
        return std::nullopt;
    // A hash of a cost this program does not accept logs nobody in: the person
    // keeps the login name and needs a new password.
    return LoginData{normalisedLogin(plain), rightsFromLetter(plain.at(kLoginNameLength)),
                     isPasswordHash(hash) ? hash : QString()};
}

} // namespace lomira
