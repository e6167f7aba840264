/*
 * Turns a loaded exchange document into a study, checking the values on the way. The small helpers
 * convert one attribute or text each and throw a Refusal when the value cannot be taken; the
 * public functions catch it and return its message, so it never leaves this code. Odczyt_XML
 * clears the study and hands it to readStudy, which must learn the type, the number of readings
 * and the number of points before it can read options, points and scales. Sprawdz_XML and
 * Porownanie_XML look at the document alone and need no study.
 */
#include "exchange/StudyXmlReader.h"

#include "calc/TWariantWzoru.h"
#include "exchange/XXmlDom.h"
#include "exchange/XmlText.h"
#include "model/TLomiraV.h"

#include <climits>
#include <cmath>

namespace lomira {

namespace {

// A value the study cannot take; thrown inside the reading and turned into its message.
struct Refusal {
    QString message;
};

QString nameOf(const TXmlDNode& element) {
    return QString::fromLatin1(element.nodeName());
}

// An empty attribute name means that the value is the element's own text, and the message then
// names the element alone. The value is quoted decoded but untrimmed, as the file gives it. As
// this never returns, callers may use the value after their check without another branch.
[[noreturn]] void refuse(const TXmlDNode& element, const QByteArray& attribute,
                         const QByteArray& value, const QString& why) {
    const QString where = attribute.isEmpty()
                              ? QStringLiteral("elementu %1").arg(nameOf(element))
                              : QStringLiteral("atrybutu %1 elementu %2")
                                    .arg(QString::fromLatin1(attribute), nameOf(element));
    throw Refusal{
        QStringLiteral("Błędna wartość %1: \"%2\" (%3)").arg(where, Dekoduj_XML(value), why)};
}

// For elements a file must have: a missing one refuses the file. Optional elements are looked up
// with SelectSingleNode directly and tested for null.
const TXmlDElement& need(const TXmlDNode& parent, const char* name) {
    const TXmlDElement* element = parent.SelectSingleNode(name);
    if (element == nullptr)
        throw Refusal{QStringLiteral("W pliku brak elementu %1").arg(QString::fromLatin1(name))};
    return *element;
}

// An empty or blank value is 0, not an error. Anything else must be a whole int: "3.5", "12a" and
// a number too large for int are refused.
int integerOf(const TXmlDNode& element, const QByteArray& attribute, const QByteArray& raw) {
    const QByteArray trimmed = raw.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    if (!ok)
        refuse(element, attribute, raw, QStringLiteral("to nie jest liczba całkowita"));
    return value;
}

// Both limits are allowed values. Since a blank value counts as 0, it passes where low is 0 but is
// refused where low is 1, as for the number of points.
int integerIn(const TXmlDNode& element, const QByteArray& attribute, const QByteArray& raw, int low,
              int high) {
    const int value = integerOf(element, attribute, raw);
    if (value < low || value > high)
        refuse(element, attribute, raw, QStringLiteral("dozwolone od %1 do %2").arg(low).arg(high));
    return value;
}

int integer(const TXmlDElement& element, const QByteArray& attribute) {
    return integerOf(element, attribute, element.GetAttr(attribute));
}

double real(const TXmlDElement& element, const QByteArray& attribute) {
    const QByteArray raw = element.GetAttr(attribute);
    const QByteArray trimmed = raw.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // The conversion itself accepts "inf" and "nan", so finiteness needs its own test. The decimal
    // sign is a point whatever the system's language; "1,5" is refused.
    if (!ok || !std::isfinite(value))
        refuse(element, attribute, raw, QStringLiteral("to nie jest liczba skończona"));
    return value;
}

// Never refuses: "TRUE" is true, and whatever differs from the word, even by a surrounding space,
// is false.
bool isTrue(const QByteArray& raw) {
    return raw.compare("true", Qt::CaseInsensitive) == 0;
}

bool boolean(const TXmlDElement& element, const QByteArray& attribute) {
    return isTrue(element.GetAttr(attribute));
}

// A missing element gives an empty text. The limit is applied after decoding, so an encoded
// character counts as one; a limit of -1 keeps the whole text.
QString textOf(const TXmlDNode& parent, const char* name, qsizetype maxLength) {
    const TXmlDElement* element = parent.SelectSingleNode(name);
    return element ? Dekoduj_XML(element->GetText()).left(maxLength) : QString();
}

QDateTime dateOf(const TXmlDElement& element, const QByteArray& attribute) {
    const QByteArray raw = element.GetAttr(attribute);
    if (raw.trimmed().isEmpty())
        return {};
    // The parts are taken by position: year from characters 0-3, month from 5-6, day from 8-9. A
    // part that is no number becomes 0 and makes the date invalid, which refuses the file. A blank
    // value has already returned a null date.
    const QDate day(raw.mid(0, 4).toInt(), raw.mid(5, 2).toInt(), raw.mid(8, 2).toInt());
    if (!day.isValid())
        refuse(element, attribute, raw, QStringLiteral("to nie jest data RRRR-MM-DD"));
    return QDateTime(day, QTime(0, 0));
}

TWariantWzoru formulaOf(const TXmlDElement& wzor) {
    const QByteArray raw = wzor.GetAttr("nr");
    const int nr = integerOf(wzor, "nr", raw);
    // A negative number falls back to the linear formula instead of refusing the file. Above the
    // last polynomial only kNone is accepted, so the cast below gets no other number from there.
    if (nr < 0)
        return kLiniowa;
    if (nr > kWielomian3st && nr != kNone)
        refuse(wzor, "nr", raw, QStringLiteral("nieznany wzór"));
    return static_cast<TWariantWzoru>(nr);
}

// Most attribute names are a stem plus the axis letter, such as "pocz" and "Y". The two
// automatic-limit names are passed in because their spelling differs between the axes: "autPoczY"
// but "autpoczX".
void readAxis(const TXmlDElement& e, TSkalaOsi& axis, char a, const QByteArray& autStart,
              const QByteArray& autEnd) {
    const QByteArray suffix(1, a);
    axis.Start = real(e, "pocz" + suffix);
    axis.Stop = real(e, "kon" + suffix);
    axis.Increment = real(e, "dzialka" + suffix);
    axis.koma = integer(e, "koma" + suffix);
    axis.czest = integer(e, "czest" + suffix);
    axis.AutMin = boolean(e, autStart);
    axis.AutMax = boolean(e, autEnd);
    axis.AutIncr = boolean(e, "autSkok" + suffix);
    axis.AutKoma = boolean(e, "autKoma" + suffix);
    axis.MinorCount = integer(e, "kreski" + suffix);
    // An automatic step is computed by the chart; a fixed one must move the axis on.
    if (!axis.AutIncr && axis.Increment <= 0)
        refuse(e, "dzialka" + suffix, e.GetAttr("dzialka" + suffix),
               QStringLiteral("działka osi musi być większa od zera"));
}

void readScale(const TXmlDNode& skala, const char* name, TSkalaWykresu& scale) {
    // Without the element the scale keeps what it held after the study was cleared; with it, both
    // axes are read in full and blank attributes become 0 or false.
    if (const TXmlDElement* e = skala.SelectSingleNode(name)) {
        readAxis(*e, scale.y, 'Y', "autPoczY", "autKonY");
        readAxis(*e, scale.x, 'X', "autpoczX", "autkonX");
    }
}

void readRejections(const TXmlDElement& e, T1Pomiar& p) {
    const QByteArray flags = e.GetAttr("odrzucone");
    // Checked before the loop, as each flag is stored at its position plus one: readings are
    // numbered from 1, so the last index written is at most kMaxOdczytow.
    if (flags.size() > kMaxOdczytow)
        refuse(e, "odrzucone", flags, QStringLiteral("najwyżej %1 znaków").arg(kMaxOdczytow));
    // A single flag speaks for the whole point and also for reading 1. Longer flags leave odrzucic
    // alone: "NTN" rejects reading 2 only.
    if (flags.size() == 1)
        p.odrzucic = flags.at(0) == 'T';
    for (qsizetype j = 0; j < flags.size(); ++j)
        p.odrzuc_odczyt.at(static_cast<std::size_t>(j + 1)) = flags.at(j) == 'T';
}

void readPoint(const TXmlDElement& e, TLomiraV& s, QStringList& analysts) {
    const int n = integer(e, "nr");
    // A point numbered outside 1 to the declared count is passed over, not refused. This also
    // keeps the index n - 1 into analysts valid. If a number occurs twice, the later element
    // overwrites the earlier one.
    if (n <= 0 || n > s.ile())
        return;
    T1Pomiar& p = s.Punkt(n);
    const int t = s.typ_danych;
    const int k = s.ilepowt();
    p.wart_x = real(e, "x");
    p.wart_y = real(e, "y");
    // The same rule as in the writer, and the two must change together. Curves and recovery cards
    // read from p1. A repeated-sample card with k = 4 reads p3 and p4, while with k = 2 it starts
    // at k + 1 = 3 and reads none, like the other cards.
    const int firstReading = (t == cLomira || t == cKartaOdzysku) ? 1
                             : (t == cKartaProbPowtorz && k > 2)  ? 3
                                                                  : k + 1;
    for (int j = firstReading; j <= k; ++j)
        p.odczyty.at(static_cast<std::size_t>(j)) = real(e, "p" + QByteArray::number(j));
    if (t != cLomira) {
        p.uwagi = Dekoduj_XML(e.GetAttr("data")).left(20);
        p.nr_proby = Dekoduj_XML(e.GetAttr("symbol")).left(20);
        analysts[n - 1] = Dekoduj_XML(e.GetAttr("analityk"));
    }
    if (t == cKartaOdzysku) {
        p.wart_v1 = real(e, "v1");
        p.wart_v2 = real(e, "v2");
        p.wart_v3 = real(e, "v3");
    }
    readRejections(e, p);
}

void readCardOptions(const TXmlDElement& root, TLomiraV& s) {
    if (s.typ_danych == cKartaProbSlepych) {
        if (const TXmlDElement* kps = root.SelectSingleNode("OPCJE_KPS")) {
            // The range is checked before the cast, so the enum receives 0 or 1 and nothing else.
            s.jak_KPS = static_cast<TJak_Kps>(
                integerIn(*kps, "rodzaj_danych", kps->GetAttr("rodzaj_danych"), 0, 1));
            s.a_do_KPS = real(*kps, "a");
            s.b_do_KPS = real(*kps, "b");
        }
    }
    if (const TXmlDElement* o = root.SelectSingleNode("OPCJE_KART")) {
        s.JedenPoziomRozstepu = boolean(*o, "jeden_poziom");
        s.RozstepProcnaWykr = boolean(*o, "na_wykresie_proc");
        s.WpisAnalitykow = boolean(*o, "wpis_analitykow");
        s.jak_Odzysk = static_cast<TJak_Odzysk>(
            integerIn(*o, "opcja_odzysku", o->GetAttr("opcja_odzysku"), 0, 1));
    }
}

void readNormative(const TXmlDElement& root, TLomiraV& s) {
    // The element and its STOSOWAC are required; the mean, deviation and range elements are
    // optional and leave the cleared values when absent.
    const TXmlDElement& norm = need(root, "WART_NORM");
    s.WartNorm.przyjete = isTrue(need(norm, "STOSOWAC").GetText());
    if (const TXmlDElement* e = norm.SelectSingleNode("SREDNIA")) {
        s.WartNorm.srednia1 = real(*e, "d");
        s.WartNorm.srednia2 = real(*e, "g");
    }
    if (const TXmlDElement* e = norm.SelectSingleNode("ODCHYLENIE")) {
        s.WartNorm.odchyl1 = real(*e, "d");
        s.WartNorm.odchyl2 = real(*e, "g");
    }
    if (const TXmlDElement* e = norm.SelectSingleNode("ROZSTEP"))
        s.WartNorm.przyjete_r = boolean(*e, "stosowac");
}

QStringList titleLines(const QString& text) {
    if (text.isEmpty())
        return {};
    // Both kinds of line break are reduced to one before splitting. "A\r\n\r\n" splits into "A",
    // "" and "", and dropping the last piece keeps the intended blank line.
    QStringList lines = QString(text)
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                            .split(QLatin1Char('\n'));
    // The writer ends every line with a break, so the last piece is no line.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void readStudy(const TXmlDElement& root, TLomiraV& s, QStringList& analysts) {
    const TXmlDElement& typ = need(root, "TYP");
    // The type comes first because the later steps branch on it: which options, point values and
    // scales are read, and whether normative values are required.
    s.typ_danych =
        static_cast<Ttyp_danych>(integerIn(typ, {}, typ.GetText(), cLomira, cKartaOdzysku));
    const TXmlDElement& liczba = need(root, "LICZBA");
    const int readings = integerIn(liczba, "ile_powt", liczba.GetAttr("ile_powt"), 0, kMaxOdczytow);
    // No readings, or a blank count, is taken as one. Both sizes must be set before the points are
    // read, since readPoint takes its limits from them.
    s.Setile_powt(readings == 0 ? 1 : readings);
    s.Setile(integerIn(liczba, "n", liczba.GetAttr("n"), 1, kMaxPunktow));
    const TXmlDElement& data = need(root, "DATA");
    s.data_pocz = dateOf(data, "pocz");
    s.data_kon = dateOf(data, "kon");
    if (s.typ_danych == cLomira) {
        if (const TXmlDElement* wzor = root.SelectSingleNode("WZOR"))
            s.domyslny_wzor = formulaOf(*wzor);
    }
    readCardOptions(root, s);
    s.symbol = textOf(root, "SYMBOL", 20);
    s.TytulWykrP = titleLines(textOf(root, "TYTUL", -1));
    s.param_pracy_przyrz = textOf(root, "PARAM_PRACY", 100);
    s.nr_przyrz = textOf(root, "NR_PRZYRZ", 80);
    // One empty name for each point, made before the loop because readPoint assigns by index. A
    // point absent from the file keeps its empty name, so the caller can still look up every
    // position.
    analysts = QStringList(s.ile(), QString());
    for (const TXmlDElement* point : need(root, "SERIE").SelectNodes("odczyt"))
        readPoint(*point, s, analysts);
    const TXmlDElement& skala = need(root, "SKALA");
    readScale(skala, "ZAKRESD", s.Skala[0]);
    if (s.typ_danych == cKartaZakresu)
        readScale(skala, "ZAKRESG", s.Skala[1]);
    if (s.typ_danych != cLomira)
        readNormative(root, s);
    s.uwagi.clear();
    for (const TXmlDElement* par : need(root, "UWAGI").SelectNodes("par"))
        s.uwagi << Dekoduj_XML(par->GetText());
}

} // namespace

Result<XmlStudyHeader> Sprawdz_XML(const TXmlDDocument& document, const QString& fileName) {
    const TXmlDElement* root = document.GetDocumentElement();
    // The presence of SUBSTANCJA below the root is the whole test for a study file. The other
    // header elements may be missing and leave empty texts or 0.
    const TXmlDElement* substancja = root ? root->SelectSingleNode("SUBSTANCJA") : nullptr;
    if (substancja == nullptr)
        return Result<XmlStudyHeader>::failure(
            QStringLiteral("To nie jest plik zawierający dane z programu \"Lomira\" dla Windows") +
            QLatin1Char('\r') + fileName);
    XmlStudyHeader header;
    header.substancja = Dekoduj_XML(substancja->GetAttr("nazwa"));
    if (const TXmlDElement* metodyka = root->SelectSingleNode("METODYKA"))
        header.metodyka = Dekoduj_XML(metodyka->GetAttr("nazwa"));
    if (const TXmlDElement* osoba = root->SelectSingleNode("OSOBA"))
        header.osoba = Dekoduj_XML(osoba->GetAttr("imie_i_nazwisko"));
    if (const TXmlDElement* typ = root->SelectSingleNode("TYP"))
        header.typ = typ->GetText().trimmed().toInt();
    return header;
}

Status Odczyt_XML(const TXmlDDocument& document, TLomiraV& study, QStringList& analysts) {
    // Done before the root is checked, so even a document without one leaves nothing of the
    // previous study. A refusal later on leaves the study partly filled.
    study.Clear();
    analysts.clear();
    const TXmlDElement* root = document.GetDocumentElement();
    if (root == nullptr)
        return Status::failure(QStringLiteral("W pliku brak elementu głównego"));
    try {
        readStudy(*root, study, analysts);
    } catch (const Refusal& refusal) {
        return Status::failure(refusal.message);
    }
    return success();
}

Result<int> Porownanie_XML(const TXmlDDocument& document) {
    const TXmlDElement* root = document.GetDocumentElement();
    const TXmlDElement* porown = root ? root->SelectSingleNode("POROWN") : nullptr;
    if (porown == nullptr)
        return 0;
    try {
        // Porownanie_XML runs on its own, outside Odczyt_XML, and so needs its own catch for a
        // negative or malformed id.
        return integerIn(*porown, "id", porown->GetAttr("id"), 0, INT_MAX);
    } catch (const Refusal& refusal) {
        return Result<int>::failure(refusal.message);
    }
}

} // namespace lomira
