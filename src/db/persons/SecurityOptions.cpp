/*
 * Packs three on/off flags into a record of 32 integers and unpacks them again: element 0 gives
 * the position n, and the flags sit at n, n + 2 and n + 4.
 */
#include "db/persons/SecurityOptions.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <array>

namespace lomira {

namespace {

constexpr int kElements = 32;
constexpr int kRecordBytes = kElements * 4;
constexpr int kFirstPosition = 2;
constexpr int kLastPositionWritten = 14;
// The last flag sits 4 further on, so 27 + 4 = 31 is the last element; a higher position would
// read past the record.
constexpr int kLastPositionRead = 27;

} // namespace

QByteArray encodeSecurityOptions(const SecurityOptions& options, QRandomGenerator& random) {
    std::array<qint32, kElements> e{};
    const int n = static_cast<int>(random.bounded(kFirstPosition, kLastPositionWritten + 1));
    e[0] = n;
    e[1] = 0;
    // With n = 5 this fills elements 2 to 4; with n = 2 it fills none.
    for (int i = 2; i < n; ++i)
        e[i] = static_cast<qint32>(random.bounded(10000));
    e[n] = options.logowanie_wymagane ? 1 : 0;
    e[n + 1] = static_cast<qint32>(random.bounded(9));
    e[n + 2] = options.blokada_cudzych ? 1 : 0;
    e[n + 3] = static_cast<qint32>(random.bounded(20));
    e[n + 4] = options.tylko_swoje ? 1 : 0;
    QByteArray record(kRecordBytes, '\0');
    for (int i = 0; i < kElements; ++i)
        qToLittleEndian<qint32>(e[i], record.data() + i * 4);
    return record;
}

SecurityOptions decodeSecurityOptions(const QByteArray& record) {
    if (record.size() != kRecordBytes)
        return SecurityOptions{};
    auto element = [&record](int i) {
        return qFromLittleEndian<qint32>(record.constData() + i * 4);
    };
    // Just the low 16 bits count, as a signed number: 0xFFFF gives -1 and is refused.
    const int n = static_cast<qint16>(element(0) & 0xFFFF);
    if (n < kFirstPosition || n > kLastPositionRead)
        return SecurityOptions{};
    return SecurityOptions{element(n) != 0, element(n + 2) != 0, element(n + 4) != 0};
}

} // namespace lomira
