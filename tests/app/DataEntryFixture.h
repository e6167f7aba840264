#pragma once

#include "TempAppContext.h"
#include "app/core/AppContext.h"
#include "app/entry/ui/TfrmDane.h"
#include "app/settings/StartupSettings.h"
#include "db/SqlStatement.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/TLomira.h"
#include "reports/ui/TMyAdvGrid.h"

#include <QDialog>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace lomira::test {

// The data entry window's tests over a fresh database: the studies they type
// are of substance 3 (method 4) and person 1, whatever else a test stores.
struct DataEntryFixture : ::testing::Test {
    TempAppContext app;
    ScriptedPrompt& prompt = app.prompt();
    AppContext& context = app.context();
    TDataM* db = nullptr;
    StartupSettings settings;
    std::unique_ptr<ListaOsobPersons> persons;

    void SetUp() override {
        ASSERT_TRUE(app.connectFreshDatabase());
        db = context.dataModule();
    }

    // The statements in one committed write.
    void executeAll(std::initializer_list<const char*> statements) {
        WriteTransaction write(*db);
        for (const char* sql : statements)
            db->execute(SqlStatement(QString::fromUtf8(sql)));
        write.commit();
    }

    // What the program knows of the stored substances and persons.
    void know(const std::vector<TSubstan>& substances, const std::vector<TDaneOsoby>& people) {
        context.persons().setPersons(people);
        context.lista_wskaznikow().setSubstances(substances);
        persons = std::make_unique<ListaOsobPersons>(context.persons());
    }

    // A substance whose first method is its default one.
    static TSubstan substance(int id, const char* name,
                              std::initializer_list<std::pair<int, const char*>> methods) {
        TSubstan s;
        s.id = id;
        s.nazwa = QString::fromUtf8(name);
        for (const auto& [methodId, methodName] : methods) {
            Tmetoda m;
            m.id = methodId;
            m.nazwa = QString::fromUtf8(methodName);
            s.metody.push_back(m);
        }
        s.id_def_met = s.metody.front().id;
        return s;
    }

    static TDaneOsoby person(int id, const char* name) {
        TDaneOsoby p;
        p.id = id;
        p.nazwisko = QString::fromUtf8(name);
        return p;
    }

    std::unique_ptr<TLomira> study(Ttyp_danych typ, int id) {
        auto s = std::make_unique<TLomira>(context.studyEnvironment(), *db, *persons,
                                           settings.repeatedCardAbsoluteR);
        s->typ_danych = typ;
        s->id = id;
        s->id_substan = 3;
        s->id_metody = 4;
        s->id_osoby = 1;
        return s;
    }

    // A row command of the grid's pop-up menu on `row`, its question answered yes.
    void onRow(TfrmDane& window, int row, void (TPopupGrid::*command)()) {
        TMyAdvGrid& grid = window.VsGrid();
        grid.setCurrentIndex(grid.cells().index(row, 1));
        prompt.answer(true);
        (grid.*command)();
    }

    // Accepts the window; false (the messages reported) when it stays open.
    bool accepted(TfrmDane& window) {
        window.accept();
        const bool ok = window.result() == QDialog::Accepted;
        if (!ok)
            ADD_FAILURE() << prompt.messages().join(u'|').toStdString();
        return ok;
    }
};

} // namespace lomira::test
