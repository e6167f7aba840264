#pragma once

#include <QByteArray>
#include <QString>

namespace lomira {

class TLomiraVD;

// The exchange file of one study, as its bytes (Windows-1250 lines ending in CR LF).
// A curve is computed again with its own formula first, so that the file carries its
// current coefficients. `version` is the program's "major.minor.release".
QByteArray Zapis_XML(TLomiraVD& study, const QString& version);

} // namespace lomira
