/*
 * Tests the decisions behind the main window without creating one: the study list's SQL, which
 * commands are enabled, who may edit, the history file and the reaction to termination signals.
 * The first three are mostly plain values passed to a function and compared with the expected
 * result, with refusals recorded by a scripted prompt. The history tests work on a file in a
 * temporary folder. The signal test needs a running event loop, which processEventsUntil supplies
 * for a limited time.
 */
#include "ScriptedPrompt.h"
#include "app/core/CommandEnabling.h"
#include "app/core/RightsCheck.h"
#include "app/core/StudyHistory.h"
#include "app/core/StudyListQuery.h"
#include "app/core/TerminationSignals.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <set>

using namespace lomira;

namespace {

// One row of the query test. The name appears only in failure messages, and the text is the
// complete expected statement, line breaks included.
struct QueryCase {
    const char* name;
    StudyListFilter filter;
    const char* text;
};

} // namespace

TEST(StudyListQuery, BuildsTheFilterAndOrderForEachCombination) {
    // Each order ends in ID, so rows with equal sort values keep a fixed sequence. The last flag
    // turns only the date order round: with SYMBOL it is true and the order still ascends. Sort
    // names are matched to known columns, as "substanc" to SUBSTANCJA, and any that do not match
    // give the order by date.
    const QueryCase cases[] = {
        {"type only, date ascending",
         {3, 0, false, 7, QStringLiteral("DATA"), false},
         "SELECT * FROM V_BADANIA\nWHERE TYP = :TYP\nORDER BY DATA, ID"},
        {"date descending",
         {0, 0, false, 7, QStringLiteral("DATA"), true},
         "SELECT * FROM V_BADANIA\nWHERE TYP = :TYP\nORDER BY DATA DESC, ID DESC"},
        {"substance and own",
         {1, 12, true, 7, QStringLiteral("SYMBOL"), true},
         "SELECT * FROM V_BADANIA\nWHERE TYP = :TYP\nAND ID_SUBSTAN = :ID_SUBSTAN\n"
         "AND ID_OSOBY = :ID_OSOBY\nORDER BY SYMBOL, ID"},
        {"substance name of any length",
         {2, 0, false, 7, QStringLiteral("substanc"), false},
         "SELECT * FROM V_BADANIA\nWHERE TYP = :TYP\nORDER BY SUBSTANCJA, ID"},
        {"injected sort falls back to date",
         {0, 0, false, 7, QStringLiteral("DATA; DROP TABLE BADANIA"), true},
         "SELECT * FROM V_BADANIA\nWHERE TYP = :TYP\nORDER BY DATA DESC, ID DESC"},
        {"unknown column falls back to date",
         {0, 0, false, 7, QStringLiteral("UWAGI"), false},
         "SELECT * FROM V_BADANIA\nWHERE TYP = :TYP\nORDER BY DATA, ID"},
    };
    for (const QueryCase& c : cases) {
        const SqlStatement query = BuildStudyListQuery(c.filter);
        EXPECT_EQ(query.text(), QString::fromUtf8(c.text)) << c.name;
        std::set<QString> names;
        for (const auto& [name, value] : query.parameters())
            names.insert(name);
        // The bound names must agree with the placeholders in the text, so each appears only with
        // its condition. A substance of 0 means no such condition.
        EXPECT_EQ(names.count(QStringLiteral("ID_SUBSTAN")), c.filter.substanceId ? 1u : 0u)
            << c.name;
        EXPECT_EQ(names.count(QStringLiteral("ID_OSOBY")), c.filter.ownOnly ? 1u : 0u) << c.name;
    }
}

