#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "app/core/AppContext.h"
#include "app/ui/SelectionPanel.h"
#include "app/ui/StudyListModel.h"
#include "app/ui/TfrmLomira.h"
#include "db/TDataM.h"
#include "db/persons/PersonsStore.h"
#include "db/study/TLomira.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;

namespace {

struct BrowserFixture : ::testing::Test {
    QTemporaryDir root;
    AppFolders folders{root.filePath(QStringLiteral("program")), QStringLiteral("lomira_cs"),
                       root.filePath(QStringLiteral("config")),
                       root.filePath(QStringLiteral("data"))};
    ScriptedPrompt prompt;
    AppContext context{folders, prompt};
    lomira::test::TempDatabase database;
    bool acceptEntry = true;
    int entries = 0;

    BrowserFixture() {
        QDir().mkpath(root.filePath(QStringLiteral("program")));
        QDir().mkpath(QFileInfo(folders.DefaultDatabaseFile()).absolutePath());
        QDir().mkpath(folders.UserSettingsFolder());
        QFile::copy(database.path(), folders.DefaultDatabaseFile());
        if (!context.connectDatabase())
            return;
        PersonsStore(*context.dataModule())
            .addPerson({QStringLiteral("Anna"), QStringLiteral("Nowak"), QString(),
                        QStringLiteral("anna"), RightsLevel::Administrator, QString()});
        TDataM& db = *context.dataModule();
        db.OpenWrite();
        db.execute(SqlStatement(QStringLiteral("INSERT INTO WSKAZNIKI (ID, NAZWA, NAZWA_DOP, "
                                               "ID_METODY) VALUES (1, 'Azot', 'Azotu', 1)")));
        db.execute(SqlStatement(
            QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (1, 1, 'PN-1')")));
        db.CommitWrite();
        context.startSession([] { return 6; });
    }

    DataEntryRunner runner() {
        return [this](AppContext&, TLomira& study, QWidget*) {
            ++entries;
            if (!acceptEntry)
                return false;
            study.id_substan = 1;
            study.id_metody = 1;
            study.symbol = QStringLiteral("S-1");
            study.Setile(3);
            for (int i = 0; i < 3; ++i) {
                study.Punkt(i).wart_x = i + 1;
                study.Punkt(i).wart_y = 0.1 * (i + 1);
            }
            return study.Zapis_bad(study.id);
        };
    }

    int historyLines() const {
        QFile file(QDir(folders.UserSettingsFolder()).filePath(QStringLiteral("historia.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return static_cast<int>(file.readAll().count('\n'));
    }
};

} // namespace

TEST_F(BrowserFixture, ACancelledNewStudyLeavesNothingOpenAndNoHistory) {
    ASSERT_NE(context.dataModule(), nullptr);
    TfrmLomira window(
        context, [](int) {}, {}, runner());
    window.startBrowsing();
    acceptEntry = false;
    window.newStudyOfType(0);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(context.openStudyId(), 0);
    EXPECT_EQ(historyLines(), 0);
    EXPECT_EQ(window.listModel()->rowCount(), 0);
}

TEST_F(BrowserFixture, ANewStudyIsListedReopenedClonedAndDeleted) {
    ASSERT_NE(context.dataModule(), nullptr);
    TfrmLomira window(
        context, [](int) {}, {}, runner());
    window.startBrowsing();
    window.newStudyOfType(1);
    const int id = context.openStudyId();
    ASSERT_NE(id, 0);
    EXPECT_EQ(window.selectionPanel()->chosenType(), 1);
    ASSERT_EQ(window.listModel()->rowCount(), 1);
    EXPECT_EQ(window.listModel()->rowAt(0)->symbol, QStringLiteral("S-1"));
    EXPECT_EQ(historyLines(), 1);
    EXPECT_TRUE(window.enabling().klonuj.enabled);

    prompt.answer(true);
    window.cloneOpen();
    EXPECT_NE(context.openStudyId(), id);
    EXPECT_EQ(window.listModel()->rowCount(), 2);

    window.closeOpen();
    EXPECT_EQ(context.openStudyId(), 0);
    window.setCurrentRow(window.listModel()->rowOfId(id));
    prompt.answer(true);
    window.deleteCurrent();
    EXPECT_EQ(window.listModel()->rowCount(), 1);
    EXPECT_EQ(window.listModel()->rowOfId(id), -1);
}

TEST_F(BrowserFixture, OpeningAStudyDeletedElsewhereSaysSoAndOpensNothing) {
    ASSERT_NE(context.dataModule(), nullptr);
    TfrmLomira window(
        context, [](int) {}, {}, runner());
    window.startBrowsing();
    window.newStudyOfType(0);
    const int id = context.openStudyId();
    window.closeOpen();
    window.setCurrentRow(window.listModel()->rowOfId(id));
    TDataM& db = *context.dataModule();
    db.OpenWrite();
    db.execute(SqlStatement(QStringLiteral("DELETE FROM BADANIA WHERE ID = :ID"))
                   .bind(QStringLiteral("ID"), id));
    db.CommitWrite();
    window.openCurrent();
    EXPECT_EQ(context.openStudyId(), 0);
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_TRUE(prompt.shown().back().text.contains(QStringLiteral("usunięte")));
}

TEST_F(BrowserFixture, TheListIsReadAgainAfterAWriteElsewhereInTheProgram) {
    ASSERT_NE(context.dataModule(), nullptr);
    TfrmLomira window(
        context, [](int) {}, {}, runner());
    window.show();
    window.startBrowsing();
    ASSERT_EQ(window.listModel()->rowCount(), 0);
    TDataM& db = *context.dataModule();
    db.OpenWrite();
    db.execute(
        SqlStatement(QStringLiteral("INSERT INTO BADANIA (ID, TYP, ID_WSK, ID_METODY, ID_OSOBY) "
                                    "VALUES (500, 0, 1, 1, :P)"))
            .bind(QStringLiteral("P"), context.persons().lista_osob().front().id));
    db.CommitWrite();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.listModel()->rowCount(), 1);
}
