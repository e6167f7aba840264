/*
 * Drives a calculation session from typed readings to stored results, using a fitted curve and a
 * database. The helper in the fixture fills a header and a grid of texts. The tests then compute,
 * save and look at the outcome through the session's texts, through a second session reading the
 * same database, or through row counts in OBLICZ1 and OBLICZX. Samples and readings count from 0
 * in the session but from 1 in the tables and in messages. Computing and saving are separate
 * steps, and saving ends edit mode, so a stored set has to be reopened before it is changed.
 */
#include "app/core/ObliczeniaXSesja.h"

#include "StoredCurveFixture.h"

#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::firstInteger;

namespace {

const QChar kPrzecinek = QLatin1Char(',');

// The expected numbers below were computed apart from the program (t(3) = 3.1824 as the
// tables hold it).
class ObliczeniaXSesjaTest : public lomira::test::StoredCurveFixture {
protected:
    // A new set of three samples of three readings; sample 2 has an empty cell and
    // sample 3 none typed.
    void wpisz(ObliczeniaXSesja& sesja, TWariantWzoru wzor) {
        // The order matters: nowy starts the set, its header is copied, changed and put back, and
        // this gives the 3 by 3 grid that the cells below are typed into.
        sesja.nowy(QDate(2026, 3, 14), 2, QStringLiteral("Nowak"));
        TObliczenia naglowek = sesja.zestaw();
        naglowek.wzor = wzor;
        naglowek.ileProb = 3;
        naglowek.ilePowt = 3;
        naglowek.napis = QStringLiteral("ścieki, seria 3");
        sesja.ustawNaglowek(naglowek);
        // Comma, point and surrounding blanks are mixed on purpose, as all three forms have to be
        // read as numbers. The table has two rows, so the third sample stays untouched.
        const QString teksty[2][3] = {
            {QStringLiteral("0,250"), QStringLiteral("0.254"), QStringLiteral(" 0,247 ")},
            {QStringLiteral("0,250"), QString(), QStringLiteral("0,254")}};
        for (int n = 0; n < 2; ++n) {
            for (int k = 0; k < 3; ++k) {
                sesja.ustawKomorke(n, k, teksty[n][k]);
            }
        }
    }

    // The condition is joined to the SQL as it stands, so it must be a complete expression; "1 =
    // 1" counts the whole table.
    int wartosci(const QString& where) {
        return firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM OBLICZ1 WHERE ") + where);
    }
};

} // namespace

TEST_F(ObliczeniaXSesjaTest, StraightLineSetIsComputedStoredAndReadBack) {
    ObliczeniaXSesja sesja(*krzywa, *db);
    wpisz(sesja, kLiniowa);
    ASSERT_TRUE(sesja.oblicz());
    const TObliczenia& policzone = sesja.zestaw();
    ASSERT_EQ(policzone.wyniki.size(), 3U);
    EXPECT_NEAR(*policzone.wyniki[0].x, 2.478550049883605, 1e-12);
    EXPECT_NEAR(*policzone.wyniki[0].u, 0.01252345241254641, 1e-13);
    // The expanded uncertainty is t times the standard one: 3.1824 · 0.0125234524 = 0.0398546350.
    EXPECT_NEAR(*policzone.wyniki[0].U, 0.03985463495768769, 1e-13);
    // The empty cell is left out and not taken as zero: the mean is (0.250 + 0.254) / 2 = 0.252
    // against 0.25033 for sample 1, so x comes out a little higher. With one reading fewer, u
    // grows.
    EXPECT_NEAR(*policzone.wyniki[1].x, 2.4951779181908877, 1e-12); // m = 2
    EXPECT_NEAR(*policzone.wyniki[1].u, 0.014247573680207279, 1e-13);
    // A sample without readings gets no result, yet it does not make oblicz fail for the others.
    EXPECT_FALSE(policzone.wyniki[2].x.has_value());
    EXPECT_EQ(sesja.tekstX(0, kPrzecinek).trimmed(), QStringLiteral("2,479"));
    EXPECT_EQ(sesja.tekstUstd(0, kPrzecinek).trimmed(), QStringLiteral("0,0125"));
    EXPECT_EQ(sesja.tekstUext(0, kPrzecinek).trimmed(), QStringLiteral("±      0,040"));
    EXPECT_TRUE(sesja.tekstX(2, kPrzecinek).isEmpty());

    ASSERT_TRUE(sesja.zapisz());
    EXPECT_FALSE(sesja.edycja());
    ASSERT_EQ(sesja.lista().size(), 1U);

    // The second session shares nothing with the first but the curve and the database, so what it
    // shows below was really stored.
    ObliczeniaXSesja ponownie(*krzywa, *db);
    ASSERT_TRUE(ponownie.wczytajListe());
    ASSERT_EQ(ponownie.lista().size(), 1U);
    ASSERT_TRUE(ponownie.wczytaj(ponownie.lista().front().id));
    const TObliczenia& o = ponownie.zestaw();
    EXPECT_EQ(o.data, QDate(2026, 3, 14));
    EXPECT_EQ(o.napis, QStringLiteral("ścieki, seria 3"));
    EXPECT_EQ(o.osoba, QStringLiteral("Nowak"));
    EXPECT_EQ(o.idOsoby, 2);
    EXPECT_EQ(o.wzor, kLiniowa);
    EXPECT_EQ(o.ileProb, 3);
    EXPECT_EQ(o.ilePowt, 3);
    // Readings are stored as numbers, so the typed form is lost: "0,250" returns as "0,25",
    // "0.254" with a comma and " 0,247 " without blanks. A missing reading returns as an empty
    // text, not as zero.
    EXPECT_EQ(ponownie.komorki(),
              (std::vector<QStringList>{
                  {QStringLiteral("0,25"), QStringLiteral("0,254"), QStringLiteral("0,247")},
                  {QStringLiteral("0,25"), QString(), QStringLiteral("0,254")},
                  {QString(), QString(), QString()}}));
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(ponownie.tekstX(n, kPrzecinek), sesja.tekstX(n, kPrzecinek)) << n;
        EXPECT_EQ(ponownie.tekstUstd(n, kPrzecinek), sesja.tekstUstd(n, kPrzecinek)) << n;
        EXPECT_EQ(ponownie.tekstUext(n, kPrzecinek), sesja.tekstUext(n, kPrzecinek)) << n;
    }
    // The tolerance is wider than the 1e-13 used before saving, as this value has been through the
    // database.
    EXPECT_NEAR(*o.wyniki[0].u, 0.01252345241254641, 1e-10);
}

