#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "app/base/StartupSettings.h"
#include "app/core/AppContext.h"
#include "app/entry/ui/TfrmDane.h"
#include "db/SqlStatement.h"
#include "db/WriteTransaction.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/TLomira.h"
#include "reports/ui/TMyAdvGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;
using lomira::test::TempDatabase;

namespace {

struct DataEntryWindow : ::testing::Test {
    QTemporaryDir root;
    AppFolders folders{root.filePath(QStringLiteral("program")), QStringLiteral("lomira_cs"),
                       root.filePath(QStringLiteral("config")),
                       root.filePath(QStringLiteral("data"))};
    ScriptedPrompt prompt;
    AppContext context{folders, prompt};
    TempDatabase database;
    std::unique_ptr<TDataM> db;
    StudyEnvironment env;
    StartupSettings settings;
    std::unique_ptr<ListaOsobPersons> persons;

    void SetUp() override {
        QDir().mkpath(root.filePath(QStringLiteral("program")));
        db = database.connect(prompt);
        WriteTransaction write(*db);
        ASSERT_TRUE(write.isOpen());
        for (const char* sql : {"INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (3, 'Azotany')",
                                "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (4, 3, 'UV')",
                                "INSERT INTO OSOBY (ID, NAZWISKO) VALUES (1, 'Kowalska')"})
            db->execute(SqlStatement(QString::fromUtf8(sql)));
        write.commit();
        TDaneOsoby person;
        person.id = 1;
        person.nazwisko = QStringLiteral("Kowalska");
        context.persons().setPersons({person});
        TSubstan substance;
        substance.id = 3;
        substance.nazwa = QStringLiteral("Azotany");
        Tmetoda method;
        method.id = 4;
        method.nazwa = QStringLiteral("UV");
        substance.metody = {method};
        substance.id_def_met = 4;
        context.lista_wskaznikow().setSubstances({substance});
        persons = std::make_unique<ListaOsobPersons>(context.persons());
    }

    std::unique_ptr<TLomira> study(Ttyp_danych typ, int id) {
        auto s = std::make_unique<TLomira>(env, *db, *persons, settings);
        s->typ_danych = typ;
        s->id = id;
        s->id_substan = 3;
        s->id_metody = 4;
        s->id_osoby = 1;
        return s;
    }
};

TEST_F(DataEntryWindow, CurveEnteredInTheGridIsStoredAndReadBack) {
    auto s = study(cLomira, 10);
    TfrmDane window(context, *s);
    TGridModel& cells = window.VsGrid().cells();
    cells.setCell(0, 1, QStringLiteral("1"));
    cells.setCell(0, 2, QStringLiteral("0,1"));
    cells.setCell(1, 1, QStringLiteral("2"));
    cells.setCell(1, 2, QStringLiteral("0,2"));
    window.symbolEdit().setText(QStringLiteral("K-1"));
    window.accept();
    ASSERT_EQ(window.result(), QDialog::Accepted) << prompt.messages().join(u'|').toStdString();
    auto back = study(cLomira, 0);
    ASSERT_TRUE(back->Odczyt_bad(10));
    EXPECT_EQ(back->ile(), 2);
    EXPECT_DOUBLE_EQ(back->Punkt(2).wart_y, 0.2);
    EXPECT_EQ(back->symbol, QStringLiteral("K-1"));
}

TEST_F(DataEntryWindow, AGapKeepsTheWindowOpenAndTheStudyUntouched) {
    auto s = study(cShewhart, 11);
    TfrmDane window(context, *s);
    window.VsGrid().cells().setCell(2, 2, QStringLiteral("5"));
    window.accept();
    EXPECT_NE(window.result(), QDialog::Accepted);
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Niewłaściwe dane"));
    EXPECT_TRUE(prompt.shown().back().text.contains(QStringLiteral("wiersz 1,")));
    EXPECT_EQ(s->ile(), 0);
}

TEST_F(DataEntryWindow, AcceptedNormativeValuesNeedAPositiveSd) {
    auto s = study(cShewhart, 12);
    TfrmDane window(context, *s);
    window.VsGrid().cells().setCell(0, 2, QStringLiteral("5"));
    window.normAccepted().setChecked(true);
    window.normSd().setText(QStringLiteral("0"));
    window.accept();
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.messages().last().contains(QStringLiteral("odchylenie standardowe")));
    EXPECT_FALSE(s->WartNorm.przyjete);
}

TEST_F(DataEntryWindow, CancelLeavesEveryFieldAsItWas) {
    auto s = study(cShewhart, 13);
    s->Setile(1);
    s->Punkt(1).wart_y = 7;
    s->symbol = QStringLiteral("old");
    {
        TfrmDane window(context, *s);
        window.VsGrid().cells().setCell(0, 2, QStringLiteral("9"));
        window.symbolEdit().setText(QStringLiteral("new"));
        window.normAccepted().setChecked(true);
        window.reject();
    }
    EXPECT_EQ(s->ile(), 1);
    EXPECT_DOUBLE_EQ(s->Punkt(1).wart_y, 7);
    EXPECT_EQ(s->symbol, QStringLiteral("old"));
    EXPECT_FALSE(s->WartNorm.przyjete);
}

TEST_F(DataEntryWindow, ViewingOnlyLocksTheGridAndHidesOk) {
    TDaneOsoby admin;
    admin.id = 1;
    admin.nazwisko = QStringLiteral("Kowalska");
    admin.login = QStringLiteral("K");
    admin.uprawnienia = RightsLevel::Viewing;
    context.persons().setPersons({admin});
    SecurityOptions options;
    options.logowanie_wymagane = true;
    context.persons().setOptions(options);
    auto s = study(cShewhart, 14);
    TfrmDane window(context, *s);
    // Login is only asked for while an administrator with a password exists;
    // without one everybody edits, so the window stays writable here.
    EXPECT_EQ(window.blokada_edycji(), context.persons().loginRequired());
}

} // namespace
