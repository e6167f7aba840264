/*
 * Tests the exchange of studies as XML: how characters and numbers become bytes, the exact file a
 * study gives, and what comes back when files are read. The fixture fills a source study, writes
 * it to bytes, loads those into a document tree and reads the tree into a second study, so a test
 * can compare the two or change a line in between. Both studies are built on one environment,
 * through which names are looked up. The refusal test starts from a good file and spoils one place
 * in it, so the expected message is tied to that place.
 */
#include "../model/StudyTestSupport.h"
#include "ExchangeStudies.h"
#include "exchange/StudyXmlReader.h"
#include "exchange/StudyXmlWriter.h"
#include "exchange/XXmlDom.h"
#include "exchange/XmlText.h"
#include "model/TLomiraVD.h"

#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::test;

namespace {

// Members are destroyed in reverse order, so the studies go before env, and env before the names
// it points to. A test that reads several files reads them into the same target, one after
// another.
class StudyXml : public ::testing::Test {
protected:
    void SetUp() override {
        names.substances[3] = {QStringLiteral("Azotany & \"NO3\""), QStringLiteral("azotanów"),
                               QStringLiteral("Stężenie"), QStringLiteral("mg/l")};
        names.methods[4] = {QStringLiteral("UV 220 nm"), QStringLiteral("Absorbancja"),
                            QStringLiteral("-"), false};
        names.persons[1] = QStringLiteral("Anna Kowalska");
        names.persons[2] = QStringLiteral("Jan Nowak");
        // The studies were already built on env when this runs; they still find the names because
        // the lookup happens when a name is needed, not when the study is made.
        env.nazwy = &names;
    }

    // The three ids match the entries made in SetUp, so the file carries known names. source keeps
    // the filled study, which lets a test compare it with target after reading the bytes back.
    QByteArray written(Ttyp_danych typ, int points = 4) {
        fillForExchange(source, typ, points);
        source.id_substan = 3;
        source.id_metody = 4;
        source.id_osoby = 2;
        return Zapis_XML(source, QStringLiteral("2.1.0"));
    }

    Status read(const QByteArray& file) {
        TXmlDDocument document;
        const Status loaded = document.LoadXML(file);
        // A text that does not load never reaches Odczyt_XML, so target stays untouched and the
        // loader's own message is returned.
        if (!loaded)
            return loaded;
        return Odczyt_XML(document, target, analysts);
    }

    // The file with one line replaced (the lines are matched by their beginning).
    QByteArray withLine(const QByteArray& file, const QByteArray& start, const QByteArray& line) {
        // Splitting at LF alone leaves the CR at the end of each piece. The replacement therefore
        // gets its own CR, and the join restores the CR LF endings.
        QList<QByteArray> lines = file.split('\n');
        for (QByteArray& l : lines) {
            // Every line with this beginning is replaced, not just the first, and leading spaces
            // count. The closing quote in a start such as odczyt nr="1" keeps nr="10" from
            // matching. An empty replacement removes the text but leaves a blank line.
            if (l.startsWith(start))
                l = line + "\r";
        }
        return lines.join('\n');
    }

    MapNameLookup names;
    StudyEnvironment env;
    TLomiraVD source{env};
    TLomiraVD target{env};
    QStringList analysts;
};

} // namespace

