/*
 * Finds the program's substance, method and person for names that come from outside, comparing
 * them without regard to letter case. The answers are positions in the lists, except for
 * PersonIdByName, which goes on to an id. With no match, MatchImport proposes a default and leaves
 * the matching found flag false.
 */
#include "exchange/ImportMatching.h"

#include "db/persons/TListaOsob.h"
#include "db/substances/TListaWskaznikow.h"
#include "exchange/StudyXmlReader.h"

namespace lomira {

namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int indexOfName(const QStringList& names, const QString& name) {
    for (int i = 0; i < names.size(); ++i) {
        if (sameName(names.at(i), name))
            return i;
    }
    return -1;
}

} // namespace

int MatchMethod(const QString& method, const TListaWskaznikow& substances, int substance,
                bool* found) {
    // The flag is cleared before the first return, so the caller's variable is set on each path
    // out.
    const TSubstan* s = substances.Substancja(substance);
    if (found)
        *found = false;
    if (s == nullptr)
        return 0;
    for (int nr = 0; nr < static_cast<int>(s->metody.size()); ++nr) {
        if (sameName(s->Nazwa_metody(nr), method)) {
            if (found)
                *found = true;
            return nr;
        }
    }
    return s->Nr_def_met();
}

// Names keep the order of lista_osob(), so an index found here serves as a position in the persons
// list.
QStringList PersonNames(const TListaOsob& persons) {
    QStringList names;
    for (const TDaneOsoby& person : persons.lista_osob())
        names << persons.fullName(person.id);
    return names;
}

int PersonIdByName(const TListaOsob& persons, const QString& name) {
    if (name.isEmpty())
        return 0;
    // An unlisted name passes -1 to idOfPersonAt; callers count on 0 coming back for it.
    return persons.idOfPersonAt(indexOfName(PersonNames(persons), name));
}

ImportChoice MatchImport(const XmlStudyHeader& header, const TListaWskaznikow& substances,
                         const TListaOsob& persons) {
    ImportChoice choice;
    QStringList names;
    for (int nr = 0; nr < substances.Count(); ++nr)
        names << substances.Nazwa(nr);
    const int substance = indexOfName(names, header.substancja);
    choice.substanceFound = substance >= 0;
    // Not found is -1, which max turns into 0, the first substance. The file's method name is then
    // ignored, since it belongs to another substance, and methodFound stays false.
    choice.substance = std::max(substance, 0);
    choice.method = choice.substanceFound
                        ? MatchMethod(header.metodyka, substances, substance, &choice.methodFound)
                        : MatchMethod(QString(), substances, 0);
    const QStringList people = PersonNames(persons);
    const int person = indexOfName(people, header.osoba);
    choice.personFound = person >= 0;
    choice.person = choice.personFound ? person : (people.isEmpty() ? -1 : 0);
    return choice;
}

} // namespace lomira