TEST_F(ObliczeniaXSesjaTest, QuadraticSetHasNoUncertainty) {
    ObliczeniaXSesja sesja(*krzywa, *db);
    wpisz(sesja, kWielomian2st);
    ASSERT_TRUE(sesja.oblicz());
    EXPECT_FALSE(sesja.tekstX(0, kPrzecinek).isEmpty());
    EXPECT_TRUE(sesja.tekstUstd(0, kPrzecinek).isEmpty());
    EXPECT_TRUE(sesja.tekstUext(0, kPrzecinek).isEmpty());
    ASSERT_TRUE(sesja.zapisz());
    // TYP tells what a row of OBLICZ1 holds: 0 a reading, 1 the x of a sample, 2 and above its
    // uncertainties. Two rows of TYP 1 are samples 1 and 2; sample 3 has no x to store.
    EXPECT_EQ(wartosci(QStringLiteral("TYP >= 2")), 0);
    EXPECT_EQ(wartosci(QStringLiteral("TYP = 1")), 2);
}

TEST_F(ObliczeniaXSesjaTest, TypedReadingDropsTheResultItChanges) {
    ObliczeniaXSesja sesja(*krzywa, *db);
    wpisz(sesja, kLiniowa);
    ASSERT_TRUE(sesja.oblicz());
    // The new reading makes the x of sample 1 out of date, so it is dropped at once, while sample
    // 2 keeps its own.
    sesja.ustawKomorke(0, 1, QStringLiteral("0,3"));
    EXPECT_TRUE(sesja.tekstX(0, kPrzecinek).isEmpty());
    EXPECT_FALSE(sesja.tekstX(1, kPrzecinek).isEmpty());
    ASSERT_TRUE(sesja.zapisz());
    // Saving without computing again is allowed: the readings go in and the dropped results do
    // not. Cell (0, 1) is stored as N = 1, POWT = 2.
    EXPECT_EQ(wartosci(QStringLiteral("N = 1 AND TYP > 0")), 0);
    EXPECT_EQ(wartosci(QStringLiteral("N = 1 AND TYP = 0 AND POWT = 2 AND ODCZYT = 0.3")), 1);
}