TEST(CommandEnabling, FollowsTheOpenStudyItsPointsAndType) {
    // Empty braces give zeros and false throughout, which stands for no open study. Deleting is
    // the odd one out: it is enabled here and disabled once a study is open.
    const CommandEnabling none = EnableCommands({});
    EXPECT_FALSE(none.edytuj.enabled);
    EXPECT_TRUE(none.usun.enabled);
    EXPECT_FALSE(none.porzuc.enabled);
    EXPECT_TRUE(none.importXml.enabled);
    EXPECT_FALSE(none.klonuj.enabled);
    // The curve commands ("&Wybór wzoru", ...) show without a study but wait for one.
    EXPECT_EQ(none.krzywaOnly, (CommandState{false, true}));

    // A curve with two points is open but not full.
    const CommandEnabling curve2 = EnableCommands({true, 2, 0, 0, 0, false});
    EXPECT_TRUE(curve2.edytuj.enabled);
    EXPECT_TRUE(curve2.daneIWyniki.enabled);
    EXPECT_FALSE(curve2.klonuj.enabled);
    EXPECT_FALSE(curve2.testLiniowosci.enabled);
    EXPECT_TRUE(curve2.testLiniowosci.visible);
    EXPECT_FALSE(curve2.usun.enabled);
    EXPECT_TRUE(curve2.porzuc.enabled);
    EXPECT_FALSE(curve2.kartaShewharta.visible);
    EXPECT_EQ(curve2.krzywaOnly, (CommandState{true, true}));

    // A recovery study is full with one point; its results stay hidden but usable.
    const CommandEnabling recovery = EnableCommands({true, 1, 6, 0, 6, false});
    EXPECT_EQ(recovery.daneIWyniki, (CommandState{true, false}));
    EXPECT_TRUE(recovery.klonuj.enabled);
    EXPECT_TRUE(recovery.wykresOdzysku.enabled);
    EXPECT_FALSE(recovery.testF.enabled);
    EXPECT_TRUE(recovery.wyborGrupKart.enabled);

    // The curve commands are hidden here, not merely disabled as they are when no study is open:
    // an open study of another type has no use for them.
    const CommandEnabling range = EnableCommands({true, 5, 4, 0, 4, false});
    EXPECT_TRUE(range.zapiszJakoShewhart.enabled);
    EXPECT_TRUE(range.wykresRozwijany);
    EXPECT_EQ(range.wykresCusumGorny, (CommandState{true, true}));
    EXPECT_EQ(range.kartaShewharta, (CommandState{false, true}));
    EXPECT_EQ(range.porownanieKart, (CommandState{false, true}));
    EXPECT_EQ(range.porownanieZPoprzednia, (CommandState{false, true}));
    EXPECT_FALSE(range.daneIWyniki.visible);
    EXPECT_EQ(range.krzywaOnly, (CommandState{false, false}));

    // The fourth value is 17, and the comparison with the previous study is enabled. In the case
    // above it is 0, and the command is visible but disabled.
    const CommandEnabling continued = EnableCommands({true, 3, 1, 17, 1, false});
    EXPECT_TRUE(continued.porownanieZPoprzednia.enabled);
    EXPECT_TRUE(continued.wykresShewharta.visible);
    EXPECT_FALSE(continued.wykresRozwijany);

    const CommandEnabling cusum = EnableCommands({true, 3, 2, 0, 2, false});
    EXPECT_EQ(cusum.kartaCusum, (CommandState{true, true}));
    EXPECT_FALSE(cusum.sygnaly.visible);
    EXPECT_FALSE(cusum.testF.enabled);
}

TEST(CommandEnabling, AViewerCannotReachTheCommandsThatWrite) {
    // The same study as the range case above, with only the last value changed. Saving as Shewhart
    // was enabled there, so its refusal here comes from the viewing rights.
    const CommandEnabling viewer = EnableCommands({true, 5, 4, 0, 4, true});
    EXPECT_FALSE(viewer.klonuj.enabled);
    EXPECT_FALSE(viewer.zapiszJakoShewhart.enabled);
    EXPECT_FALSE(viewer.nowa.enabled);
    EXPECT_TRUE(viewer.edytuj.enabled); // data entry opens to look at the data
    // Deleting needs no open study, so only the viewing rights can disable it here.
    EXPECT_FALSE(EnableCommands({false, 0, 0, 0, 0, true}).usun.enabled);
}

TEST(RightsCheck, RefusesByLevelOwnerAndBlockedAccess) {
    struct Case {
        const char* name;
        Rights rights;
        int owner;
        bool viewingRefused;
        bool editAllowed;
        bool orange;
    };
    // The rights are, in order: login in use, other people's studies blocked, level, and the
    // person's number. With person 3, owner 5 makes a study foreign and owner 3 makes it the
    // user's own. The orange mark needs login, blocking and a foreign owner together, and the
    // administrator gets it too although editing is allowed.
    const Case cases[] = {
        {"no login: full rights",
         {false, true, RightsLevel::Administrator, 0},
         5,
         false,
         true,
         false},
        {"viewer under login", {true, false, RightsLevel::Viewing, 3}, 3, true, false, false},
        {"editor, others open", {true, false, RightsLevel::Editing, 3}, 5, false, true, false},
        {"editor, others blocked", {true, true, RightsLevel::Editing, 3}, 5, false, false, true},
        {"editor, own study", {true, true, RightsLevel::Editing, 3}, 3, false, true, false},
        {"administrator, others blocked",
         {true, true, RightsLevel::Administrator, 3},
         5,
         false,
         true,
         true},
    };
    for (const Case& c : cases) {
        test::ScriptedPrompt prompt;
        // The function returns false when it refuses, despite its name, hence the negation.
        EXPECT_EQ(!ViewingOnlyRefusal(c.rights, prompt), c.viewingRefused) << c.name;
        EXPECT_EQ(EditCheck(c.rights, c.owner, prompt), c.editAllowed) << c.name;
        EXPECT_EQ(IsForeignStudyMark(c.rights, c.owner), c.orange) << c.name;
        if (c.viewingRefused) {
            // A viewer is refused by both checks, so two messages are recorded: the first belongs
            // to ViewingOnlyRefusal and the last to EditCheck.
            EXPECT_EQ(prompt.shown().front().caption,
                      QStringLiteral("Nie masz uprawnień do tej operacji"))
                << c.name;
        }
        if (!c.editAllowed) {
            EXPECT_EQ(prompt.shown().back().text,
                      QStringLiteral("Nie masz uprawnień do edycji tych danych"))
                << c.name;
        }
    }
}

