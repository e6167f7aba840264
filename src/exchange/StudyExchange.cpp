#include "exchange/StudyExchange.h"

#include "base/FileErrorText.h"
#include "db/DatabaseError.h"
#include "db/ReadRows.h"
#include "db/TDataM.h"
#include "db/study/TLomira.h"
#include "exchange/ImportMatching.h"
#include "exchange/StudyXmlReader.h"
#include "exchange/StudyXmlWriter.h"

#include <QSaveFile>

namespace lomira {

namespace {

// The card the file's card is compared with, when this database holds it: a card of the
// same type, substance and method that starts no later than the imported one. A study of
// another kind under that id belongs to this database only by chance and is not linked.
int localComparison(TDataM& dataModule, const TLomiraV& study, int foreignId) {
    if (foreignId <= 0 || study.typ_danych == cLomira)
        return 0;
    QSqlQuery row = dataModule.select(
        SqlStatement(QStringLiteral("SELECT TYP, ID_WSK, ID_METODY, DATA FROM BADANIA "
                                    "WHERE ID = :ID"))
            .bind(QStringLiteral("ID"), foreignId));
    if (!row.next())
        return 0;
    const QDate start = row.value(3).toDate();
    const bool sameCard = row.value(0).toInt() == study.typ_danych &&
                          row.value(1).toInt() == study.id_substan &&
                          row.value(2).toInt() == study.id_metody && start.isValid() &&
                          start <= study.data_pocz.date();
    return sameCard ? foreignId : 0;
}

} // namespace

Result<std::vector<int>> StoredStudyIds(TDataM& dataModule, std::optional<int> typ) {
    SqlStatement query(typ ? QStringLiteral("SELECT ID FROM BADANIA WHERE TYP = :TYP ORDER BY ID")
                           : QStringLiteral("SELECT ID FROM BADANIA ORDER BY ID"));
    if (typ)
        query.bind(QStringLiteral("TYP"), *typ);
    std::vector<int> ids;
    try {
        QSqlQuery rows = dataModule.select(query);
        ReadRows(rows, [&ids](const QSqlQuery& row) { ids.push_back(row.value(0).toInt()); });
    } catch (const DatabaseError& error) {
        return Result<std::vector<int>>::failure(error.message());
    }
    return ids;
}

QString ProgramVersion() {
    return QStringLiteral("%1.%2.%3")
        .arg(LOMIRA_VERSION_MAJOR + 0)
        .arg(LOMIRA_VERSION_MINOR + 0)
        .arg(LOMIRA_VERSION_PATCH + 0);
}

Status ExportStudy(TLomira& study, int id, const QString& fileName, const QString& version) {
    try {
        if (!study.Odczyt_bad(id))
            return Status::failure(QStringLiteral("W bazie danych nie ma badania nr %1").arg(id));
    } catch (const DatabaseError& error) {
        return Status::failure(error.message());
    }
    return WriteXmlFile(study, fileName, version);
}

Status WriteXmlFile(TLomiraVD& study, const QString& fileName, const QString& version) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(Zapis_XML(study, version)) < 0 ||
        !file.commit()) {
        return Status::failure(QStringLiteral("Nie można zapisać pliku %1: %2")
                                   .arg(fileName, FileErrorText(file, FileUse::Writing)));
    }
    return success();
}

Result<int> ImportStudy(TDataM& dataModule, TLomira& study, const TXmlDDocument& document,
                        const ImportTarget& target, const TListaOsob& persons) {
    QStringList analysts;
    if (const Status read = Odczyt_XML(document, study, analysts); !read)
        return Result<int>::failure(read.error());
    const Result<int> comparison = Porownanie_XML(document);
    if (!comparison)
        return comparison;
    study.id_substan = target.id_substan;
    study.id_metody = target.id_metody;
    study.id_osoby = target.id_osoby;
    for (int i = 1; i <= study.ile(); ++i)
        study.Punkt(i).id_osoby = PersonIdByName(persons, analysts.value(i - 1));
    // No results of the study the record held before, nor the file's, which came from the
    // other database's method: a curve is fitted here with this one, and a curve that
    // cannot be fitted keeps no results.
    static_cast<TRegresjaPola&>(study) = TRegresjaPola{};
    if (study.typ_danych == cLomira)
        study.Obliczenie_krzywej(study.domyslny_wzor);
    try {
        study.Dodatkowe(1).id = localComparison(dataModule, study, *comparison);
        study.ile_porown_kart = study.Dodatkowe(1).id > 0 ? 1 : 0;
        const Result<int> id = dataModule.NextId(QStringLiteral("BADANIA"));
        if (!id)
            return id;
        if (const Status stored = study.Zapis_bad(*id); !stored)
            return Result<int>::failure(stored.error());
        return *id;
    } catch (const DatabaseError& error) {
        return Result<int>::failure(error.message());
    }
}

} // namespace lomira