TEST_F(ObliczeniaXSesjaTest, FailuresKeepTheTypedSetInEditMode) {
    ObliczeniaXSesja sesja(*krzywa, *db);
    wpisz(sesja, kLiniowa);
    sesja.ustawKomorke(1, 1, QStringLiteral("0,2x"));
    const Status policzone = sesja.oblicz();
    EXPECT_FALSE(policzone);
    // The message counts from 1, so cell (1, 1) is reported as sample 2, reading 2.
    EXPECT_TRUE(policzone.error().startsWith(QStringLiteral("Próba 2, odczyt 2: ")))
        << policzone.error().toStdString();
    // Emptying the bad cell leaves the overlong text below as the one cause of the next failure.
    sesja.ustawKomorke(1, 1, QString());

    TObliczenia naglowek = sesja.zestaw();
    naglowek.napis = QString(300, QLatin1Char('x')); // longer than NAPIS takes
    sesja.ustawNaglowek(naglowek);
    EXPECT_FALSE(sesja.zapisz());
    EXPECT_TRUE(sesja.edycja());
    // The id stays 0 and the cell still holds the text as typed, blanks included, so the user can
    // correct the set and save again. The failed save leaves no header row behind.
    EXPECT_EQ(sesja.zestaw().id, 0);
    EXPECT_EQ(sesja.komorki()[0][2], QStringLiteral(" 0,247 "));
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM OBLICZX")), 0);
}

TEST_F(ObliczeniaXSesjaTest, OlderSetWithoutStandardUncertaintyGetsItFromU) {
    {
        WriteTransaction write(*db);
        db->execute(SqlStatement(QStringLiteral("INSERT INTO OBLICZX (ID, ID_BAD, WZOR, ILE_PROB, "
                                                "ILE_POWT) VALUES (40, 15, 1, 1, 1)")));
        // One reading, x and the expanded uncertainty, without a row for the standard one. Results
        // carry POWT 0, as they belong to the sample and not to a single reading.
        for (const char* row :
             {"(15, 40, 0, 1, 1, 0.25)", "(15, 40, 1, 1, 0, 2.4)", "(15, 40, 2, 1, 0, 0.063648)"})
            db->execute(SqlStatement(
                QStringLiteral(
                    "INSERT INTO OBLICZ1 (ID_BAD, ID_OBL, TYP, N, POWT, ODCZYT) VALUES ") +
                QString::fromLatin1(row)));
        write.commit();
    }
    ObliczeniaXSesja sesja(*krzywa, *db);
    ASSERT_TRUE(sesja.edytuj(40));
    EXPECT_TRUE(sesja.edycja());
    // The missing value is worked out backwards from U = t · u: 0.063648 / 3.1824 = 0.02.
    EXPECT_DOUBLE_EQ(*sesja.zestaw().wyniki[0].u, 0.063648 / 3.1824);
    EXPECT_EQ(sesja.tekstUstd(0, kPrzecinek).trimmed(), QStringLiteral("0,0200"));
}

TEST_F(ObliczeniaXSesjaTest, FewerSamplesAndReadingsLeaveNoStaleValuesAndDeletionRemovesAll) {
    ObliczeniaXSesja sesja(*krzywa, *db);
    wpisz(sesja, kLiniowa);
    ASSERT_TRUE(sesja.oblicz());
    ASSERT_TRUE(sesja.zapisz());
    const int id = sesja.zestaw().id;
    // Saving left edit mode, so the stored set is opened for editing again before its header
    // changes.
    ASSERT_TRUE(sesja.edytuj(id));
    TObliczenia naglowek = sesja.zestaw();
    naglowek.ileProb = 1;
    naglowek.ilePowt = 2;
    sesja.ustawNaglowek(naglowek);
    // The smaller header cuts the grid at once, before any save: samples 2 and 3 and the third
    // reading are gone.
    EXPECT_EQ(sesja.komorki(),
              (std::vector<QStringList>{{QStringLiteral("0,25"), QStringLiteral("0,254")}}));
    ASSERT_TRUE(sesja.oblicz());
    ASSERT_TRUE(sesja.zapisz());
    EXPECT_EQ(wartosci(QStringLiteral("N > 1 OR POWT > 2")), 0);
    // Five rows remain: two readings, x and the two uncertainties of the one sample. A save that
    // merely updated rows would leave the old ones of samples 2 and 3.
    EXPECT_EQ(wartosci(QStringLiteral("1 = 1")), 5);

    // usun takes no id: it deletes the set now held, along with its value rows, and leaves the
    // session with id 0.
    ASSERT_TRUE(sesja.usun());
    EXPECT_TRUE(sesja.lista().empty());
    EXPECT_EQ(sesja.zestaw().id, 0);
    EXPECT_EQ(wartosci(QStringLiteral("1 = 1")), 0);
}
