/*
 * Stores the study of one XML file as a new study of a database file and reports what was stored.
 * The work is a chain of checks, each of which stops the command with its own message: options,
 * database, document, header, names, person. The names in the header are matched against the lists
 * of the open database, giving positions that are then turned into ids. ImportStudy comes last,
 * when its whole target is known.
 */
#include "app/cli/ImportCommand.h"

#include "app/cli/CliArguments.h"
#include "app/cli/CliDatabase.h"
#include "exchange/ImportMatching.h"
#include "exchange/StudyExchange.h"
#include "exchange/StudyXmlReader.h"
#include "exchange/XXmlDom.h"
#include "model/StudyTypes.h"

#include <climits>

namespace lomira::cli {

namespace {

// The person a command-line import stores the study under: the one given, else the
// file's person found by name; without a user to pick one, nobody is guessed.
Result<int> chosenPerson(const CliArguments& args, const TListaOsob& persons,
                         const ImportChoice& choice, const XmlStudyHeader& header) {
    // An explicit --osoba wins even when the file's own person was found by name.
    if (const auto given = args.value(QStringLiteral("--osoba"))) {
        const Result<int> id = parseInteger(*given, QStringLiteral("Osoba"), 1, INT_MAX);
        // Only a number that parsed is looked up; a malformed or out-of-range one skips this test
        // and leaves with its own error through the return below.
        if (id && persons.indexOfPerson(*id) < 0)
            return Result<int>::failure(QStringLiteral("W bazie nie ma osoby nr %1").arg(*id));
        return id;
    }
    // choice.person may be used only when personFound is set, so this test has to stay ahead of
    // the lookup.
    if (!choice.personFound)
        return Result<int>::failure(
            QStringLiteral("W bazie nie ma osoby \"%1\"; wskaż osobę opcją --osoba ID")
                .arg(header.osoba));
    // The match gives a position in the list while the caller needs an id, the same kind of number
    // --osoba supplies.
    return persons.idOfPersonAt(choice.person);
}

} // namespace

QString ImportCommand::summary() const {
    return QStringLiteral("zapis badania z pliku XML w pliku bazy danych");
}

QString ImportCommand::help() const {
    return QStringLiteral(
        "Użycie: lomira-cli import --baza PLIK_BAZY [--osoba ID] PLIK.xml\n\n"
        "Zapisuje badanie z pliku XML jako nowe badanie w bazie danych, pod wskaźnikiem\n"
        "i metodyką o nazwach z pliku (wielkość liter bez znaczenia) i pod osobą z pliku\n"
        "albo osobą o numerze ID. Analitycy punktów są szukani w bazie po nazwisku.\n"
        "Plik, którego nie da się zapisać bez zgadywania, jest odrzucany (kod wyjścia 2)\n"
        "i baza pozostaje bez zmian.\n");
}

int ImportCommand::run(const QStringList& args, CliContext& context) {
    const auto parsed =
        CliArguments::parse(args, {}, {QStringLiteral("--baza"), QStringLiteral("--osoba")});
    if (!parsed)
        return badInput(context, parsed.error());
    if (parsed->positional().size() != 1)
        return badInput(context, QStringLiteral("Podaj jeden plik PLIK.xml"));
    const std::optional<QString> baza = parsed->value(QStringLiteral("--baza"));
    if (!baza)
        return badInput(context, QStringLiteral("Brak opcji --baza PLIK_BAZY"));
    const auto db = CliDatabase::open(*baza, context.err);
    if (!db)
        return badInput(context, db.error());

    const QString fileName = parsed->positional().front();
    TXmlDDocument document;
    if (const Status loaded = document.Load(fileName); !loaded)
        return badInput(context, loaded.error());
    const Result<XmlStudyHeader> header = Sprawdz_XML(document, fileName);
    if (!header)
        return badInput(context, header.error());
    // A reference into the open database, so db has to stay alive as long as it is used.
    const TListaWskaznikow& substances = (*db)->substances();
    const ImportChoice choice = MatchImport(*header, substances, (*db)->persons());
    // The substance is tested before the method because a method is addressed within its
    // substance: choice.method has no meaning without a valid choice.substance.
    if (!choice.substanceFound)
        return badInput(context,
                        QStringLiteral("W bazie nie ma wskaźnika \"%1\"").arg(header->substancja));
    if (!choice.methodFound)
        return badInput(context, QStringLiteral("Wskaźnik \"%1\" nie ma w bazie metodyki \"%2\"")
                                     .arg(header->substancja, header->metodyka));
    const Result<int> person = chosenPerson(*parsed, (*db)->persons(), choice, *header);
    if (!person)
        return badInput(context, person.error());

    // Positions become ids here. The pointer from Substancja is dereferenced unchecked, which
    // relies on the substanceFound test above.
    const ImportTarget target{substances.Substancja(choice.substance)->id,
                              substances.Id_metody(choice.substance, choice.method), *person};
    const Result<int> id =
        ImportStudy((*db)->dataModule(), (*db)->study(), document, target, (*db)->persons());
    if (!id)
        return badInput(context,
                        QStringLiteral("Pliku %1 nie zaimportowano: %2").arg(fileName, id.error()));
    // The number fills %1 first, then one call fills %2 to %5 together, so a name that contains
    // something like "%4" is not taken for a placeholder.
    context.out << QStringLiteral("Zapisano badanie nr %1: %2, %3, %4, %5\n")
                       .arg(*id)
                       .arg(substances.Nazwa(choice.substance),
                            substances.Metoda(choice.substance, choice.method)->nazwa,
                            (*db)->persons().fullName(*person),
                            StudyTypeNames().value((*db)->study().typ_danych));
    return kExitOk;
}

} // namespace lomira::cli
