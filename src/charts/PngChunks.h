#pragma once

#include <QByteArray>
#include <QDateTime>

namespace lomira {

// Adds a "tIME" chunk with the given moment (UTC) to a PNG file's bytes, just
// before its end chunk; Qt's PNG writer does not write one. Returns the bytes
// unchanged when they are not a PNG stream.
QByteArray WithPngTimeChunk(const QByteArray& png, const QDateTime& moment);

} // namespace lomira
