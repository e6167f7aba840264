/*
 * Saves cards with known values through Zapis_bad and reads the summary columns straight from
 * BADANIA, so the stored statistics are checked without the study's own reader. The fixture first
 * stores a substance with a method, adds a user and starts a session. `card` refills the context's
 * single study, so each call overwrites the card that the call before it returned.
 */
#include "TempAppContext.h"
#include "app/core/AppContext.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/persons/PersonsStore.h"
#include "db/study/TLomira.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

struct StoredCardSummary : ::testing::Test {
    lomira::test::TempAppContext app;
    AppContext& context = app.context();

    void SetUp() override {
        ASSERT_TRUE(app.connectFreshDatabase());
        TDataM& db = *context.dataModule();
        WriteTransaction write(db);
        db.execute(SqlStatement(QStringLiteral("INSERT INTO WSKAZNIKI (ID, NAZWA, NAZWA_DOP, "
                                               "ID_METODY) VALUES (1, 'Azot', 'Azotu', 1)")));
        db.execute(SqlStatement(
            QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (1, 1, 'PN-1')")));
        write.commit();
        PersonsStore(db).addPerson({QStringLiteral("Anna"), QStringLiteral("Nowak"), QString(),
                                    QStringLiteral("anna"), RightsLevel::Administrator, QString()});
        context.startSession([] { return 6; });
    }

    TLomira& card(Ttyp_danych typ, const std::vector<double>& x, const std::vector<double>& y) {
        TLomira& s = *context.study();
        s.Clear();
        s.typ_danych = typ;
        s.id_substan = 1;
        s.id_metody = 1;
        // A mean card has one reading per point here, the other types two.
        s.Setile_powt(typ == cShewhart ? 1 : 2);
        s.Setile(static_cast<int>(y.size()));
        for (int i = 1; i <= s.ile(); ++i) {
            s.Punkt(i).wart_x = x.at(static_cast<std::size_t>(i - 1));
            s.Punkt(i).wart_y = y.at(static_cast<std::size_t>(i - 1));
        }
        return s;
    }

    // An id without a row gives an empty vector, which cannot equal the four values a test
    // expects.
    std::vector<double> stored(int id) {
        QSqlQuery row = context.dataModule()->select(
            SqlStatement(
                QStringLiteral(
                    "SELECT SREDNIA, ODCHYL, SREDNIA_G, ODCHYL_G FROM BADANIA WHERE ID = :ID"))
                .bind(QStringLiteral("ID"), id));
        if (!row.next())
            return {};
        return {row.value(0).toDouble(), row.value(1).toDouble(), row.value(2).toDouble(),
                row.value(3).toDouble()};
    }
};

} // namespace

TEST_F(StoredCardSummary, AStoredCardCarriesItsComputedMeanAndSd) {
    // Mean 12, SD sqrt(2.5) = 1.58114, stored as the summary rounds them.
    const Status saved = card(cShewhart, {0, 0, 0, 0, 0}, {10, 12, 11, 13, 14}).Zapis_bad(3);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    // The squared deviations 4, 0, 1, 1, 4 sum to 10, and 10 / (5 - 1) = 2.5. The exact comparison
    // works because rounded values are stored. The last two columns stay 0 on a card with one
    // range.
    EXPECT_EQ(stored(3), (std::vector<double>{12, 1.581, 0, 0}));

    // Both ranges of an analytical-range card, and the current range stays as it was.
    context.studyEnvironment().biezacyZakres = zDolny;
    // The lower range is passed in x and the upper in y: 4.02 / 4 = 1.005 goes to SREDNIA and 36.4
    // / 4 = 9.1 to SREDNIA_G.
    ASSERT_TRUE(card(cKartaZakresu, {1.02, 0.98, 1.05, 0.97}, {9.1, 8.9, 9.3, 9.1}).Zapis_bad(4));
    // Lower: mean 1.005, SD 0.036968; upper: mean 9.1, SD 0.163299.
    EXPECT_EQ(stored(4), (std::vector<double>{1.005, 0.037, 9.1, 0.1633}));
    EXPECT_EQ(context.studyEnvironment().biezacyZakres, zDolny);
}
