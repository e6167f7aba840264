/*
 * Checks how the grupa command pools control cards into normative values. The fixture stores four
 * mean cards; a test then names them with --id or puts them into a stored group and reads the
 * result as JSON, as text or from the intermediate table. The start values come from the first
 * card, from --start or from the group, and the remaining cards are tested against them one after
 * another. The expected numbers rest on the values stored in SetUp, so changing a card there
 * changes the tests below.
 */
#include "../app/StoredCurveFixture.h"
#include "RunCommand.h"
#include "TestCardStore.h"
#include "db/groups/GroupStore.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::CommandOutcome;
using lomira::test::RunCommand;

namespace {

// Mean cards of the fixture's substance stored as studies 21 (start card), 22 (agrees),
// 23 (SD far larger) and 24 (agrees).
class StoredGroup : public lomira::test::StoredCurveFixture {
protected:
    // The base SetUp has to run first, because it provides krzywa and db. Card 21 has mean 10 and
    // squared deviations adding up to 6, so its SD is sqrt(6 / 9) = 0.8165. Card 22 has mean 10
    // and SD 0.894, card 24 mean 10.2 and SD 0.707. Card 23 also has mean 10, but its SD is
    // sqrt(218 / 7) = 5.58.
    void SetUp() override {
        StoredCurveFixture::SetUp();
        storeCard(21, {10, 9, 11, 10, 9, 11, 10, 10, 9, 11});
        storeCard(22, {9, 10, 11, 10, 9, 11});
        storeCard(23, {4, 16, 7, 13, 10, 10, 2, 18});
        storeCard(24, {10.2, 9.2, 11.2, 10.2, 9.7, 10.7});
    }

    // Works on the fixture's single krzywa object, so a later call replaces what an earlier one
    // put there. A failed ASSERT leaves this helper but not its caller; in SetUp it still keeps
    // the test body from running.
    void storeCard(int id, const std::vector<double>& values) {
        const Status stored = lomira::test::StoreTestCard(*krzywa, id, values);
        ASSERT_TRUE(stored) << stored.error().toStdString();
    }

    // Stores the group for the fixture's substance and method with the given member cards.
    void storeGroup(TGrupaKart& group, const std::vector<int>& cards) {
        // The group is taken by reference because the callers use its id after the call. It is
        // created before its members are saved.
        group.idWsk = 3;
        group.idMetody = 4;
        GroupStore store(*db);
        ASSERT_TRUE(store.Create(group).ok());
        std::vector<TSkladnikGrupy> members;
        for (const int card : cards)
            members.push_back({card, {}, {}, 0, false, false, {}});
        ASSERT_TRUE(store.SaveMembers(group, members).ok());
    }

    // Puts --baza in front of the arguments, so the cases below leave it out.
    CommandOutcome grupa(QStringList args) {
        return RunCommand(QStringLiteral("grupa"),
                          QStringList{QStringLiteral("--baza"), database.path()} + args);
    }
};

} // namespace

TEST_F(StoredGroup, StartFromTheFirstCardOrFromGivenValuesOrFromAStoredGroup) {
    // Repeated --id options add up to one list, 21 to 24 in the order given. The first card
    // supplies the start values, which is why karty has three entries and begins with 22.
    const CommandOutcome fromCard =
        grupa({QStringLiteral("--id"), QStringLiteral("21,22"), QStringLiteral("--id"),
               QStringLiteral("23"), QStringLiteral("--id"), QStringLiteral("24"),
               QStringLiteral("--json")});
    ASSERT_EQ(fromCard.code, 0) << fromCard.err.toStdString();
    const QJsonObject j = fromCard.json();
    EXPECT_EQ(j[QStringLiteral("start")][QStringLiteral("n")].toInt(), 10);
    EXPECT_EQ(j[QStringLiteral("start")][QStringLiteral("srednia")].toDouble(), 10);
    const QJsonArray cards = j[QStringLiteral("karty")].toArray();
    ASSERT_EQ(cards.size(), 3);
    EXPECT_EQ(cards[0][QStringLiteral("id")].toInt(), 22);
    EXPECT_TRUE(cards[0][QStringLiteral("przyjete_sd")].toBool());
    // SD and mean are judged separately. Card 23 fails on its SD, 5.58 against about 0.8, yet its
    // mean of 10 is accepted, so two cards count for the SD and three for the mean.
    EXPECT_FALSE(cards[1][QStringLiteral("przyjete_sd")].toBool());
    EXPECT_TRUE(cards[1][QStringLiteral("przyjeta_srednia")].toBool());
    EXPECT_EQ(j[QStringLiteral("kart_sd")].toInt(), 2);
    EXPECT_EQ(j[QStringLiteral("kart_sredniej")].toInt(), 3);
    EXPECT_FALSE(j[QStringLiteral("wszystkie_przyjete")].toBool());
    EXPECT_EQ(j[QStringLiteral("p")].toInt(), 95);

    // The start values are those of card 21 typed in by hand: mean, SD and number of results. Card
    // 21 is therefore missing from the list.
    const CommandOutcome text =
        grupa({QStringLiteral("--id"), QStringLiteral("22,23,24"), QStringLiteral("--start"),
               QStringLiteral("10,0.8165,10"), QStringLiteral("--p"), QStringLiteral("99")});
    ASSERT_EQ(text.code, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("Obliczone wartości normatywne     (P= 99 %):")))
        << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("(s odrzucone)")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("Nie wszystkie karty zostały przyjęte")));

    // The same start values, probability and cards as in the call above, this time read from the
    // database; the output must match it to the letter.
    TGrupaKart g;
    g.typ = cShewhart;
    g.srednia = 10;
    g.sd = 0.8165;
    g.nPocz = 10;
    g.P = 99;
    storeGroup(g, {22, 23, 24});
    const CommandOutcome stored = grupa({QStringLiteral("--grupa"), QString::number(g.id)});
    ASSERT_EQ(stored.code, 0) << stored.err.toStdString();
    EXPECT_EQ(stored.out, text.out);
    // The command prints what it computed but does not write it to the stored group.
    EXPECT_FALSE((*GroupStore(*db).Read(g.id))->wyliczSr.has_value());
}