TEST(XmlText, CharactersAreEncodedByTheTable) {
    // Polish letters become two UTF-8 bytes, while é and the euro sign become one byte each.
    // Typographic quotes share the reference of the plain quote, and × or a dash falls back to a
    // plain character. À, Þ, ð, ö, ù and ÿ leave nothing at all, whereas U+4E2D leaves a question
    // mark.
    const std::vector<std::pair<QString, QByteArray>> cases = {
        {QStringLiteral("a\"b\u201Dc\u201Ed"), "a&#34;b&#34;c&#34;d"},
        {QStringLiteral("&'<>"), "&#38;&#39;&lt;&gt;"},
        {QStringLiteral("1\u00A02"), "1 2"},
        {QStringLiteral("§°±µ"), "&#167;&#176;&#177;&#181;"},
        {QStringLiteral("2×3–4—5•"), "2x3-4-5*"},
        {QStringLiteral("ąŁó"), "\xC4\x85\xC5\x81\xC3\xB3"},
        {QStringLiteral("ÀÞðöùÿ"), ""},
        {QStringLiteral("é\u20AC"), "\xE9\x80"},
        {QStringLiteral("\u4E2D"), "?"},
        {QStringLiteral("a\r\nb"), "a\r\nb"},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(Koduj_XML(text), bytes) << text.toStdString();
}

TEST(XmlText, DecodingGivesBackWhatTheTableKeeps) {
    // The literal &#38; at the end checks that decoding runs once: its ampersand is encoded,
    // giving &#38;#38;, and decoding must return &#38; and not a bare ampersand.
    const QString all = QStringLiteral("Zażółć gęślą jaźń ŻÓŁW ĄĆĘŃŚŹ & < > \" ' ° ± µ § é &#38;");
    EXPECT_EQ(Dekoduj_XML(Koduj_XML(all)), all);
    // Encoding loses something here, so the replacements come back: x for ×, a hyphen for the
    // dash, a plain space for the no-break space, and nothing for À.
    EXPECT_EQ(Dekoduj_XML(Koduj_XML(QStringLiteral("2×3–4\u00A0À"))), QStringLiteral("2x3-4 "));
    // Number 8364 is not decoded and stays as written, while 34 becomes a quote.
    EXPECT_EQ(Dekoduj_XML("&#8364; &#34;"), QStringLiteral("&#8364; \""));
}

TEST(XmlText, RealsHaveFifteenDigitsAndAPointInEveryLocale) {
    // Values are rounded to fifteen significant digits: 99999.99999999999 has sixteen, so it
    // rounds up to 100000. Fifteen whole digits still print plainly, but 1e15 takes an exponent,
    // written without a plus sign or padding. Among small values, 0.00001 is still plain and
    // 1.5E-7 is not.
    const std::vector<std::pair<double, QByteArray>> cases = {
        {0, "0"},
        {1, "1"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {1e-5, "0.00001"},
        {1.5e-7, "1.5E-7"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {-3.3e21, "-3.3E21"},
        {2.0 / 3 * 1e-9, "6.66666666666667E-10"},
        {99999.99999999999, "100000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatXmlReal(value), text) << value;
}

// The file is compared byte for byte, so the uneven blanks around the equals signs and the CR LF
// endings belong to the format being held here. A change in the writer's spacing fails this test
// even if the reader would accept it.
TEST_F(StudyXml, ShewhartCardIsWrittenLineByLine) {
    fillForExchange(source, cShewhart, 1);
    source.id_substan = 3;
    source.id_metody = 4;
    source.id_osoby = 2;
    // Set after the fill so that it cannot overwrite them. In the file the title line ends with
    // its own CR LF inside TYTUL, the remark gets a par element, and the 17 below becomes the id
    // of POROWN.
    source.TytulWykrP = {QStringLiteral("T")};
    source.uwagi = {QStringLiteral("u")};
    source.Dodatkowe(1).id = 17;
    // Some literals are split right after a hex escape because the escape takes in every hex digit
    // that follows: without the break before "enie", the e would be read as part of \xBC.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<DANE>\r\n"
        "<OPIS>Dane wyeksportowane z programu Lomira dla Windows\r\n"
        " <PROGRAM>\r\n"
        "   <WERSJA>2.1.0</WERSJA>\r\n"
        "   <AUTOR>Lomira dla Windows - laboratoryjne krzywe wzorcowania i karty "
        "kontrolne</AUTOR>\r\n"
        " </PROGRAM>\r\n"
        "</OPIS>\r\n"
        "<TYP>1</TYP>\r\n"
        "<RODZAJ_DANYCH>Karta kontrolna \xC5\x9Bredniej (analiz pojedynczych)</RODZAJ_DANYCH>\r\n"
        "<LICZBA n=\"1\"  ile_powt =\"1\"  />\r\n"
        "<DATA pocz=\"2024-03-03\"  kon = \"2024-11-17\" />\r\n"
        "<SUBSTANCJA id=\"3\"  nazwa=\"Azotany &#38; &#34;NO3&#34;\"  nazwad=\"azotan\xC3\xB3w\"  "
        "nazwaX= \"St\xC4\x99\xC5\xBC"
        "enie\"  jednX=\"mg/l\" />\r\n"
        "<METODYKA id=\"4\"  nazwa=\"UV 220 nm\"  nazwaY= \"Absorbancja\"  jednY=\"-\" />\r\n"
        "<OSOBA id=\"2\"  imie_i_nazwisko= \"Jan Nowak\" />\r\n"
        "<OPCJE_KART jeden_poziom= \"true\"   na_wykresie_proc = \"false\"  wpis_analitykow = "
        "\"true\"  wpis_numerow_prob =\"true\"  opcja_odzysku = \"1\" />\r\n"
        "<SYMBOL>K-\xC5\x9B/7 &#38; &lt;x&gt;</SYMBOL>\r\n"
        "<TYTUL>T\r\n</TYTUL>\r\n"
        "<PARAM_PRACY>540 nm, kuweta 1 cm</PARAM_PRACY>\r\n"
        "<NR_PRZYRZ>Spektrofotometr Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 "
        "ja\xC5\xBA\xC5\x84 \xC5\xBB\xC3\x93\xC5\x81W</NR_PRZYRZ>\r\n"
        "<SERIE>\r\n"
        "<odczyt nr=\"1\"  x=\"2.7\"  y=\"1.25\"  data= \"2024-03-01\"  symbol = \"P/1 "
        "\xC5\x82\"  analityk = \"Jan Nowak\"  id_analityka = \"2\"  odrzucone = \"N\"  />\r\n"
        "</SERIE>\r\n"
        "<SKALA>\r\n"
        "<ZAKRESD  poczY=\"-1\"  konY=\"1\"  dzialkaY=\"0.25\"  komaY=\"3\"  czestY= \"2\"  "
        "poczX=\"0.5\"  konX=\"9.5\"  dzialkaX =\"0.5\"  komaX=\"2\"  czestX=\"1\" \r\n"
        "autPoczY=\"true\"  autKonY=\"false\"  autSkokY=\"true\"  autKomaY=\"true\" \r\n"
        "autpoczX=\"false\"  autkonX=\"true\"  autSkokX=\"false\"  autKomaX= \"true\" \r\n"
        "kreskiX=\"4\"  kreskiY= \"1\" />\r\n"
        "</SKALA>\r\n"
        "<POROWN id=\"17\" />\r\n"
        "<WART_NORM>\r\n"
        "  <STOSOWAC>true</STOSOWAC>\r\n"
        "  <SREDNIA    d=\"1.5\"  g= \"2.5\" />\r\n"
        "  <ODCHYLENIE d=\"0.25\"  g= \"0.125\" />\r\n"
        "</WART_NORM>\r\n"
        "<UWAGI>\r\n"
        "  <par>u</par>\r\n"
        "</UWAGI>\r\n"
        "</DANE>\r\n";
    EXPECT_EQ(Zapis_XML(source, QStringLiteral("2.1.0")), expected);
}

TEST_F(StudyXml, ReadingsWrittenPerType) {
    // Each case holds the type, the replicate count, a piece the odczyt line must contain and one
    // it must not. For cKartaProbPowtorz two replicates give no p attribute, and three give p3 but
    // still no p1. In NTN each letter stands for one replicate, so here the second is rejected.
    const std::vector<std::tuple<Ttyp_danych, int, QByteArray, QByteArray>> cases = {
        {cLomira, 1, "p1= \"11.5\"  odrzucone = \"N\"", "p2="},
        {cLomira, 3, "p3= \"13.5\"  odrzucone = \"NTN\"", "p4="},
        {cShewhart, 1, "id_analityka = \"2\"  odrzucone", "p1="},
        {cKartaProbPowtorz, 2, "id_analityka", "p"},
        {cKartaProbPowtorz, 3, " p3= \"13.5\"  data", "p1="},
        {cKartaOdzysku, 2, "v3=\"-1\" p1= \"11.5\" p2= \"12.5\"  data=", "p3="},
    };
    for (const auto& [typ, k, present, absent] : cases) {
        fillForExchange(source, typ, 1);
        source.Setile_powt(k);
        const QByteArray file = Zapis_XML(source, {});
        // With one point in the study, the first odczyt line is the only one.
        const qsizetype start = file.indexOf("<odczyt");
        const QByteArray line = file.mid(start, file.indexOf('\n', start) - start);
        EXPECT_TRUE(line.contains(present)) << typ << " " << line.toStdString();
        // The blank in front ties the text to the start of an attribute name, so a name or value
        // that merely contains it does not count.
        EXPECT_FALSE(line.contains(" " + absent)) << typ << " " << line.toStdString();
    }
}

TEST_F(StudyXml, EveryTypeComesBackMemberByMember) {
    for (const Ttyp_danych typ : {cLomira, cShewhart, cCusum, cKartaProbSlepych, cKartaZakresu,
                                  cKartaProbPowtorz, cKartaOdzysku}) {
        // One target takes all the types in turn, so a value left over from the previous type
        // shows up as a difference wherever expectSameExchanged compares it.
        SCOPED_TRACE(typ);
        ASSERT_TRUE(read(written(typ)).ok());
        expectSameExchanged(source, target);
        // Analysts come back as a list of names beside the study, one for each of the four points.
        // The check is made for the control cards only.
        if (typ != cLomira) {
            EXPECT_EQ(analysts,
                      QStringList({QStringLiteral("Jan Nowak"), QStringLiteral("Anna Kowalska"),
                                   QStringLiteral("Jan Nowak"), QStringLiteral("Anna Kowalska")}));
        }
    }
}

TEST_F(StudyXml, CheckGivesTheNamesAndRefusesOtherFiles) {
    TXmlDDocument document;
    ASSERT_TRUE(document.LoadXML(written(cKartaZakresu)).ok());
    const Result<XmlStudyHeader> header = Sprawdz_XML(document, QStringLiteral("a.xml"));
    ASSERT_TRUE(header.ok());
    EXPECT_EQ(header->substancja, QStringLiteral("Azotany & \"NO3\""));
    EXPECT_EQ(header->metodyka, QStringLiteral("UV 220 nm"));
    EXPECT_EQ(header->osoba, QStringLiteral("Jan Nowak"));
    EXPECT_EQ(header->typ, 4);

    // INNE passes with a SUBSTANCJA inside, and DANE with nothing inside is refused below, so the
    // name of the root does not decide.
    ASSERT_TRUE(document.LoadXML("<INNE><SUBSTANCJA nazwa='x'/></INNE>").ok());
    EXPECT_TRUE(Sprawdz_XML(document, {}).ok());
    // Both texts load without an error, so the refusal has to come from Sprawdz_XML. The first has
    // no root element at all. The message ends with a CR and the file name.
    for (const QByteArray& text : {QByteArray("<?xml version='1.0'?>"), QByteArray("<DANE/>")}) {
        ASSERT_TRUE(document.LoadXML(text).ok());
        EXPECT_EQ(Sprawdz_XML(document, QStringLiteral("b.xml")).error(),
                  QStringLiteral("To nie jest plik zawierający dane z programu \"Lomira\" dla "
                                 "Windows\rb.xml"));
    }
}

TEST_F(StudyXml, ReadingCountsAndPointNumbersFollowTheRules) {
    const QByteArray file = written(cLomira, 2);
    // A replicate count of 0 is read as 1 instead of being refused, and the single reading then
    // has the same rejection flag as its point.
    ASSERT_TRUE(read(withLine(file, "<LICZBA", "<LICZBA n=\"2\" ile_powt=\"0\"/>")).ok());
    EXPECT_EQ(target.ilepowt(), 1);
    EXPECT_EQ(target.Punkt(1).odrzuc_odczyt.at(1), target.Punkt(1).odrzucic);

    // Numbers outside 1 to n are passed over without an error: 0 here, and 3 in the next change,
    // since n is 2. Number 2 comes twice and the later one wins, so x is 7 and not 5.
    QByteArray points = withLine(file, "<odczyt nr=\"1\"", "<odczyt nr=\"0\" x=\"9\"/>");
    points = withLine(points, "<odczyt nr=\"2\"",
                      "<odczyt nr=\"2\" x=\"5\"/><odczyt nr=\"3\" x=\"6\"/>"
                      "<odczyt nr=\"2\" x=\"7\" odrzucone=\"T\"/>");
    ASSERT_TRUE(read(points).ok());
    // The line of point 1 is gone from this file, and the same target has just read it from the
    // earlier one, so 0 shows that reading does not keep old points.
    EXPECT_EQ(target.Punkt(1).wart_x, 0);
    EXPECT_EQ(target.Punkt(2).wart_x, 7);
    EXPECT_TRUE(target.Punkt(2).odrzucic);
    EXPECT_TRUE(target.Punkt(2).odrzuc_odczyt.at(1));
}

TEST_F(StudyXml, AttributeNamesAreCaseSensitive) {
    const QByteArray file = written(cShewhart, 1);
    // The writer spells this attribute autpoczX with a small p, unlike autPoczY, and the reader
    // follows that spelling. autPoczX is therefore ignored and AutMin stays false. The replaced
    // line is the third of the four that make up the ZAKRESD tag, so dzialkaY on the first still
    // arrives as 0.25.
    ASSERT_TRUE(read(withLine(file, "autpoczX", "autPoczX=\"true\" autkonX=\"true\"")).ok());
    EXPECT_FALSE(target.Skala[0].x.AutMin);
    EXPECT_TRUE(target.Skala[0].x.AutMax);
    EXPECT_EQ(target.Skala[0].y.Increment, 0.25);
}

TEST_F(StudyXml, ValuesTheStudyCannotHoldRefuseTheFile) {
    const QByteArray file = written(cKartaProbPowtorz, 2);
    // The file has two points and each case changes one place in it. The limits are tested just
    // outside: n at 0 and 201, ile_powt at 21. In the kreskiX case dzialkaX already stands earlier
    // in the same tag with 0.5, and the later 0 counts because a repeated attribute keeps its last
    // value. A step of 0 is refused there with the automatic step switched off.
    const std::vector<std::tuple<QByteArray, QByteArray, QString>> cases = {
        {"<TYP>", "<TYP>7</TYP>", QStringLiteral("Błędna wartość elementu TYP: \"7\"")},
        {"<TYP>", "", QStringLiteral("W pliku brak elementu TYP")},
        {"<LICZBA", "<LICZBA n=\"0\" ile_powt=\"1\"/>",
         QStringLiteral(
             "Błędna wartość atrybutu n elementu LICZBA: \"0\" (dozwolone od 1 do 200)")},
        {"<LICZBA", "<LICZBA n=\"201\" ile_powt=\"1\"/>", QStringLiteral("atrybutu n elementu")},
        {"<LICZBA", "<LICZBA n=\"2\" ile_powt=\"21\"/>", QStringLiteral("atrybutu ile_powt")},
        {"<LICZBA", "", QStringLiteral("W pliku brak elementu LICZBA")},
        {"<DATA", "<DATA pocz=\"2024-02-30\" kon=\"2024-03-01\"/>",
         QStringLiteral("atrybutu pocz elementu DATA: \"2024-02-30\"")},
        {"<SERIE>", "", QStringLiteral("W pliku brak elementu SERIE")},
        {"<odczyt nr=\"1\"", "<odczyt nr=\"1\" x=\"nan\"/>",
         QStringLiteral("atrybutu x elementu odczyt: \"nan\" (to nie jest liczba skończona)")},
        {"<odczyt nr=\"1\"", "<odczyt nr=\"1\" y=\"1e999\"/>", QStringLiteral("atrybutu y")},
        {"<odczyt nr=\"1\"", "<odczyt nr=\"1\" x=\"1,5\"/>", QStringLiteral("atrybutu x")},
        {"<odczyt nr=\"1\"", "<odczyt nr=\"x\"/>", QStringLiteral("liczba całkowita")},
        {"<odczyt nr=\"1\"", "<odczyt nr=\"1\" odrzucone=\"NNNNNNNNNNNNNNNNNNNNN\"/>",
         QStringLiteral("najwyżej 20 znaków")},
        {"  <STOSOWAC>", "", QStringLiteral("W pliku brak elementu STOSOWAC")},
        {"<OPCJE_KART", "<OPCJE_KART opcja_odzysku=\"2\"/>", QStringLiteral("opcja_odzysku")},
        {"kreskiX", "kreskiX=\"1\" dzialkaX=\"0\" autSkokX=\"false\"/>",
         QStringLiteral("atrybutu dzialkaX elementu ZAKRESD: \"0\"")},
        {"<UWAGI>", "", QStringLiteral("W pliku brak elementu UWAGI")},
    };
    for (const auto& [start, line, message] : cases) {
        QByteArray changed = withLine(file, start, line);
        // UWAGI and SERIE span several lines. Removing only the opening tag would leave a closing
        // tag without a partner, and the XML loader would refuse the text before the study reader
        // could report the missing element.
        if (line.isEmpty() && start == "<UWAGI>")
            changed = withLine(withLine(changed, "  <par>", ""), "</UWAGI>", "");
        if (line.isEmpty() && start == "<SERIE>")
            changed = withLine(withLine(changed, "<odczyt", ""), "</SERIE>", "");
        const Status status = read(changed);
        ASSERT_FALSE(status.ok()) << start.toStdString();
        EXPECT_TRUE(status.error().contains(message)) << status.error().toStdString();
    }
}

TEST_F(StudyXml, FormulaNumbersOfTheFile) {
    // withLine changes nothing when no line has the given beginning, so this test needs a type
    // whose file has a WZOR line.
    const QByteArray file = written(cLomira, 2);
    // Each formula differs from the one before it, so a number that was not taken over would leave
    // the old formula in target and fail. The negative number is accepted and read as kLiniowa.
    for (const auto& [nr, formula] : std::vector<std::pair<QByteArray, TWariantWzoru>>{
             {"-3", kLiniowa}, {"0", kOdzera}, {"6", kWielomian3st}, {"9", kNone}}) {
        ASSERT_TRUE(read(withLine(file, "<WZOR", "<WZOR nr=\"" + nr + "\"/>")).ok());
        EXPECT_EQ(target.domyslny_wzor, formula);
    }
    // 7 is refused although 9 is accepted, so the rule is not a plain upper limit.
    EXPECT_FALSE(read(withLine(file, "<WZOR", "<WZOR nr=\"7\"/>")).ok());
}

TEST_F(StudyXml, FileOfAnotherLayoutIsRead) {
    // Covers what a foreign writer may do differently: LF endings, tabs, single quotes, another
    // root name, attributes in another order, named entities, blanks around the type number and an
    // unknown element. METODYKA, OSOBA, OPCJE_KART and POROWN are absent and the file is still
    // accepted.
    const QByteArray file =
        "<?xml version='1.0' encoding='utf-8'?>\n<!-- z innego wydania -->\n"
        "<LOMIRA>\n\t<TYP> 5 </TYP><LICZBA ile_powt='3' n='2'/>\n"
        "\t<DATA kon='2023-12-31' pocz='2023-01-02'></DATA>\n"
        "\t<SUBSTANCJA nazwa='Fosforany &amp; fosfor'/><NIEZNANY a='1'>x</NIEZNANY>\n"
        "\t<SYMBOL>S &#38; &lt;1&gt;</SYMBOL>\n"
        "\t<SERIE>\n\t\t<odczyt nr='2' x='1.5' y='2.5' p3='7' odrzucone='NNT'/>\n\t</SERIE>\n"
        "\t<SKALA/>\n\t<WART_NORM><STOSOWAC>TRUE</STOSOWAC></WART_NORM>\n"
        "\t<UWAGI><par>jedna</par></UWAGI>\n</LOMIRA>\n";
    ASSERT_TRUE(read(file).ok());
    EXPECT_EQ(target.typ_danych, cKartaProbPowtorz);
    EXPECT_EQ(target.ile(), 2);
    EXPECT_EQ(target.ilepowt(), 3);
    EXPECT_EQ(target.data_pocz.date(), QDate(2023, 1, 2));
    EXPECT_EQ(target.data_kon.date(), QDate(2023, 12, 31));
    EXPECT_EQ(target.symbol, QStringLiteral("S & <1>"));
    // Only point 2 is in the file although n is 2, so points are placed by nr and not by their
    // position.
    EXPECT_EQ(target.Punkt(2).wart_x, 1.5);
    // p3 and the third letter of NNT both belong to reading 3, as readings are numbered from 1.
    EXPECT_EQ(target.Punkt(2).odczyty.at(3), 7);
    EXPECT_TRUE(target.Punkt(2).odrzuc_odczyt.at(3));
    EXPECT_TRUE(target.WartNorm.przyjete);
    EXPECT_EQ(target.uwagi, QStringList{QStringLiteral("jedna")});
}
