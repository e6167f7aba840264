#pragma once

#include "base/Result.h"

#include <QString>
#include <optional>
#include <vector>

namespace lomira {

class TDataM;
class TLomira;
class TLomiraVD;
class TListaOsob;
class TXmlDDocument;

// The ids under which an imported study is stored in this database.
struct ImportTarget {
    int id_substan = 0;
    int id_metody = 0;
    int id_osoby = 0;
};

// The ids of the stored studies of one type, or of all studies, in ascending order.
Result<std::vector<int>> StoredStudyIds(TDataM& dataModule, std::optional<int> typ);

// The program's version as exchange files name it: "major.minor.release".
QString ProgramVersion();

// Writes the exchange file of `study`, whole or not at all.
Status WriteXmlFile(TLomiraVD& study, const QString& fileName, const QString& version);

// Reads study `id` into `study` and writes its exchange file.
Status ExportStudy(TLomira& study, int id, const QString& fileName, const QString& version);

// Reads the exchange file in `document` into `study` and stores it as a new study
// under the target's ids, in one transaction; the points' analysts are found among
// `persons` by name, else the points name nobody. A curve's results are computed again
// here; a card keeps the card it is compared with only when this database holds that
// card (same id, type, substance and method, starting no later). Gives the new study's id.
// A refused file or a failed write leaves the database as it was.
Result<int> ImportStudy(TDataM& dataModule, TLomira& study, const TXmlDDocument& document,
                        const ImportTarget& target, const TListaOsob& persons);

} // namespace lomira
