#pragma once

#include <QByteArray>

class QRandomGenerator;

namespace lomira {

// The program-wide security options kept in the TA table. A database without
// a TA row has all three on.
struct SecurityOptions {
    bool logowanie_wymagane = true;
    bool blokada_cudzych = true;
    bool tylko_swoje = true;
    bool operator==(const SecurityOptions&) const = default;
};

// The 128-byte record: 32 little-endian integers with the flags at a random
// position among random filler.
QByteArray encodeSecurityOptions(const SecurityOptions& options, QRandomGenerator& random);
// A record of the wrong size or with its position out of range gives the
// defaults (all on), so damage never switches protection off.
SecurityOptions decodeSecurityOptions(const QByteArray& record);

} // namespace lomira
