/*
 * Builds the exchange file of one study as bytes in memory; putting them on disk is left to the
 * caller. Zapis_XML refits a curve, then adds the elements line by line to a Lines buffer, with
 * odczyt, zakres and cardValues supplying the points, scales and card values. The markup is joined
 * by hand, so free text has to pass through Koduj_XML. Element and attribute names, and the rule
 * for which readings are written, must match those StudyXmlReader looks up.
 */
#include "exchange/StudyXmlWriter.h"

#include "exchange/XmlText.h"
#include "model/StudyTypes.h"
#include "model/TLomiraVD.h"

namespace lomira {

namespace {

// The closing quote is followed by a space, which separates this attribute from the next: the
// value 5 becomes "5" and a blank. Some callers add no space of their own, as between r and a in
// WYNIKI. Nothing is encoded here, so text must come already encoded.
QByteArray quoted(const QByteArray& bytes) {
    return '"' + bytes + "\" ";
}
QByteArray text(const QString& value) {
    return quoted(Koduj_XML(value));
}
QByteArray integer(int value) {
    return quoted(QByteArray::number(value));
}
QByteArray real(double value) {
    return quoted(FormatXmlReal(value));
}
QByteArray boolean(bool value) {
    return value ? "\"true\" " : "\"false\" ";
}
// An invalid date gives an empty attribute, which the reader takes back as no date.
QByteArray date(const QDateTime& value) {
    return text(value.date().toString(QStringLiteral("yyyy-MM-dd")));
}
QByteArray tagText(const char* tag, const QString& value) {
    return QByteArray("<") + tag + ">" + Koduj_XML(value) + "</" + tag + ">";
}

class Lines {
public:
    void add(const QByteArray& line) { m_bytes += line + "\r\n"; }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// With at most one reading the flag comes from the point's own odrzucic; with more, from the
// readings, numbered from 1. Three readings with the second rejected give "NTN". The length
// matters, because the reader sets odrzucic from a single flag only.
QByteArray rejectFlags(const T1Pomiar& p, int readings) {
    if (readings <= 1)
        return p.odrzucic ? "T" : "N";
    QByteArray flags;
    for (int j = 1; j <= readings; ++j)
        flags += p.odrzuc_odczyt.at(static_cast<std::size_t>(j)) ? 'T' : 'N';
    return flags;
}

QByteArray odczyt(const TLomiraV& s, int i) {
    const T1Pomiar& p = s.Punkt(i);
    const int t = s.typ_danych;
    const int k = s.ilepowt();
    QByteArray line = "<odczyt nr=" + integer(i) + " x=" + real(p.wart_x) + " y=" + real(p.wart_y);
    if (t == cKartaOdzysku)
        line += " v1=" + real(p.wart_v1) + " v2=" + real(p.wart_v2) + " v3=" + real(p.wart_v3);
    // Must stay equal to the reader's rule: a reading it expects but does not find would come back
    // as 0. For a repeated-sample card with k = 5 this writes p3, p4 and p5; with k = 2 it writes
    // none.
    const int firstReading = (t == cLomira || t == cKartaOdzysku) ? 1
                             : (t == cKartaProbPowtorz && k > 2)  ? 3
                                                                  : k + 1;
    for (int j = firstReading; j <= k; ++j)
        line +=
            "p" + QByteArray::number(j) + "= " + real(p.odczyty.at(static_cast<std::size_t>(j)));
    // The analyst goes out both as name and as id, but the reader takes only the name, since ids
    // differ between databases.
    if (t != cLomira) {
        line += " data= " + text(p.uwagi) + " symbol = " + text(p.nr_proby) +
                " analityk = " + text(p.NazwiskoOsoby(s.Srodowisko().nazwy)) +
                " id_analityka = " + integer(p.id_osoby);
    }
    return line + " odrzucone = " + quoted(rejectFlags(p, k)) + " />";
}

// One element spread over four lines: the first opens it and only the last closes it, so none can
// be left out. The letter completes the element name, 'D' giving ZAKRESD. The lower-case
// "autpoczX" and "autkonX" are the spellings the reader asks for.
void zakres(Lines& out, char letter, const TSkalaWykresu& skala) {
    const TSkalaOsi& y = skala.y;
    const TSkalaOsi& x = skala.x;
    out.add(QByteArray("<ZAKRES") + letter + "  poczY=" + real(y.Start) + " konY=" + real(y.Stop) +
            " dzialkaY=" + real(y.Increment) + " komaY=" + integer(y.koma) +
            " czestY= " + integer(y.czest) + " poczX=" + real(x.Start) + " konX=" + real(x.Stop) +
            " dzialkaX =" + real(x.Increment) + " komaX=" + integer(x.koma) +
            " czestX=" + integer(x.czest));
    out.add("autPoczY=" + boolean(y.AutMin) + " autKonY=" + boolean(y.AutMax) +
            " autSkokY=" + boolean(y.AutIncr) + " autKomaY=" + boolean(y.AutKoma));
    out.add("autpoczX=" + boolean(x.AutMin) + " autkonX=" + boolean(x.AutMax) +
            " autSkokX=" + boolean(x.AutIncr) + " autKomaX= " + boolean(x.AutKoma));
    out.add("kreskiX=" + integer(x.MinorCount) + " kreskiY= " + integer(y.MinorCount) + "/>");
}

void cardValues(Lines& out, const TLomiraVD& s) {
    const TWartNormat& w = s.WartNorm;
    // Written even when there is no compared card: the id is then 0, which the reader takes as
    // none.
    out.add("<POROWN id=" + integer(s.Dodatkowe(1).id) + "/>");
    out.add("<WART_NORM>");
    // The word stands without blanks around it, because the reader compares the element's text
    // untrimmed and would take " true " for false.
    out.add(QByteArray("  <STOSOWAC>") + (w.przyjete ? "true" : "false") + "</STOSOWAC>");
    out.add("  <SREDNIA    d=" + real(w.srednia1) + " g= " + real(w.srednia2) + "/>");
    out.add("  <ODCHYLENIE d=" + real(w.odchyl1) + " g= " + real(w.odchyl2) + "/>");
    if (s.typ_danych == cKartaProbPowtorz)
        out.add("  <ROZSTEP R=" + real(w.odchyl2) + " stosowac = " + boolean(w.przyjete_r) + "/>");
    out.add("</WART_NORM>");
}

} // namespace

// Not a pure output step: for a curve it recomputes the results inside the caller's study, which
// is why s is not const. The formula and results written below thus belong to the points as they
// are now.
QByteArray Zapis_XML(TLomiraVD& s, const QString& version) {
    const int t = s.typ_danych;
    if (t == cLomira)
        s.Obliczenie_krzywej(s.domyslny_wzor);
    Lines out;
    out.add("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    out.add("<DANE>");
    out.add("<OPIS>Dane wyeksportowane z programu Lomira dla Windows");
    out.add(" <PROGRAM>");
    out.add("   " + tagText("WERSJA", version.isEmpty() ? QStringLiteral("?") : version));
    out.add("   " + tagText("AUTOR", QStringLiteral("Lomira dla Windows - laboratoryjne "
                                                    "krzywe wzorcowania i karty kontrolne")));
    out.add(" </PROGRAM>");
    out.add("</OPIS>");
    out.add(tagText("TYP", QString::number(t)));
    out.add(tagText("RODZAJ_DANYCH", StudyTypeNames().value(t)));
    // The reader sizes its study from these two counts and skips points numbered above n, so n has
    // to be the count used by the loop in SERIE.
    out.add("<LICZBA n=" + integer(s.ile()) + " ile_powt =" + integer(s.ilepowt()) + " />");
    out.add("<DATA pocz=" + date(s.data_pocz) + " kon = " + date(s.data_kon) + "/>");
    out.add("<SUBSTANCJA id=" + integer(s.id_substan) + " nazwa=" + text(s.Substancja()) +
            " nazwad=" + text(s.SubstancjaD()) + " nazwaX= " + text(s.NazwaX()) +
            " jednX=" + text(s.Jedn_X()) + "/>");
    out.add("<METODYKA id=" + integer(s.id_metody) + " nazwa=" + text(s.metodyka()) +
            " nazwaY= " + text(s.NazwaY()) + " jednY=" + text(s.Jedn_Y()) + "/>");
    out.add("<OSOBA id=" + integer(s.id_osoby) + " imie_i_nazwisko= " + text(s.nazwisko()) + "/>");
    if (t == cLomira) {
        out.add("<WZOR nr= " + integer(s.domyslny_wzor) + " rownanie=" + text(s.zapis_wzoru()) +
                "/>");
        // For other users of the file: the reader takes the formula number from WZOR but does not
        // read these results.
        out.add("<WYNIKI r=" + real(s.R) + "a= " + real(s.AX) + " b= " + real(s.BX) +
                " c= " + real(s.CX) + " d= " + real(s.DX) + " RSD = " + real(s.odchyl) + "/>");
    }
    if (t == cKartaProbSlepych)
        out.add("<OPCJE_KPS rodzaj_danych=" + integer(s.jak_KPS) + " a=" + real(s.a_do_KPS) +
                " b=" + real(s.b_do_KPS) + "/>");
    if (t != cLomira)
        out.add("<OPCJE_KART jeden_poziom= " + boolean(s.JedenPoziomRozstepu) +
                "  na_wykresie_proc = " + boolean(s.RozstepProcnaWykr) +
                " wpis_analitykow = " + boolean(s.WpisAnalitykow) +
                " wpis_numerow_prob =" + boolean(s.Wprowadzone_nry_prob()) +
                " opcja_odzysku = " + integer(s.jak_Odzysk) + "/>");
    out.add(tagText("SYMBOL", s.symbol));
    QString title;
    // Each line ends with a break, the last one too. The titles "A" and "B" become "A\r\nB\r\n",
    // from which the reader drops just the final empty piece, so blank title lines survive.
    for (const QString& line : s.TytulWykrP)
        title += line + QStringLiteral("\r\n");
    out.add(tagText("TYTUL", title));
    out.add(tagText("PARAM_PRACY", s.param_pracy_przyrz));
    out.add(tagText("NR_PRZYRZ", s.nr_przyrz));
    // SERIE, SKALA and UWAGI are written even if they have nothing inside, because the reader
    // refuses a file lacking one of them.
    out.add("<SERIE>");
    for (int i = 1; i <= s.ile(); ++i)
        out.add(odczyt(s, i));
    out.add("</SERIE>");
    out.add("<SKALA>");
    zakres(out, 'D', s.Skala[0]);
    if (t == cKartaZakresu)
        zakres(out, 'G', s.Skala[1]);
    out.add("</SKALA>");
    // The reader requires WART_NORM for every type but a curve, so this condition has to mirror
    // the one there.
    if (t != cLomira)
        cardValues(out, s);
    out.add("<UWAGI>");
    for (const QString& line : s.uwagi)
        out.add("  " + tagText("par", line));
    out.add("</UWAGI>");
    out.add("</DANE>");
    return out.bytes();
}

} // namespace lomira
