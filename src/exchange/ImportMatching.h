#pragma once

#include <QString>
#include <QStringList>

namespace lomira {

class TListaOsob;
class TListaWskaznikow;
struct XmlStudyHeader;

// Where an imported study is to be stored, as positions in the program's lists: the
// substance, its method and the person whose names equal the file's, letter case aside;
// where none does, the first substance, its default method and the first person.
struct ImportChoice {
    int substance = 0;
    int method = 0;
    int person = -1; // -1 when the persons list is empty
    bool substanceFound = false;
    bool methodFound = false;
    bool personFound = false;
};

ImportChoice MatchImport(const XmlStudyHeader& header, const TListaWskaznikow& substances,
                         const TListaOsob& persons);
// The position of the file's method among the methods of substance `substance`, or its
// default method when no name matches.
int MatchMethod(const QString& method, const TListaWskaznikow& substances, int substance,
                bool* found = nullptr);

// The persons as the lists show them: first name, a space and last name.
QStringList PersonNames(const TListaOsob& persons);
// The id of the person listed under that name, letter case aside; 0 when there is none.
int PersonIdByName(const TListaOsob& persons, const QString& name);

} // namespace lomira
