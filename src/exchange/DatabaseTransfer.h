#pragma once

#include "base/Result.h"
#include "exchange/archive/FirebirdService.h"

#include <QString>
#include <QStringList>

namespace lomira {

class Prompt;
class TDataM;
class TListaOsob;
class TListaWskaznikow;
class TLomira;

// What a transfer from another database did.
struct TransferReport {
    int transferred = 0;
    QStringList skipped; // one line a study that could not be stored, with the reason
};

// "Dołącz bazę danych": the studies of another database of the program, of this
// edition or an older one, stored as new studies here under the substances,
// methods and persons of the same names. The other database is never changed:
// it is copied by the engine into a scratch database, brought up to the
// present structure there and read from that copy.
Result<TransferReport> TransferDatabase(const QString& otherDatabase,
                                        const ServiceAccount& account, TDataM& target,
                                        TLomira& targetStudy,
                                        const TListaWskaznikow& targetSubstances,
                                        const TListaOsob& targetPersons, Prompt& prompt);

} // namespace lomira