TEST_F(StoredGroup, RefusesWhatItCannotCompute) {
    // A single card without --start is refused because it would serve as the start and leave
    // nothing to test. Study 15 exists but is no card, while 99 and group 77 do not exist. In
    // "10;1;10" the separator is wrong; commas are expected.
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{}, "Podaj --baza i albo --id"},
        {{QStringLiteral("--id"), QStringLiteral("22"), QStringLiteral("--grupa"),
          QStringLiteral("1")},
         "Podaj --baza i albo --id"},
        {{QStringLiteral("--id"), QStringLiteral("22")}, "Podaj --start"},
        {{QStringLiteral("--id"), QStringLiteral("x")}, "Numer karty"},
        {{QStringLiteral("--id"), QStringLiteral("22"), QStringLiteral("--start"),
          QStringLiteral("10,1,1")},
         "Liczba prób dla wartości początkowych musi być większa od 1"},
        {{QStringLiteral("--id"), QStringLiteral("22"), QStringLiteral("--start"),
          QStringLiteral("10,0,10")},
         "Odchylenie standardowe wartości początkowych musi być większe od 0"},
        {{QStringLiteral("--id"), QStringLiteral("22"), QStringLiteral("--start"),
          QStringLiteral("10;1;10")},
         "--start oczekuje"},
        {{QStringLiteral("--id"), QStringLiteral("22,15")}, "Badanie 15 nie jest kartą"},
        {{QStringLiteral("--id"), QStringLiteral("22,99")}, "nie ma karty o numerze 99"},
        {{QStringLiteral("--grupa"), QStringLiteral("77")}, "nie ma grupy o numerze 77"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const CommandOutcome o = grupa(c.args);
        EXPECT_EQ(o.code, 2);
        EXPECT_TRUE(o.err.contains(QString::fromUtf8(c.message))) << o.err.toStdString();
        EXPECT_TRUE(o.out.isEmpty());
    }
}

TEST_F(StoredGroup, IntermediateTableIsSavedWhenAsked) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("posrednie.txt"));
    const CommandOutcome saved = grupa(
        {QStringLiteral("--id"), QStringLiteral("21,22,23"), QStringLiteral("--tabela"), path});
    ASSERT_EQ(saved.code, 0) << saved.err.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[0], QStringLiteral("Wyniki pośrednie obliczeń wartości normatywnych"));
    EXPECT_EQ(lines[3], QStringLiteral("Substancja/wskaźnik: Azotany, metoda: UV"));
    EXPECT_EQ(lines[6], QString(90, QLatin1Char('-')));
    // Two members: card 22 against the start card's 10 results, card 23 against 16.
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("         1|    10|     6|")))
        << lines[7].toStdString();
    EXPECT_TRUE(lines[8].startsWith(QStringLiteral("         2|    16|     8|")))
        << lines[8].toStdString();

    // The folder brak is not created, so the table cannot be opened for writing.
    const CommandOutcome refused =
        grupa({QStringLiteral("--id"), QStringLiteral("21,22"), QStringLiteral("--tabela"),
               dir.filePath(QStringLiteral("brak/posrednie.txt"))});
    EXPECT_EQ(refused.code, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Nie można zapisać pliku")))
        << refused.err.toStdString();
}

TEST_F(StoredGroup, AStoredGroupOfRangeCardsGivesBothRanges) {
    // Each card is first stored as a mean card; krzywa still holds its points, which get a second
    // value nine times the first and are saved again under the same number with the range type.
    // Points are counted from 1.
    for (const int id : {31, 32}) {
        storeCard(id, {9, 10, 11, 10, 9, 11});
        krzywa->typ_danych = cKartaZakresu;
        for (int i = 1; i <= krzywa->ile(); ++i)
            krzywa->Punkt(i).wart_y = 9 * krzywa->Punkt(i).wart_x;
        ASSERT_TRUE(krzywa->Zapis_bad(id).ok());
    }
    // The start values of the upper range are nine times those of the lower one, like the cards'
    // values, so the upper mean must come out nine times the lower.
    TGrupaKart g;
    g.typ = cKartaZakresu;
    g.srednia = 10;
    g.sd = 1;
    g.sredniaG = 90;
    g.sdG = 9;
    g.nPocz = 10;
    storeGroup(g, {31, 32});
    const CommandOutcome json =
        grupa({QStringLiteral("--grupa"), QString::number(g.id), QStringLiteral("--json")});
    ASSERT_EQ(json.code, 0) << json.err.toStdString();
    const QJsonObject upper = json.json()[QStringLiteral("zakres_gorny")].toObject();
    ASSERT_FALSE(upper.isEmpty()) << json.out.toStdString();
    EXPECT_NEAR(upper[QStringLiteral("srednia")].toDouble(),
                9 * json.json()[QStringLiteral("srednia")].toDouble(), 0.01);
    EXPECT_EQ(upper[QStringLiteral("start")][QStringLiteral("srednia")].toDouble(), 90);
    // Without --json the upper range appears as a section of its own in the text.
    const CommandOutcome text = grupa({QStringLiteral("--grupa"), QString::number(g.id)});
    ASSERT_EQ(text.code, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("\nZakres górny\nPrzyjęte wartości początkowe: "
                                                 "Xśr = 90")))
        << text.out.toStdString();
}
