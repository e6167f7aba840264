/*
 * Exercises StudyCommands directly on an AppContext, without the main window: creating, opening,
 * editing, cloning, deleting and reporting on studies, and saving a range as a mean card. The
 * fixture stands in for data entry with the replaceable function `typing`, followed by
 * SaveEnteredStudy(). Effects are checked on the open study in the context, on rows read back from
 * the temporary database, and on the messages collected by ScriptedPrompt. Answers have to be
 * queued before the command that asks. Several tests change the schema or write through a second
 * connection to provoke failures.
 */
#include "app/ui/StudyCommands.h"

#include "ScriptedPrompt.h"
#include "StudySamples.h"
#include "TempAppContext.h"
#include "TempDatabase.h"
#include "app/core/AppContext.h"
#include "app/core/StudyHistory.h"
#include "app/core/StudySave.h"
#include "app/ui/StudyListModel.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/persons/PersonsStore.h"
#include "db/study/TLomira.h"

#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::firstInteger;
using lomira::test::ScriptedPrompt;

namespace {

// Member order matters: `prompt` and `context` come from `app`, and `commands` is built from
// `context`, so each has to be declared after what it uses.
struct StudyCommandsFixture : ::testing::Test {
    lomira::test::TempAppContext app;
    ScriptedPrompt& prompt = app.prompt();
    AppContext& context = app.context();
    bool repeatedCardAbsoluteR = false; // of the study records the tests read themselves
    // What the user types into the data entry window before "O&K".
    std::function<void(TLomira&)> typing = [](TLomira& study) {
        // The least that is stored without complaint: SetUp() inserts substance 1 and method 1,
        // and the symbol is what the clone and delete tests look for later.
        study.id_substan = 1;
        study.id_metody = 1;
        study.symbol = QStringLiteral("S-1");
    };
    // The entry function reaches `typing` through `this` on each call, so a test can replace what
    // the user types between two commands.
    StudyCommands commands{context,
                           [this](AppContext& ctx, TLomira& study, QWidget*) {
                               typing(study);
                               return SaveEnteredStudy(ctx, study);
                           },
                           nullptr};

    // Done here and not in a constructor so that ASSERT_TRUE can be used: a fatal failure in
    // SetUp() keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(app.connectFreshDatabase());
        PersonsStore(*context.dataModule())
            .addPerson({QStringLiteral("Anna"), QStringLiteral("Nowak"), QString(),
                        QStringLiteral("anna"), RightsLevel::Administrator, QString()});
        exec("INSERT INTO WSKAZNIKI (ID, NAZWA, NAZWA_DOP, ID_METODY) "
             "VALUES (1, 'Azot', 'Azotu', 1)");
        exec("INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (1, 1, 'PN-1')");
        context.startSession([] { return 6; });
        // The substance list in memory is set by hand to match the row inserted above, so both
        // know substance 1 under the same name.
        TSubstan azot;
        azot.id = 1;
        azot.nazwa = QStringLiteral("Azot");
        context.lista_wskaznikow().setSubstances({azot});
    }

    // Each call is a transaction of its own and is committed at once, so a trigger or exception
    // created by one call is in force for the commands that follow.
    void exec(const char* sql) {
        TDataM& db = *context.dataModule();
        WriteTransaction write(db);
        db.execute(SqlStatement(QString::fromUtf8(sql)));
        write.commit();
    }

    int count(const char* sql) {
        return firstInteger(*context.dataModule(), QString::fromUtf8(sql));
    }

    // A missing row gives "<no row>" and not an empty string, so a deleted study cannot be
    // mistaken for one stored without a symbol.
    QString storedSymbol(int id) {
        QSqlQuery row = context.dataModule()->select(
            SqlStatement(QStringLiteral("SELECT SYMBOL FROM BADANIA WHERE ID = :ID"))
                .bind(QStringLiteral("ID"), id));
        return row.next() ? row.value(0).toString() : QStringLiteral("<no row>");
    }

    // Reads the study into a new object, so a test compares what is stored and not what the
    // commands hold in memory. A failed read is reported as a failure, but the object is still
    // returned.
    std::unique_ptr<TLomira> readBack(int id) {
        auto study = std::make_unique<TLomira>(context.studyEnvironment(), *context.dataModule(),
                                               context.studyPersons(), repeatedCardAbsoluteR);
        EXPECT_TRUE(study->Odczyt_bad(id));
        return study;
    }

    // A stored study of the given type, open in the main window.
    int createOpen(Ttyp_danych typ) {
        // The collected messages are printed on failure, because the reason for a refusal is told
        // to the user and not returned.
        EXPECT_TRUE(commands.create(typ)) << prompt.messages().join(u'|').toStdString();
        return context.openStudyId();
    }
};