// Sixty studies are added a minute apart, then study 30 once more a day later. It must move to the
// front without leaving its old entry behind, study 60 follows it, and study 1 has dropped out as
// one of the oldest.
TEST(StudyHistory, KeepsEachStudyOnceAndAtMostFiftyOneLines) {
    QTemporaryDir dir;
    const StudyHistory history(dir.filePath(QStringLiteral("historia.txt")));
    const QDateTime start(QDate(2024, 3, 1), QTime(8, 30));
    for (int i = 1; i <= 60; ++i)
        ASSERT_TRUE(history.add(i, HistoryMode::Odczyt, 4, start.addSecs(60 * i)));
    ASSERT_TRUE(history.add(30, HistoryMode::Edycja, 4, start.addDays(1)));
    const std::vector<HistoryEntry> entries = history.entries();
    EXPECT_LE(entries.size(), 51u);
    std::set<int> ids;
    // insert() reports false for a number already in the set, so a study listed twice fails under
    // its own number.
    for (const HistoryEntry& entry : entries)
        EXPECT_TRUE(ids.insert(entry.id).second) << entry.id;
    EXPECT_EQ(entries.front().id, 30);
    EXPECT_EQ(entries.front().mode, 2);
    EXPECT_EQ(entries.front().when, start.addDays(1));
    EXPECT_EQ(entries.at(1).id, 60);
    EXPECT_EQ(ids.count(1), 0u);

    QFile file(dir.filePath(QStringLiteral("historia.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    // The file ends with the newest entry, while entries() begins with it. The fraction of the day
    // number is the time of day: 08:30 is 8.5 / 24 = 0.35416667.
    EXPECT_EQ(lines.back(), QByteArray("30 45353.35416667 2024-03-02 08:30 2 4"));
}

TEST(StudyHistory, EntriesComeNewestFirstByTheirDayNumberWhateverTheLineOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("historia.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // By day number the order is 8, 7, 9. Neither the order of the lines nor its reverse gives
    // that, so only real sorting passes.
    file.write("7 45353.5 2024-03-01 12:00 1 4\n"
               "8 45354.25 2024-03-02 06:00 2 4\n"
               "9 45350.0 2024-02-27 00:00 0 4\n");
    file.close();
    const std::vector<HistoryEntry> entries = StudyHistory(path).entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].id, 8);
    EXPECT_EQ(entries[1].id, 7);
    EXPECT_EQ(entries[2].id, 9);
}

namespace {

// Lets the event loop run until `done` or about a second has passed.
template <typename Done> void processEventsUntil(Done done) {
    // The condition is asked before each round, so waiting ends as soon as it holds. The limit
    // makes a signal that never arrives fail the test instead of hanging it.
    for (int round = 0; round < 100 && !done(); ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(TerminationSignals, EachSignalEndsTheProgramFromTheEventLoop) {
    int asked = 0;
    {
        // Lives only in the inner block, because its destructor has to put the earlier handlers
        // back before they are looked at below.
        TerminationSignals termination([&asked] { ++asked; });
        ASSERT_TRUE(termination.installed());
        for (const int signal : {SIGTERM, SIGINT}) {
            const int before = asked;
            // raise() returns only after the handler has run, so an unchanged count right after it
            // shows that the callback was left to the event loop.
            std::raise(signal);
            EXPECT_EQ(asked, before) << "nothing runs inside the signal handler";
            processEventsUntil([&] { return asked > before; });
            EXPECT_EQ(asked, before + 1) << signal;
        }
    }
    // With no new action given, sigaction only reports the current one. The expected default holds
    // as long as nothing else in the test program has set a handler for SIGTERM.
    struct sigaction restored = {};
    ::sigaction(SIGTERM, nullptr, &restored);
    EXPECT_EQ(restored.sa_handler, SIG_DFL) << "the earlier handler comes back";
}

} // namespace
