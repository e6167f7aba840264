/*
 * Tests the texts a study makes about itself: its period, labels with tokens replaced, default
 * titles and the information lines. The fixture supplies names through the environment, and each
 * test sets fields of a study and compares the finished Polish text, blanks included. Changing the
 * environment later also changes the texts, as the study reads it when asked.
 */
#include "StudyTestSupport.h"
#include "model/TLomiraV.h"

#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::MapNameLookup;

namespace {

struct Fixture {
    Fixture() {
        names.substances[70000] = {QStringLiteral("Azot azotanowy"), QStringLiteral("N-NO3"),
                                   QStringLiteral("stężenie"), QStringLiteral("mg/l")};
        names.methods[3] = {QStringLiteral("PN-EN 26777"), QStringLiteral("absorbancja"),
                            QStringLiteral("A"), false};
        names.methods[1] = {QStringLiteral("domyślna metoda"), {}, {}, false};
        names.persons[5] = QStringLiteral("Anna Nowak");
        env.nazwy = &names;
    }
    MapNameLookup names;
    StudyEnvironment env;
};

QDateTime Day(int y, int m, int d) {
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

} // namespace

TEST(StudyText, PeriodOfTheAnalyses) {
    Fixture f;
    TLomiraV s(f.env);
    struct Case {
        QDateTime from, to;
        const char* text;
    };
    // The form depends on how much the two dates share: the same month names it once, the same
    // year names both months, and different years give numeric dates. Equal dates, or an end
    // before the start, give the start date alone.
    const Case cases[] = {
        {Day(2024, 3, 3), Day(2024, 3, 17), " od 3 do 17 marca  2024 r."},
        {Day(2024, 3, 3), Day(2024, 9, 1), "od 3 marca do 1 września  2024 r."},
        {Day(2023, 12, 30), Day(2024, 1, 2), "od 30.12.2023 do 02.01.2024 r."},
        {Day(2024, 3, 3), Day(2024, 3, 3), "03.03.2024"},
        {Day(2024, 3, 3), Day(2024, 2, 1), "03.03.2024"},
    };
    for (const Case& c : cases) {
        s.data_pocz = c.from;
        s.data_kon = c.to;
        EXPECT_EQ(s.Okres_badan(), QString::fromUtf8(c.text));
    }
    // data_pocz is still 3 March from the last case.
    s.data_kon = Day(2024, 3, 17);
    EXPECT_EQ(s.DataStr(), QStringLiteral("03.03.2024 - 17.03.2024"));
}

TEST(StudyText, LabelTokensAreReplacedOnceEach) {
    Fixture f;
    TLomiraV s(f.env);
    s.id_substan = 70000; // ids above the 16-bit range stay the same substance
    s.id_metody = 3;
    s.data_pocz = Day(2024, 3, 3);
    s.data_kon = Day(2024, 3, 3);
    s.R = 0.99876;
    // The outer blanks are trimmed, and DATA in capitals stays because tokens are case-sensitive.
    EXPECT_EQ(s.ParseToken(QStringLiteral("  <data> i <DATA>  ")),
              QStringLiteral("03.03.2024 i <DATA>"));
    EXPECT_EQ(s.ParseToken(QStringLiteral("<nazwaX> <jmX> / <nazwaY> <jmY> <substanD>")),
              QStringLiteral("stężenie mg/l / absorbancja A N-NO3"));
    // The coefficient is rounded to four places and takes a decimal comma: 0.99876 gives 0,9988.
    EXPECT_EQ(s.ParseToken(QStringLiteral("<Substancja>, <korel>")),
              QStringLiteral("Azot azotanowy, r = 0,9988"));
    f.env.biezacyZakres = zGorny;
    EXPECT_EQ(s.ParseToken(QStringLiteral("<zakres> %")), QStringLiteral("90 %"));
}

TEST(StudyText, MissingNamesGiveEmptyTexts) {
    StudyEnvironment env; // no lists at all
    TLomiraV s(env);
    EXPECT_TRUE(s.Substancja().isEmpty());
    EXPECT_TRUE(s.nazwisko().isEmpty());
    Fixture f;
    TLomiraV t(f.env);
    t.id_metody = 1;
    // The fixture does hold a name for method 1, so the empty text comes from the id and not from
    // a failed lookup.
    EXPECT_TRUE(t.metodyka().isEmpty()); // the default method is not named
    t.id_osoby = 5;
    t.symbol = QStringLiteral("K7");
    t.data_pocz = t.data_kon = Day(2024, 5, 6);
    EXPECT_EQ(t.LiniaInf(false), QStringLiteral("K7 06.05.2024 Anna Nowak"));
}

TEST(StudyText, DefaultTitlesFollowTheType) {
    Fixture f;
    TLomiraV s(f.env);
    s.typ_danych = cKartaProbPowtorz;
    s.Wstaw_napisy();
    EXPECT_EQ(s.TytulWykrP, (QStringList{QStringLiteral("Wykres Shewarta dla <substancjad>"),
                                         QStringLiteral("<data>")}));
    EXPECT_EQ(s.TytulWykr2.front(), QStringLiteral("Wykres powtarzalności oznaczeń wielokrotnych"));
    EXPECT_EQ(s.Tytul_osi_X2(), QStringLiteral("Nr próbki"));
    EXPECT_EQ(s.Tytul_osi_Y2(), QStringLiteral("Rozstępy, Rx <jm>"));
    s.typ_danych = cLomira;
    EXPECT_EQ(s.Tytul_osi_Y2(), QStringLiteral("Odchylenie (Y-Yt)/Yt*100%"));
    // With the automatic title off, the stored text is used instead of the one chosen by type.
    s.tytul_osi_Y_autom2 = false;
    s.Ftytul_osi_Y2 = QStringLiteral("własny");
    EXPECT_EQ(s.Tytul_osi_Y2(), QStringLiteral("własny"));
}

TEST(StudyText, InformationOnACurve) {
    Fixture f;
    TLomiraV s(f.env);
    s.id_substan = 70000;
    s.Setile(3);
    // The points lie exactly on Y = 2X, so the intercept is 0 and the slope 2, with no rounding to
    // blur the printed equation.
    for (int i = 1; i <= 3; ++i) {
        s.Punkt(i).wart_x = i;
        s.Punkt(i).wart_y = 2 * i;
    }
    // The 8 passed in comes back as the ID line.
    const QStringList lines = s.ShowInfo(8, [](TLomiraV&) { return false; });
    EXPECT_EQ(lines.at(0), QStringLiteral(" Lomira wzorcowania"));
    EXPECT_EQ(lines.at(1), QStringLiteral(" ID 8"));
    EXPECT_EQ(lines.at(4), QStringLiteral(" Substancja:  Azot azotanowy"));
    EXPECT_EQ(lines.at(6), QStringLiteral(" Równanie regresji:  Y = 0 +2 * X"));
    EXPECT_EQ(lines.at(8), QStringLiteral(" b =   2"));
}