TEST_F(StudyCommandsFixture, AFailedCloneLeavesTheOpenStudyOnItsOwnRow) {
    const int id = createOpen(cLomira);
    // The database itself is made to refuse every new row in BADANIA. The original is stored
    // before this, and updates are not affected, since the trigger fires on inserts only.
    exec("CREATE EXCEPTION E_TEST 'Kopia odrzucona przez test'");
    exec("CREATE TRIGGER T_TEST FOR BADANIA BEFORE INSERT AS BEGIN EXCEPTION E_TEST; END");
    const std::size_t told = prompt.shown().size();
    prompt.answer(true);
    EXPECT_FALSE(commands.clone());
    ASSERT_EQ(prompt.shown().size(), told + 2); // the question and one message
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Nie można zapisać badań"));
    EXPECT_TRUE(prompt.shown().back().text.contains(QStringLiteral("Kopia odrzucona")));
    // The context's id and the study's own id are checked separately. A study left with the id
    // meant for the copy would send the next save to the wrong row.
    EXPECT_EQ(context.openStudyId(), id);
    EXPECT_EQ(context.study()->id, id);

    // Proof by use: the edit can succeed only as an update of the original row, because an insert
    // would still be refused. The row count of 1 and the new symbol confirm it.
    typing = [](TLomira& study) { study.symbol = QStringLiteral("po kopii"); };
    EXPECT_TRUE(commands.edit()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM BADANIA"), 1);
    EXPECT_EQ(storedSymbol(id), QStringLiteral("po kopii"));
}

TEST_F(StudyCommandsFixture, ACloneAsksInItsMessageAndStoresACopyThatBecomesOpen) {
    const int id = createOpen(cShewhart);
    prompt.answer(true);
    ASSERT_TRUE(commands.clone());
    // The question is the last thing shown, so a successful clone adds no further message after
    // it.
    const ScriptedPrompt::Shown& question = prompt.shown().back();
    EXPECT_EQ(question.kind, QStringLiteral("question"));
    EXPECT_TRUE(question.text.startsWith(QStringLiteral("Utworzyć kopię bieżących danych?")))
        << question.text.toStdString();
    EXPECT_TRUE(question.text.endsWith(QStringLiteral("\rS-1")));
    // The copy takes over as the open study under a new id, while the original row keeps its
    // symbol.
    EXPECT_NE(context.openStudyId(), id);
    EXPECT_EQ(context.study()->id, context.openStudyId());
    EXPECT_EQ(storedSymbol(context.openStudyId()), QStringLiteral("S-1"));
    EXPECT_EQ(storedSymbol(id), QStringLiteral("S-1"));
}

// The copy holds every value of the open study: points, readings and their
// rejections, normative values, titles, options and the chart scales.
TEST_F(StudyCommandsFixture, ACloneHoldsEveryValueOfTheOpenStudy) {
    // Taken from the table, because the author has to be a person who exists in this database.
    const int person = count("SELECT MIN(ID) FROM OSOBY");
    for (const Ttyp_danych typ :
         {cLomira, cShewhart, cKartaProbSlepych, cKartaZakresu, cKartaProbPowtorz, cKartaOdzysku}) {
        SCOPED_TRACE(static_cast<int>(typ));
        typing = [typ, person](TLomira& study) {
            lomira::test::fill(study, typ);
            // Set after fill(), so that the references point to rows of this database whatever the
            // sample put there.
            study.id_substan = 1;
            study.id_metody = 1;
            study.id_osoby = person;
        };
        const int id = createOpen(typ);
        prompt.answer(true);
        ASSERT_TRUE(commands.clone()) << prompt.messages().join(u'|').toStdString();
        ASSERT_NE(context.openStudyId(), id);
        // Both studies are read from the database, so a value that was copied in memory but never
        // stored would show up as a difference.
        const auto original = readBack(id);
        const auto copy = readBack(context.openStudyId());
        lomira::test::expectSameStudy(*original, *copy);
        // The two pairs of chart scales are compared separately, in addition to expectSameStudy().
        for (std::size_t z = 0; z < 2; ++z) {
            lomira::test::expectSameScale(original->Skala.at(z).x, copy->Skala.at(z).x);
            lomira::test::expectSameScale(original->Skala.at(z).y, copy->Skala.at(z).y);
        }
    }
}

// A range card holds two values per point, while a mean card needs one. The chosen end of the
// range has to become the value of each point on the new card.
TEST_F(StudyCommandsFixture, SavingARangeAsAMeanCardGivesEveryPointTheChosenRangesValue) {
    typing = [](TLomira& study) {
        study.id_substan = 1;
        study.id_metody = 1;
        study.Setile(3);
        // Point k gets the range from k to 10 + k, so point 3 runs from 3 to 13. The two ends
        // never coincide, and a mix-up of ends or points is visible in the number.
        for (int k = 1; k <= 3; ++k) {
            study.Punkt(k).wart_x = k;
            study.Punkt(k).wart_y = 10 + k;
        }
    };
    const int rangeCard = createOpen(cKartaZakresu);
    struct Case {
        TZakresy zakres;
        double offset; // the value of point k is offset + k
    };
    // The lower end has to give 1, 2, 3 and the upper end 11, 12, 13.
    for (const Case c : {Case{zDolny, 0}, Case{zGorny, 10}}) {
        ASSERT_TRUE(commands.saveRangeAsShewhart(c.zakres));
        // The new card is not opened, so its id cannot be asked from the context; the highest id
        // in the table is taken as the newest study.
        const int meanCard = count("SELECT MAX(ID) FROM BADANIA");
        ASSERT_NE(meanCard, rangeCard);
        const auto stored = readBack(meanCard);
        EXPECT_EQ(stored->typ_danych, cShewhart);
        ASSERT_EQ(stored->ile(), 3);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(stored->Punkt(k).wart_y, c.offset + k)
                << "range " << c.zakres << " point " << k;

        // The range card stays open as it was.
        const TLomira& open = *context.study();
        // Unlike a clone, this command must not replace the open study, nor leave the single
        // values in the range card's points.
        EXPECT_EQ(context.openStudyId(), rangeCard);
        EXPECT_EQ(open.id, rangeCard);
        EXPECT_EQ(open.typ_danych, cKartaZakresu);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(open.Punkt(k).wart_x, k);
            EXPECT_EQ(open.Punkt(k).wart_y, 10 + k);
        }
    }
    // Points are numbered from 1, so none may have been stored under 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM OZNACZENIA WHERE NR = 0"), 0);
}

