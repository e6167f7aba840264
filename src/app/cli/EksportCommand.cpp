/*
 * Exports stored studies to XML files. The arguments are checked first, then the database is
 * opened and the choice becomes a list of study numbers, which one loop writes out. A study that
 * fails is reported and the loop goes on, so the exit code tells whether the whole list was
 * written.
 */
#include "app/cli/EksportCommand.h"

#include "app/cli/CliArguments.h"
#include "app/cli/CliDatabase.h"
#include "exchange/StudyExchange.h"
#include "model/StudyEnums.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <climits>

namespace lomira::cli {

namespace {

// Commas, semicolons and white space separate alike, so "3, 5;7" gives 3, 5 and 7. Order and
// duplicates are kept. The first bad number fails the whole list, and so does text with nothing
// but separators.
Result<std::vector<int>> idList(const QString& text) {
    std::vector<int> ids;
    const QStringList words =
        text.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        const Result<int> id = parseInteger(word, QStringLiteral("Numer badania"), 1, INT_MAX);
        if (!id)
            return Result<std::vector<int>>::failure(id.error());
        ids.push_back(*id);
    }
    if (ids.empty())
        return Result<std::vector<int>>::failure(QStringLiteral("Podaj numery badań po --id"));
    return ids;
}

// Several studies go to files named after the output file with each study's number.
QString numberedPath(const QString& output, int id) {
    // With study 12, "wyniki.xml" becomes "wyniki_12.xml" in the same folder, and "wyniki" without
    // a suffix gives the same name. Just the last suffix is split off: "a.b.xml" becomes
    // "a.b_12.xml".
    const QFileInfo info(output);
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("xml") : info.suffix();
    return info.dir().filePath(
        QStringLiteral("%1_%2.%3").arg(info.completeBaseName()).arg(id).arg(suffix));
}

} // namespace

QString EksportCommand::summary() const {
    return QStringLiteral("zapis badań z pliku bazy danych do plików XML");
}

QString EksportCommand::help() const {
    return QStringLiteral(
        "Użycie: lomira-cli eksport --baza PLIK_BAZY (--id N[,N...] | --typ T | --wszystkie)\n"
        "                          WYJSCIE.xml\n\n"
        "Zapisuje badania z bazy danych w plikach XML do wymiany danych między bazami.\n"
        "  --id N,...    badania o podanych numerach\n"
        "  --typ T       wszystkie badania jednego rodzaju (0 krzywa kalibracji, 1 karta\n"
        "                średniej, 2 CUSUM, 3 próbek ślepych, 4 zakresu, 5 próbek\n"
        "                powtórzonych, 6 odzysk)\n"
        "  --wszystkie   wszystkie badania\n"
        "Jedno badanie wskazane opcją --id trafia do pliku WYJSCIE.xml; w pozostałych\n"
        "przypadkach każde badanie do pliku WYJSCIE_N.xml, gdzie N to numer badania.\n"
        "Wypisuje, co zapisano i czego nie; kod wyjścia 1, gdy któregoś badania nie zapisano.\n");
}

int EksportCommand::run(const QStringList& args, CliContext& context) {
    const auto parsed = CliArguments::parse(
        args, {QStringLiteral("--wszystkie")},
        {QStringLiteral("--baza"), QStringLiteral("--id"), QStringLiteral("--typ")});
    if (!parsed)
        return badInput(context, parsed.error());
    if (parsed->positional().size() != 1)
        return badInput(context, QStringLiteral("Podaj jeden plik wyjściowy WYJSCIE.xml"));
    const std::optional<QString> baza = parsed->value(QStringLiteral("--baza"));
    if (!baza)
        return badInput(context, QStringLiteral("Brak opcji --baza PLIK_BAZY"));
    const std::optional<QString> idText = parsed->value(QStringLiteral("--id"));
    const std::optional<QString> typText = parsed->value(QStringLiteral("--typ"));
    const bool all = parsed->has(QStringLiteral("--wszystkie"));
    // Adding the three as 0 or 1 refuses both none (sum 0) and several (sum 2 or 3).
    if (int(idText.has_value()) + int(typText.has_value()) + int(all) != 1)
        return badInput(context, QStringLiteral("Podaj jedno z: --id N, --typ T, --wszystkie"));
    // Without --id this is a successful empty list, so the check below passes and the numbers come
    // from the database later.
    Result<std::vector<int>> explicitIds = idText ? idList(*idText) : std::vector<int>{};
    if (!explicitIds)
        return badInput(context, explicitIds.error());
    // Stays empty for --wszystkie, which asks StoredStudyIds for studies without naming a kind.
    std::optional<int> typ;
    if (typText) {
        const Result<int> t =
            parseInteger(*typText, QStringLiteral("Rodzaj badania"), cLomira, cKartaOdzysku);
        if (!t)
            return badInput(context, t.error());
        typ = *t;
    }

    const auto db = CliDatabase::open(*baza, context.err);
    if (!db)
        return badInput(context, db.error());
    const Result<std::vector<int>> ids =
        idText ? explicitIds : StoredStudyIds((*db)->dataModule(), typ);
    if (!ids)
        return badInput(context, ids.error());
    // Reached with --typ or --wszystkie, since idList refuses an empty list. The arguments were
    // valid, so the code is kExitFailed and not the bad-input one.
    if (ids->empty()) {
        context.err << QStringLiteral("W bazie nie ma badań do zapisania.\n");
        return kExitFailed;
    }
    const QString output = parsed->positional().front();
    // The exact output name is used for a single --id number. A --typ search that finds one study
    // still gets a numbered file, so the naming does not depend on what the database holds.
    const bool oneFile = idText && ids->size() == 1;
    bool allWritten = true;
    for (const int id : *ids) {
        const QString path = oneFile ? output : numberedPath(output, id);
        const Status written = ExportStudy((*db)->study(), id, path, ProgramVersion());
        if (written) {
            context.out << QStringLiteral("Badanie nr %1 zapisano w pliku %2\n").arg(id).arg(path);
        } else {
            // One failure settles the exit code, but files already written stay and later studies
            // are still tried.
            allWritten = false;
            context.err
                << QStringLiteral("Badania nr %1 nie zapisano: %2\n").arg(id).arg(written.error());
        }
    }
    return allWritten ? kExitOk : kExitFailed;
}

} // namespace lomira::cli
