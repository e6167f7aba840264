/*
 * Fills a study with recognisable values and compares two studies member by member, for tests that
 * send a study through an exchange file. The filling depends on the study type, and the comparison
 * branches on the same type, so a member is only compared where that type carries it. Both walk
 * points and readings from 1, with sizes taken from the study itself. A member added to the
 * exchange has to be set in the one and checked in the other, or its loss goes unnoticed.
 */
#pragma once

#include "ScaleComparison.h"
#include "model/TLomiraV.h"

#include <gtest/gtest.h>

namespace lomira::test {

// Loop counters here are int while the containers index by size_t. A negative index would wrap to
// a huge one, which the bounds-checked at() calls refuse.
inline std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// The three types with three readings are the same three whose readings expectSameExchanged
// compares, so the two conditions belong together.
inline int readingsOf(Ttyp_danych typ) {
    return (typ == cLomira || typ == cKartaOdzysku || typ == cKartaProbPowtorz) ? 3 : 1;
}

// A study of the type with a distinct value in every member an exchange file carries,
// each value exact in 15 significant digits. Points name persons 1 and 2.
inline void fillForExchange(TLomiraV& s, Ttyp_danych typ, int points = 4) {
    // Clearing first keeps values of an earlier type out of members this type does not set. Both
    // sizes are set before the loops below, which run to ile() and ilepowt().
    s.Clear();
    s.typ_danych = typ;
    s.Setile_powt(readingsOf(typ));
    s.Setile(points);
    s.data_pocz = QDateTime(QDate(2024, 3, 3), QTime(0, 0));
    s.data_kon = QDateTime(QDate(2024, 11, 17), QTime(0, 0));
    s.domyslny_wzor = kWielomian2st;
    s.jak_KPS = jStezzAbsorb;
    s.a_do_KPS = 0.0125;
    s.b_do_KPS = 2.5;
    s.JedenPoziomRozstepu = true;
    s.RozstepProcnaWykr = false;
    s.WpisAnalitykow = true;
    s.jak_Odzysk = zObjetosciRrow;
    // Markup characters, quotes and Polish letters are in the texts on purpose, so that wrong
    // escaping or encoding shows up as a difference.
    s.symbol = QStringLiteral("K-ś/7 & <x>");
    s.TytulWykrP = {QStringLiteral("Tytuł \"<substancja>\""), QStringLiteral("druga linia ±2 °C"),
                    QStringLiteral("trzecia µg/l §3 'a'")};
    s.param_pracy_przyrz = QStringLiteral("540 nm, kuweta 1 cm");
    s.nr_przyrz = QStringLiteral("Spektrofotometr Zażółć gęślą jaźń ŻÓŁW");
    for (int i = 1; i <= s.ile(); ++i) {
        T1Pomiar& p = s.Punkt(i);
        // Typed values of up to 15 significant digits come back as the same doubles.
        constexpr double kTyped[] = {0.1, 2.7, 1e-7, 123456.789012345, -3.3e21};
        // The index starts at 1, so point 1 gets 2.7 and point 4 gets -3.3e21. With four points
        // 0.1 never reaches wart_x, but the shifted index gives it to wart_v1 of point 4.
        p.wart_x = kTyped[i % 5];
        p.wart_y = 1.25 * i;
        if (typ == cKartaOdzysku) {
            p.wart_v1 = kTyped[(i + 1) % 5];
            p.wart_v2 = kTyped[(i + 2) % 5];
            p.wart_v3 = -i;
        }
        for (int r = 1; r <= s.ilepowt(); ++r) {
            // The repeated-samples card takes readings 1 and 2 from the point's own x and y, which
            // must be set by now. Elsewhere point 2, reading 3 becomes 23.5.
            p.odczyty.at(at(r)) =
                typ == cKartaProbPowtorz && r <= 2 ? p.wartosc(r) : i * 10 + r + 0.5;
            // With three readings exactly one per point is rejected: reading 2 of point 1, reading
            // 1 of point 2, reading 3 of point 3.
            p.odrzuc_odczyt.at(at(r)) = (i + r) % 3 == 0;
        }
        // Where a point has a single reading, rejecting that reading rejects the point; with three
        // readings the point itself stays accepted.
        p.odrzucic = s.ilepowt() == 1 && p.odrzuc_odczyt.at(1);
        if (typ != cLomira) {
            p.uwagi = QStringLiteral("2024-03-%1").arg(i, 2, 10, QLatin1Char('0'));
            p.nr_proby = QStringLiteral("P/%1 ł").arg(i);
            p.id_osoby = i % 2 + 1;
        }
    }
    // The two axes differ in every value except one flag, so a swap of x and y cannot pass.
    s.Skala[0].x = {0.5, 9.5, 0.5, 2, 1, false, true, false, true, 4};
    s.Skala[0].y = {-1, 1, 0.25, 3, 2, true, false, true, true, 1};
    if (typ == cKartaZakresu)
        s.Skala[1].y = {7, 70, 7, 0, 1, false, false, false, false, 2};
    if (typ != cLomira)
        s.WartNorm = {true, typ == cKartaProbPowtorz, 1.5, 2.5, 0.25, 0.125};
    // The empty remark in the middle checks that a blank line keeps its place.
    s.uwagi = {QStringLiteral("Uwaga pierwsza ąę"), QString(), QStringLiteral("trzecia")};
}

// An exchange file carries whether the label decimals are automatic as well.
inline void expectSameAxis(const TSkalaOsi& a, const TSkalaOsi& b) {
    expectSameScale(a, b);
    EXPECT_EQ(a.AutKoma, b.AutKoma);
}

// Every member an exchange file carries; persons are compared by the caller.
inline void expectSameExchanged(const TLomiraV& a, const TLomiraV& b) {
    const Ttyp_danych t = a.typ_danych;
    EXPECT_EQ(t, b.typ_danych);
    // This one must stop the comparison, because the loop below indexes the points of b up to the
    // count of a.
    ASSERT_EQ(a.ile(), b.ile());
    EXPECT_EQ(a.ilepowt(), b.ilepowt());
    EXPECT_EQ(a.data_pocz, b.data_pocz);
    EXPECT_EQ(a.data_kon, b.data_kon);
    if (t == cLomira) {
        EXPECT_EQ(a.domyslny_wzor, b.domyslny_wzor);
    }
    if (t == cKartaProbSlepych) {
        EXPECT_EQ(a.jak_KPS, b.jak_KPS);
        EXPECT_EQ(a.a_do_KPS, b.a_do_KPS);
        EXPECT_EQ(a.b_do_KPS, b.b_do_KPS);
    }
    if (t != cLomira) {
        EXPECT_EQ(a.JedenPoziomRozstepu, b.JedenPoziomRozstepu);
        EXPECT_EQ(a.RozstepProcnaWykr, b.RozstepProcnaWykr);
        EXPECT_EQ(a.WpisAnalitykow, b.WpisAnalitykow);
        EXPECT_EQ(a.jak_Odzysk, b.jak_Odzysk);
        EXPECT_EQ(a.WartNorm.przyjete, b.WartNorm.przyjete);
        EXPECT_EQ(a.WartNorm.srednia1, b.WartNorm.srednia1);
        EXPECT_EQ(a.WartNorm.srednia2, b.WartNorm.srednia2);
        EXPECT_EQ(a.WartNorm.odchyl1, b.WartNorm.odchyl1);
        EXPECT_EQ(a.WartNorm.odchyl2, b.WartNorm.odchyl2);
    }
    if (t == cKartaProbPowtorz) {
        EXPECT_EQ(a.WartNorm.przyjete_r, b.WartNorm.przyjete_r);
    }
    EXPECT_EQ(a.symbol, b.symbol);
    EXPECT_EQ(a.TytulWykrP, b.TytulWykrP);
    EXPECT_EQ(a.param_pracy_przyrz, b.param_pracy_przyrz);
    EXPECT_EQ(a.nr_przyrz, b.nr_przyrz);
    EXPECT_EQ(a.uwagi, b.uwagi);
    const int k = a.ilepowt();
    for (int i = 1; i <= a.ile(); ++i) {
        const T1Pomiar& p = a.Punkt(i);
        const T1Pomiar& q = b.Punkt(i);
        EXPECT_EQ(p.wart_x, q.wart_x) << i;
        EXPECT_EQ(p.wart_y, q.wart_y) << i;
        EXPECT_EQ(p.wart_v1, q.wart_v1) << i;
        EXPECT_EQ(p.wart_v2, q.wart_v2) << i;
        EXPECT_EQ(p.wart_v3, q.wart_v3) << i;
        // Readings 1 and 2 of a repeated-samples card are its x and y.
        const bool readings = t == cLomira || t == cKartaOdzysku || t == cKartaProbPowtorz;
        // For types without compared readings the condition is false at once and the loop body
        // never runs.
        for (int r = t == cKartaProbPowtorz ? 3 : 1; readings && r <= k; ++r)
            EXPECT_EQ(p.odczyty.at(at(r)), q.odczyty.at(at(r))) << i << " " << r;
        // Rejection flags are compared for every type, also where the readings themselves are not.
        for (int r = 1; r <= k; ++r)
            EXPECT_EQ(p.odrzuc_odczyt.at(at(r)), q.odrzuc_odczyt.at(at(r))) << i << " " << r;
        EXPECT_EQ(p.odrzucic, q.odrzucic) << i;
        EXPECT_EQ(p.uwagi, q.uwagi) << i;
        EXPECT_EQ(p.nr_proby, q.nr_proby) << i;
    }
    expectSameAxis(a.Skala[0].x, b.Skala[0].x);
    expectSameAxis(a.Skala[0].y, b.Skala[0].y);
    if (t == cKartaZakresu) {
        expectSameAxis(a.Skala[1].x, b.Skala[1].x);
        expectSameAxis(a.Skala[1].y, b.Skala[1].y);
    }
}

} // namespace lomira::test
