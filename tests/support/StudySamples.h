/*
 * Supplies a filled study and a comparison for tests that write a study and read it back. fill()
 * sets up four points and varies the data with the study type; expectSameStudy() then compares the
 * original with the copy, stopping early only if the number of points differs. Axis scales are
 * filled here but not compared by expectSameStudy(); expectSameScale() from the included header
 * does that.
 */
#pragma once

#include "ScaleComparison.h"
#include "db/study/TLomira.h"

#include <QDateTime>
#include <QString>
#include <gtest/gtest.h>

// A study with a distinct value in every field the storage writes, and the
// comparison of two studies field by field.
namespace lomira::test {

// Holds letters outside Latin-1, such as ł and ż, so text stored in too narrow an encoding does
// not come back equal.
inline const QString kPolish = QStringLiteral("Zażółć gęślą jaźń ŻÓŁW");

inline QDateTime day(int y, int m, int d) {
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// A study of the given type with a distinct value in every field a write stores.
inline void fill(TLomira& s, Ttyp_danych typ) {
    s.typ_danych = typ;
    // Depends on the order of Ttyp_danych: cLomira and the types from cKartaZakresu on get three
    // readings a point, the others one.
    const bool odczyty = typ == cLomira || typ >= cKartaZakresu;
    s.Setile_powt(odczyty ? 3 : 1);
    s.Setile(4);
    s.id_substan = 3;
    s.id_metody = 4;
    s.id_osoby = 2;
    s.WartNorm = {true, typ == cKartaProbPowtorz, 1.5, 2.5, 0.25, 0.125};
    s.data_pocz = day(2024, 3, 3);
    s.data_kon = day(2024, 3, 17);
    s.WpisAnalitykow = true;
    // The angle brackets must come back as plain text from a format that uses them as markup.
    s.TytulWykrP = {QStringLiteral("Tytuł <substancja>"), QStringLiteral("druga linia")};
    s.TytulWykr2 = {QStringLiteral("Wykres reszt")};
    s.Ftytul_osi_x = QStringLiteral("Stężenie");
    s.Ftytul_osi_Y = QStringLiteral("Absorbancja");
    s.Ftytul_osi_x2 = QStringLiteral("X2 ąę");
    s.Ftytul_osi_Y2 = QString();
    s.tytul_osi_x_autom = false;
    s.tytul_osi_Y_autom = true;
    s.tytul_osi_x_autom2 = false;
    s.tytul_osi_Y_autom2 = true;
    s.domyslny_wzor = kWielomian2st;
    s.nr_przyrz = QStringLiteral("Spektrofotometr – ") + kPolish;
    s.param_pracy_przyrz = QStringLiteral("540 nm, kuweta 1 cm");
    s.nazwy_zakr = {QStringLiteral("dolny"), QStringLiteral("górny")};
    s.odrzucac = true;
    // The empty middle line must be kept: dropping it would leave two lines and fail the list
    // comparison.
    s.uwagi = {kPolish, QString(), QStringLiteral("trzecia")};
    s.symbol = QStringLiteral("K-ś/7");
    // These three are set before the points because the loop below calls Oblicz_Stez_KPS on the
    // study for cKartaProbSlepych.
    s.jak_KPS = typ == cKartaProbSlepych ? jStezzAbsorb : jWpisBezposrednio;
    s.a_do_KPS = 0.1;
    s.b_do_KPS = 2;
    s.JedenPoziomRozstepu = true;
    s.RozstepProcnaWykr = false;
    s.jak_Odzysk = zObjetosciRrow;
    s.Rproc = 4.5;
    s.Rbezwzgl = 0.75;
    s.nietypowe_opcje_shewh = true;
    s.Wewn_Opcje_wykr_shewh.rysuj_odchyl[1] = false;
    s.Wewn_Opcje_wykr_shewh.opis_gorny[2] = QStringLiteral("Górna ostrzegawcza");
    s.Wewn_Opcje_wykr_shewh.polozenie = 0;
    s.Wewn_Opcje_wykr_shewh.daty_na_osi_x = true;
    for (int k = 1; k <= s.ile(); ++k) {
        T1Pomiar& p = s.Punkt(k);
        // Not the mean of the readings: point 1 gets 1.1 while its readings are 11.5, 12.5 and
        // 13.5, so a reader that recalculated wart_y would be noticed.
        p.wart_y = 1.1 * k;
        p.wart_x = typ == cKartaProbSlepych ? s.Oblicz_Stez_KPS(p.wart_y) : 0.5 * k;
        p.wart_v1 = k + 0.1;
        p.wart_v2 = k + 0.2;
        p.wart_v3 = -k;
        p.uwagi = QStringLiteral("uw. %1 ł").arg(k);
        p.nr_proby = QStringLiteral("P/%1").arg(k);
        // Gives 2, 1, 2, 1 for the four points, so the person differs from point to point.
        p.id_osoby = k % 2 + 1;
        p.ile_usr = k;
        p.data = day(2024, 3, k);
        // A point's own flag is that of its one reading; several readings have their own.
        if (!odczyty) {
            // Rejects points 2 and 4, and the reading flag at index 1 repeats the point's flag.
            p.odrzucic = k % 2 == 0;
            p.odrzuc_odczyt.at(1) = p.odrzucic;
        }
        for (int r = 1; odczyty && r <= s.ilepowt(); ++r) {
            // Readings count from 1, and the value encodes its place: reading 3 of point 2 is
            // 23.5, so swapped points or readings show up.
            p.odczyty.at(static_cast<std::size_t>(r)) = k * 10 + r + 0.5;
            // Rejects one reading in each point, at positions 2, 1, 3 and 2 for points 1 to 4.
            p.odrzuc_odczyt.at(static_cast<std::size_t>(r)) = (k + r) % 3 == 0;
        }
    }
    // The values follow the declaration order of the members of TSkalaOsi, so reordering that type
    // changes what is set here.
    s.Skala[0].x = {0.5, 9.5, 0.5, 2, 1, false, true, false, true, 4};
    s.Skala[0].y = {-1, 1, 0.25, 3, 2, true, false, true, true, 1};
    s.Skala[1].x.Start = 7;
}

inline void expectSameStudy(const TLomira& a, const TLomira& b) {
    EXPECT_EQ(a.typ_danych, b.typ_danych);
    // Has to be an ASSERT: the loop over the points below runs to a.ile() and reads the same
    // numbers from b. It leaves only this function; the calling test goes on.
    ASSERT_EQ(a.ile(), b.ile());
    EXPECT_EQ(a.ilepowt(), b.ilepowt());
    EXPECT_EQ(a.id_substan, b.id_substan);
    EXPECT_EQ(a.id_metody, b.id_metody);
    EXPECT_EQ(a.id_osoby, b.id_osoby);
    EXPECT_EQ(a.WartNorm.przyjete, b.WartNorm.przyjete);
    EXPECT_EQ(a.WartNorm.przyjete_r, b.WartNorm.przyjete_r);
    EXPECT_EQ(a.WartNorm.srednia1, b.WartNorm.srednia1);
    EXPECT_EQ(a.WartNorm.srednia2, b.WartNorm.srednia2);
    EXPECT_EQ(a.WartNorm.odchyl1, b.WartNorm.odchyl1);
    EXPECT_EQ(a.WartNorm.odchyl2, b.WartNorm.odchyl2);
    EXPECT_EQ(a.data_pocz, b.data_pocz);
    EXPECT_EQ(a.data_kon, b.data_kon);
    EXPECT_EQ(a.WpisAnalitykow, b.WpisAnalitykow);
    EXPECT_EQ(a.TytulWykrP, b.TytulWykrP);
    EXPECT_EQ(a.TytulWykr2, b.TytulWykr2);
    EXPECT_EQ(a.Ftytul_osi_x, b.Ftytul_osi_x);
    EXPECT_EQ(a.Ftytul_osi_Y, b.Ftytul_osi_Y);
    EXPECT_EQ(a.Ftytul_osi_x2, b.Ftytul_osi_x2);
    EXPECT_EQ(a.Ftytul_osi_Y2, b.Ftytul_osi_Y2);
    EXPECT_EQ(a.tytul_osi_x_autom, b.tytul_osi_x_autom);
    EXPECT_EQ(a.tytul_osi_Y_autom, b.tytul_osi_Y_autom);
    EXPECT_EQ(a.tytul_osi_x_autom2, b.tytul_osi_x_autom2);
    EXPECT_EQ(a.tytul_osi_Y_autom2, b.tytul_osi_Y_autom2);
    EXPECT_EQ(a.domyslny_wzor, b.domyslny_wzor);
    EXPECT_EQ(a.nr_przyrz, b.nr_przyrz);
    EXPECT_EQ(a.param_pracy_przyrz, b.param_pracy_przyrz);
    EXPECT_EQ(a.nazwy_zakr, b.nazwy_zakr);
    EXPECT_EQ(a.odrzucac, b.odrzucac);
    EXPECT_EQ(a.uwagi, b.uwagi);
    EXPECT_EQ(a.symbol, b.symbol);
    EXPECT_EQ(a.jak_KPS, b.jak_KPS);
    EXPECT_EQ(a.JedenPoziomRozstepu, b.JedenPoziomRozstepu);
    EXPECT_EQ(a.RozstepProcnaWykr, b.RozstepProcnaWykr);
    EXPECT_EQ(a.jak_Odzysk, b.jak_Odzysk);
    EXPECT_EQ(a.Rproc, b.Rproc);
    EXPECT_EQ(a.Rbezwzgl, b.Rbezwzgl);
    EXPECT_EQ(a.b_do_KPS, b.b_do_KPS);
    // fill() sets a_do_KPS for every type, but only for cKartaProbSlepych is it required to match;
    // b_do_KPS is compared for all.
    if (a.typ_danych == cKartaProbSlepych) {
        EXPECT_EQ(a.a_do_KPS, b.a_do_KPS);
    }
    EXPECT_EQ(a.nietypowe_opcje_shewh, b.nietypowe_opcje_shewh);
    const TopcjeWykrShew &oa = a.Wewn_Opcje_wykr_shewh, &ob = b.Wewn_Opcje_wykr_shewh;
    EXPECT_EQ(oa.rysuj_srednia, ob.rysuj_srednia);
    for (int l = 0; l < 3; ++l) {
        EXPECT_EQ(oa.rysuj_odchyl[l], ob.rysuj_odchyl[l]);
        EXPECT_EQ(oa.opis_gorny[l], ob.opis_gorny[l]);
        EXPECT_EQ(oa.opis_dolny[l], ob.opis_dolny[l]);
    }
    EXPECT_EQ(oa.polozenie, ob.polozenie);
    EXPECT_EQ(oa.rysuj_wartosc_sredniej, ob.rysuj_wartosc_sredniej);
    EXPECT_EQ(oa.rysuj_wartosci_granic, ob.rysuj_wartosci_granic);
    EXPECT_EQ(oa.daty_na_osi_x, ob.daty_na_osi_x);
    EXPECT_EQ(oa.data_w_naglowku, ob.data_w_naglowku);
    EXPECT_EQ(a.ile_porown_kart, b.ile_porown_kart);
    // Compares all the slots, including those beyond ile_porown_kart, so an id left over in an
    // unused slot is found too.
    for (int k = 1; k <= kMaxPorownan; ++k)
        EXPECT_EQ(a.Dodatkowe(k).id, b.Dodatkowe(k).id) << "comparison " << k;
    for (int k = 1; k <= a.ile(); ++k) {
        const T1Pomiar &p = a.Punkt(k), &q = b.Punkt(k);
        // wart_x may be calculated from wart_y, so a difference of a few units in the last place
        // is accepted; the other numbers must match exactly.
        EXPECT_DOUBLE_EQ(p.wart_x, q.wart_x) << "point " << k;
        EXPECT_EQ(p.wart_y, q.wart_y);
        EXPECT_EQ(p.wart_v1, q.wart_v1);
        EXPECT_EQ(p.wart_v2, q.wart_v2);
        EXPECT_EQ(p.wart_v3, q.wart_v3);
        EXPECT_EQ(p.uwagi, q.uwagi);
        EXPECT_EQ(p.nr_proby, q.nr_proby);
        EXPECT_EQ(p.id_osoby, q.id_osoby);
        EXPECT_EQ(p.ile_usr, q.ile_usr);
        EXPECT_EQ(p.data, q.data);
        EXPECT_EQ(p.odrzucic, q.odrzucic);
        // Compares the whole containers, so their sizes and the element at index 0 must agree as
        // well.
        EXPECT_EQ(p.odczyty, q.odczyty);
        EXPECT_EQ(p.odrzuc_odczyt, q.odrzuc_odczyt);
    }
}

} // namespace lomira::test
