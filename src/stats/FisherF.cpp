/*
 * Finds critical values of the F distribution, reading them from binary tables up to 255 degrees
 * of freedom and computing them beyond. FKryt picks the table by level, FTable::value finds and
 * decodes the entry, and FKrytAnyDegrees chooses between table and computation. Invalid degrees
 * give a successful result of -1, while an unreadable table gives a failure, so callers must tell
 * the two apart.
 */
#include "stats/FisherF.h"

#include "stats/FQuantile.h"

#include <QFile>
#include <cstdint>
#include <cstring>

namespace lomira {

namespace {

constexpr int kMaxDegrees = 255;

// Going from the last byte to the first makes the result independent of the machine's byte order:
// 0x90 0x01 gives 0x0190 = 400, which decode turns into 4.00.
std::uint32_t littleEndian(const QByteArray& bytes) {
    std::uint32_t value = 0;
    for (qsizetype i = bytes.size() - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

double decode(const QByteArray& bytes, FTable::Encoding encoding) {
    const std::uint32_t bits = littleEndian(bytes);
    if (encoding == FTable::Encoding::Hundredths)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits)) / 100.0;
    float value = 0;
    static_assert(sizeof value == sizeof bits);
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

FTable::FTable(QString resourcePath, Encoding encoding)
    : m_path(std::move(resourcePath))
    , m_encoding(encoding) {}

Result<double> FTable::value(int nu1, int nu2) const {
    if (nu1 < 1 || nu1 > kMaxDegrees || nu2 < 1 || nu2 > kMaxDegrees)
        return -1.0;
    const qint64 entrySize = m_encoding == Encoding::Hundredths ? 2 : 4;
    // For nu1 = 3 and nu2 = 2 the entry number is 1 * 255 + 2 = 257, so the offset is 514 bytes
    // with 2-byte entries and 1028 with 4-byte ones.
    const qint64 position = (static_cast<qint64>(nu2 - 1) * kMaxDegrees + (nu1 - 1)) * entrySize;
    QFile file(m_path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly) && file.seek(position))
        bytes = file.read(entrySize);
    // One size check covers a failed open, a failed seek and a short read.
    if (bytes.size() != entrySize)
        return Result<double>::failure(QStringLiteral("Test F nie będzie przeprowadzany"));
    return decode(bytes, m_encoding);
}

Result<double> FKryt95(int nu1, int nu2) {
    return FTable(QStringLiteral(":/lomira/stats/F_bin95"), FTable::Encoding::Hundredths)
        .value(nu1, nu2);
}

Result<double> FKryt99(int nu1, int nu2) {
    return FTable(QStringLiteral(":/lomira/stats/F_bin99"), FTable::Encoding::Single)
        .value(nu1, nu2);
}

Result<double> FKryt(Tprawd_testu level, int nu1, int nu2) {
    return level == Tprawd_testu::p99 ? FKryt99(nu1, nu2) : FKryt95(nu1, nu2);
}

Result<double> FKrytAnyDegrees(Tprawd_testu level, int nu1, int nu2) {
    // This check must come first, because a pair such as (0, 300) would otherwise reach the
    // quantile computation, which requires positive degrees of freedom.
    if (nu1 < 1 || nu2 < 1)
        return -1.0;
    if (nu1 <= kMaxDegrees && nu2 <= kMaxDegrees)
        return FKryt(level, nu1, nu2);
    if (level == Tprawd_testu::p99)
        return static_cast<double>(fquantile::single99(nu1, nu2));
    return fquantile::hundredths95(nu1, nu2) / 100.0;
}

QString FKrytLabel(Tprawd_testu level, int nu1, int nu2) {
    return QStringLiteral("&*(") + QString::number(nu1) + QLatin1Char(',') + QString::number(nu2) +
           ProbabilityLabelSuffix(level);
}

} // namespace lomira
