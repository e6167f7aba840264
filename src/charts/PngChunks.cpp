/*
 * Splices a time chunk into finished PNG bytes, building its length, type, data and checksum by
 * hand with a CRC table computed at compile time.
 */
#include "charts/PngChunks.h"

#include <QtEndian>
#include <array>

namespace lomira {

namespace {

constexpr std::array<quint32, 256> makeCrcTable() {
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> kCrcTable = makeCrcTable();

quint32 crc32(const QByteArray& bytes) {
    quint32 c = 0xFFFFFFFFu;
    // The cast to quint8 keeps bytes above 0x7F from being sign-extended where char is signed.
    for (const char byte : bytes)
        c = kCrcTable[(c ^ static_cast<quint8>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray bigEndian32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

} // namespace

QByteArray WithPngTimeChunk(const QByteArray& png, const QDateTime& moment) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    const QByteArray endChunk = QByteArrayLiteral("IEND");
    if (!png.startsWith(QByteArray(kSignature, 8)))
        return png;
    // Searching from the end avoids the same four letters turning up by chance in the image data.
    const qsizetype endType = png.lastIndexOf(endChunk);
    if (endType < 4)
        return png;
    const QDateTime utc = moment.toUTC();
    QByteArray body = QByteArrayLiteral("tIME");
    // The year takes two bytes, high byte first: 2024 is 07 E8. The other five parts take one byte
    // each.
    const int year = utc.date().year();
    body.append(static_cast<char>((year >> 8) & 0xFF));
    body.append(static_cast<char>(year & 0xFF));
    for (const int part : {utc.date().month(), utc.date().day(), utc.time().hour(),
                           utc.time().minute(), utc.time().second()})
        body.append(static_cast<char>(part));
    // The length counts only the data, 11 − 4 = 7 bytes, while the checksum covers the type as
    // well.
    QByteArray chunk = bigEndian32(static_cast<quint32>(body.size() - 4));
    chunk += body;
    chunk += bigEndian32(crc32(body));
    QByteArray result = png;
    // endType points at the type letters; the end chunk itself starts 4 bytes earlier, with its
    // length field.
    result.insert(endType - 4, chunk);
    return result;
}

} // namespace lomira