TEST_F(StudyCommandsFixture, ANewStudyWithoutASubstanceIsRefusedByNameBeforeAnyWrite) {
    // Only the method is given, so the missing substance is the one thing left to complain about.
    typing = [](TLomira& study) { study.id_metody = 1; };
    EXPECT_FALSE(commands.create(cLomira));
    // Exactly one message: a refusal followed by a second, general error would fail here.
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Nie można zapisać badań"));
    EXPECT_EQ(prompt.shown().back().text, QStringLiteral("Nie wybrano substancji"));
    EXPECT_EQ(context.openStudyId(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM BADANIA"), 0);
}

TEST_F(StudyCommandsFixture, ADatabaseErrorWhileReadingIsShownAndTheProgramGoesOn) {
    const int id = createOpen(cLomira);
    commands.close();
    // A database whose scales cannot be read.
    exec("DROP TRIGGER TRG_BD_BADANIA");
    exec("DROP TABLE SKALA");

    EXPECT_FALSE(commands.open(id));
    // A failed open must not leave a half-read study behind: no id is open and the study in memory
    // has no points.
    EXPECT_EQ(context.openStudyId(), 0);
    EXPECT_EQ(context.study()->ile(), 0);
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Błąd odczytu danych"));
    EXPECT_EQ(prompt.shown().back().icon, MessageIcon::Error);

    const std::size_t told = prompt.shown().size();
    // The report reads the same tables. Its failure gives an empty result and one message of its
    // own, and the program goes on.
    EXPECT_TRUE(commands.info(id).isEmpty());
    ASSERT_EQ(prompt.shown().size(), told + 1);
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Błąd odczytu danych"));
}

TEST_F(StudyCommandsFixture, AStudyChangedElsewhereIsNotOverwrittenAndTheUserIsToldOnce) {
    const int id = createOpen(cLomira);
    ScriptedPrompt otherPrompt;
    // A second connection to the same database plays the other workstation. It has its own prompt,
    // so its messages do not mix with those counted below.
    TDataM elsewhere(otherPrompt, app.filePath(QStringLiteral("data")));
    ASSERT_TRUE(elsewhere.connectTo(context.databaseSettings()));
    {
        TLomira theirs(context.studyEnvironment(), elsewhere, context.studyPersons(),
                       repeatedCardAbsoluteR);
        // Read before it is written, as another user would do it, after the study was already
        // opened here. The open copy is therefore older than the stored row when edit() tries to
        // save.
        ASSERT_TRUE(theirs.Odczyt_bad(id));
        theirs.symbol = QStringLiteral("ich wersja");
        ASSERT_TRUE(theirs.Zapis_bad(id));
    }
    typing = [](TLomira& study) { study.symbol = QStringLiteral("moja wersja"); };
    const std::size_t told = prompt.shown().size();
    EXPECT_FALSE(commands.edit());
    ASSERT_EQ(prompt.shown().size(), told + 1);
    EXPECT_TRUE(
        prompt.shown().back().text.contains(QStringLiteral("zmienione na innym stanowisku")));
    // The other user's version stays in the database, while the rejected text remains in the open
    // study, so the user does not lose what was typed.
    EXPECT_EQ(storedSymbol(id), QStringLiteral("ich wersja"));
    EXPECT_EQ(context.study()->symbol, QStringLiteral("moja wersja"));
}

TEST_F(StudyCommandsFixture, ADeleteNamesTheStudyAndDefaultsToNo) {
    const int id = createOpen(cLomira);
    commands.close();
    StudyListRow row;
    // The row is filled by hand, as the list would supply it. The question is worded from these
    // fields and not from a fresh read.
    row.id = id;
    row.data = QDate(2024, 5, 6);
    row.substancja = QStringLiteral("Azot");
    row.symbol = QStringLiteral("S-1");
    row.idOsoby = context.persons().lista_osob().front().id;
    int listClosed = 0;
    const auto closeList = [&listClosed] { ++listClosed; };

    // After "no" the list callback must not run and the row has to stay.
    prompt.answer(false);
    EXPECT_FALSE(commands.remove(row, closeList));
    const ScriptedPrompt::Shown& question = prompt.shown().back();
    // For id 7 the text reads "Usunąć dane nr 7 :2024-05-06 Azot S-1". The default answer is "no",
    // so a hasty Enter deletes nothing.
    EXPECT_EQ(question.text, QStringLiteral("Usunąć dane nr %1 :2024-05-06 Azot S-1").arg(id));
    EXPECT_TRUE(question.defaultNo);
    EXPECT_EQ(listClosed, 0);
    EXPECT_EQ(storedSymbol(id), QStringLiteral("S-1"));

    // Only after "yes" is the callback run, exactly once, and the row removed.
    prompt.answer(true);
    EXPECT_TRUE(commands.remove(row, closeList));
    EXPECT_EQ(listClosed, 1);
    EXPECT_EQ(storedSymbol(id), QStringLiteral("<no row>"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM OZNACZENIA"), 0);
}

TEST_F(StudyCommandsFixture, AStudyAcceptedInDataEntryIsRememberedAsAccepted) {
    const int id = createOpen(cLomira);
    // The study is created, opened again and then accepted. All three concern the same id, so the
    // history has to hold one entry, with the mode of the last step.
    ASSERT_TRUE(commands.open(id));
    ASSERT_TRUE(SaveEnteredStudy(context, *context.study()));
    const std::vector<HistoryEntry> entries = UserStudyHistory(context).entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().id, id);
    EXPECT_EQ(entries.front().mode, static_cast<int>(HistoryMode::Zatwierdzenie));
    EXPECT_EQ(entries.front().personId, context.persons().zalogowany_id());
}

} // namespace

namespace {

// The preparing function has to run before data entry and not after it, so that the user sees the
// prepared values and can still change them.
TEST_F(StudyCommandsFixture, ANewStudyStartsFromWhatTheCallerPrepares) {
    double meanSeenByDataEntry = 0;
    typing = [&meanSeenByDataEntry](TLomira& study) {
        // Only the symbol is typed here. Substance and method come from the preparation, and
        // without them the save would be refused.
        meanSeenByDataEntry = study.WartNorm.srednia1;
        study.symbol = QStringLiteral("z grupy");
    };
    ASSERT_TRUE(commands.create(cShewhart, [](TLomira& study) {
        study.id_substan = 1;
        study.id_metody = 1;
        study.WartNorm.przyjete = true;
        study.WartNorm.srednia1 = 10.02;
        study.WartNorm.odchyl1 = 0.258;
    })) << prompt.messages().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(meanSeenByDataEntry, 10.02);
    // Read back from the database, so the prepared normative values have to survive data entry as
    // well as saving.
    const auto back = readBack(context.openStudyId());
    EXPECT_EQ(back->typ_danych, cShewhart);
    EXPECT_EQ(back->symbol, QStringLiteral("z grupy"));
    EXPECT_TRUE(back->WartNorm.przyjete);
    EXPECT_DOUBLE_EQ(back->WartNorm.srednia1, 10.02);
    EXPECT_DOUBLE_EQ(back->WartNorm.odchyl1, 0.258);
}

} // namespace
