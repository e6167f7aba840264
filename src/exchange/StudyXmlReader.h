#pragma once

#include "base/Result.h"

#include <QString>
#include <QStringList>

namespace lomira {

class TLomiraV;
class TXmlDDocument;

// What the import window shows of a file before anything is read into a study.
struct XmlStudyHeader {
    QString substancja;
    QString metodyka;
    QString osoba;
    int typ = 0;
};

// The header of an exchange file already loaded into `document`; a document that holds
// no study is refused with a message naming `fileName`.
Result<XmlStudyHeader> Sprawdz_XML(const TXmlDDocument& document, const QString& fileName);

// Clears the study and fills it from the document. The ids of the substance, the method
// and the persons are those of another database and are not taken: the points' persons
// keep 0, and `analysts` receives the name of each point's analyst (index 0 for point 1)
// so that the caller can find them among its own persons. A value the study cannot hold
// refuses the file with a message naming the element; the study is then to be discarded.
Status Odczyt_XML(const TXmlDDocument& document, TLomiraV& study, QStringList& analysts);

// The id the file gives the card its card is compared with (`POROWN`): an id of the
// database the file came from, never to be stored as it stands. 0 when the file names none;
// an id that is no whole number of 0 or more refuses the file.
Result<int> Porownanie_XML(const TXmlDDocument& document);

} // namespace lomira
