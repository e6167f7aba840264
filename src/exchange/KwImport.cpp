/*
 * Finds old study files in a folder and stores them as new studies. ListKwFiles gives the paths,
 * and ImportKwFile takes one of them through reading, dating, assigning the chosen ids, fitting
 * and writing. It reports the end of that path as an outcome instead of throwing on a
 * DatabaseError raised by the write, so a caller looping over files can decide whether to go on.
 */
#include "exchange/KwImport.h"

#include "db/DatabaseError.h"
#include "db/TDataM.h"
#include "db/study/TLomira.h"
#include "exchange/KwFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace lomira {

QStringList ListKwFiles(const QString& folder, const QString& filter) {
    QString pattern = filter.trimmed();
    if (!pattern.contains(QStringLiteral(".KW"), Qt::CaseInsensitive))
        pattern += QStringLiteral(".KW");
    // Quotation marks are dropped so that a folder pasted in quotes still works.
    QDir dir(QString(folder).remove(QLatin1Char('"')));
    QStringList files;
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name)) {
        // Matching ignores letter case: the filter "A*" becomes "A*.KW" and also finds "a1.kw".
        if (QDir::match(pattern, file.fileName()))
            files << file.absoluteFilePath();
    }
    return files;
}

QString FilesNoun(int count) {
    if (count == 1)
        return QStringLiteral("plik");
    // The last two digits catch the teens: 12 gives "plików", while 22 gives "pliki". 101 ends in
    // 1 but is not 1, so it gives "plików".
    const int lastTwo = count % 100;
    const int last = count % 10;
    if ((lastTwo >= 5 && lastTwo <= 21) || last == 0 || last == 1 || last >= 5)
        return QStringLiteral("plików");
    return QStringLiteral("pliki");
}

std::optional<QDate> ReadOldDate(const QString& text) {
    const QString trimmed = text.trimmed();
    // The system's form is tried first, so it decides how an ambiguous text such as "03/04/2005"
    // is read. The fixed forms are tried in turn until one gives a valid date.
    QDate date = QLocale().toDate(trimmed, QLocale::ShortFormat);
    for (const QString& form : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd.MM.yyyy"),
                                QStringLiteral("dd-MM-yyyy"), QStringLiteral("dd/MM/yyyy")}) {
        if (date.isValid())
            break;
        date = QDate::fromString(trimmed, form);
    }
    if (!date.isValid())
        return std::nullopt;
    return date;
}

KwFileImport ImportKwFile(TDataM& dataModule, TLomira& study, const QString& path,
                          const ImportTarget& target, const AskStudyDate& askDate) {
    using Outcome = KwFileImport::Outcome;
    if (const Status read = ReadKwFile(study, path); !read)
        return {Outcome::Unreadable, 0, read.error()};
    std::optional<QDate> date = ReadOldDate(study.stara_data);
    // An empty askDate is allowed, and a file without a readable date is then skipped.
    if (!date && askDate)
        date = askDate(QFileInfo(path).fileName(), study.stara_data);
    if (!date)
        return {Outcome::Skipped, 0, QString()};
    // Set after ReadKwFile, which clears the study first.
    study.id_substan = target.id_substan;
    study.id_metody = target.id_metody;
    study.id_osoby = target.id_osoby;
    study.data_pocz = QDateTime(*date, QTime(0, 0));
    study.data_kon = study.data_pocz;
    // The curve is fitted before Zapis_bad, so the study is written in its fitted state. Other
    // study types are stored without this step.
    if (study.typ_danych == cLomira)
        study.Obliczenie_krzywej(study.domyslny_wzor);
    try {
        const Result<int> id = dataModule.NextId(QStringLiteral("BADANIA"));
        if (!id)
            return {Outcome::NotStored, 0, id.error()};
        if (const Status stored = study.Zapis_bad(*id); !stored)
            return {Outcome::NotStored, 0, stored.error()};
        return {Outcome::Stored, *id, QString()};
    } catch (const DatabaseError& error) {
        return {Outcome::NotStored, 0, error.message()};
    }
}

} // namespace lomira
