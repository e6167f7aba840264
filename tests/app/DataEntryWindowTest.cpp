#include "EntryTypeCases.h"
#include "ScriptedPrompt.h"
#include "TempAppContext.h"
#include "app/settings/StartupSettings.h"
#include "app/core/AppContext.h"
#include "app/entry/ui/BlankCoefficientsPanel.h"
#include "app/entry/ui/NormativeValuesPanel.h"
#include "app/entry/ui/TfrmDane.h"
#include "app/entry/ui/TfrmImportAB.h"
#include "db/SqlStatement.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/persons/PasswordHash.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/SubstanceCurves.h"
#include "db/study/TLomira.h"
#include "reports/ui/TMyAdvGrid.h"
#include "reports/ui/TfrmTLista.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;

namespace {

struct DataEntryWindow : ::testing::Test {
    lomira::test::TempAppContext app;
    ScriptedPrompt& prompt = app.prompt();
    AppContext& context = app.context();
    TDataM* db = nullptr;
    StudyEnvironment env;
    StartupSettings settings;
    std::unique_ptr<ListaOsobPersons> persons;

    void SetUp() override {
        ASSERT_TRUE(app.connectFreshDatabase());
        db = context.dataModule();
        ASSERT_TRUE(executeAll({"INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (3, 'Azotany')",
                                "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (4, 3, 'UV')",
                                "INSERT INTO OSOBY (ID, NAZWISKO) VALUES (1, 'Kowalska')"}));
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

    // A person who can log in with `password`.
    static TDaneOsoby withLogin(int id, const char* name, RightsLevel level,
                                const QString& password) {
        TDaneOsoby person;
        person.id = id;
        person.nazwisko = QString::fromUtf8(name);
        person.login = person.nazwisko.toUpper();
        person.passwordHash = hashPassword(password);
        person.uprawnienia = level;
        person.hasLoginData = true;
        return person;
    }

    // Logins on, the administrator "Kowalska" (password "tajne") and the people given.
    void requireLogin(std::vector<TDaneOsoby> others, bool tiedToAuthors) {
        others.insert(others.begin(), withLogin(1, "Kowalska", RightsLevel::Administrator,
                                                QStringLiteral("tajne")));
        context.persons().setPersons(std::move(others));
        SecurityOptions options;
        options.logowanie_wymagane = true;
        options.tylko_swoje = tiedToAuthors;
        context.persons().setOptions(options);
    }

    // The statements in one committed write.
    bool executeAll(std::initializer_list<const char*> statements) {
        WriteTransaction write(*db);
        if (!write.isOpen())
            return false;
        for (const char* sql : statements)
            db->execute(SqlStatement(QString::fromUtf8(sql)));
        write.commit();
        return true;
    }

    std::unique_ptr<TLomira> study(Ttyp_danych typ, int id) {
        auto s = std::make_unique<TLomira>(env, *db, *persons, settings.repeatedCardAbsoluteR);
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
    window.normativePanel().accepted().setChecked(true);
    window.normativePanel().sd().setText(QStringLiteral("0"));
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
        window.normativePanel().accepted().setChecked(true);
        window.reject();
    }
    EXPECT_EQ(s->ile(), 1);
    EXPECT_DOUBLE_EQ(s->Punkt(1).wart_y, 7);
    EXPECT_EQ(s->symbol, QStringLiteral("old"));
    EXPECT_FALSE(s->WartNorm.przyjete);
}

TEST_F(DataEntryWindow, ViewingOnlyLocksEveryInputAndHidesOk) {
    requireLogin({withLogin(2, "Nowak", RightsLevel::Viewing, QStringLiteral("haslo"))}, true);
    ASSERT_TRUE(
        context.persons().checkCredentials(QStringLiteral("nowak"), QStringLiteral("haslo"), {}));

    auto s = study(cShewhart, 14);
    s->Setile(1);
    s->Punkt(1).wart_y = 3;
    TfrmDane window(context, *s);
    EXPECT_TRUE(window.blokada_edycji());
    for (const char* caption : {"O&K", "Wstaw RM", "...", "Nowa"}) {
        const auto buttons = window.findChildren<QPushButton*>();
        const auto button = std::find_if(buttons.begin(), buttons.end(), [&](QPushButton* b) {
            return b->text() == QString::fromUtf8(caption);
        });
        ASSERT_NE(button, buttons.end()) << caption;
        EXPECT_FALSE((*button)->isVisibleTo(&window) && (*button)->isEnabled()) << caption;
    }
    EXPECT_FALSE(window.symbolEdit().isEnabled());
    EXPECT_FALSE(window.VsGrid().cells().CanModify(0, 2));
    window.accept();
    EXPECT_NE(window.result(), QDialog::Accepted);
    auto back = study(cShewhart, 0);
    EXPECT_FALSE(back->Odczyt_bad(14));
}

TEST_F(DataEntryWindow, CardsTiedToTheirAuthorsKeepTheirPerson) {
    for (const bool tied : {true, false}) {
        requireLogin({}, tied);
        ASSERT_TRUE(context.persons().checkCredentials(QStringLiteral("kowalska"),
                                                       QStringLiteral("tajne"), {}));
        auto s = study(cShewhart, 15);
        TfrmDane window(context, *s);
        EXPECT_FALSE(window.blokada_edycji());
        EXPECT_EQ(window.personCombo().isEnabled(), !tied);
    }
}

TEST_F(DataEntryWindow, CuttingAMeasurementTakesItsAnalystAlong) {
    auto s = study(cShewhart, 16);
    s->WpisAnalitykow = true;
    TfrmDane window(context, *s);
    TMyAdvGrid& grid = window.VsGrid();
    TGridModel& cells = grid.cells();
    const int analyst = cells.columnCount() - 1;
    cells.setCell(0, 2, QStringLiteral("4,5"));
    cells.setCell(0, analyst, context.persons().fullName(1));
    grid.selectionModel()->select(QItemSelection(cells.index(0, 1), cells.index(0, 2)),
                                  QItemSelectionModel::ClearAndSelect);
    grid.cutCommand();
    EXPECT_EQ(cells.cell(0, 2), QString());
    EXPECT_EQ(cells.cell(0, analyst), QString());
    EXPECT_EQ(window.liczbaProb(), 0);
}

class DataEntryRoundTrip : public DataEntryWindow,
                           public ::testing::WithParamInterface<EntryTypeCase> {};

// What is typed into the window of each study type is stored, and a window
// opened on the study read back from the database shows the same cells.
TEST_P(DataEntryRoundTrip, TypedGridComesBackFromTheDatabase) {
    const EntryTypeCase& t = GetParam();
    const int id = 30 + static_cast<int>(t.typ) * 2 + (t.way == zObjetosciRrow ? 1 : 0);
    auto s = study(t.typ, id);
    s->jak_Odzysk = t.way;
    EntryRows typed;
    {
        TfrmDane window(context, *s);
        window.repeatsEdit().setValue(t.repeats);
        if (IsControlCard(t.typ))
            window.analystsPerMeasurement().setChecked(true);
        TGridModel& cells = window.VsGrid().cells();
        for (int r = 0; r < 3; ++r)
            for (int c = 1; c < cells.columnCount(); ++c) {
                const QString header = cells.header(c);
                QString text = QString::number(r + 2) + QStringLiteral(",") + QString::number(c);
                if (header == QStringLiteral("Data analizy"))
                    text = QDate(2026, 5, r + 1).toString(QStringLiteral("dd.MM.yyyy"));
                else if (header == QStringLiteral("Analityk"))
                    text = r == 1 ? QStringLiteral("-") : context.persons().fullName(1).trimmed();
                cells.setCell(r, c, text);
            }
        typed = window.gridRows();
        window.accept();
        ASSERT_EQ(window.result(), QDialog::Accepted) << prompt.messages().join(u'|').toStdString();
    }
    auto back = study(t.typ, 0);
    ASSERT_TRUE(back->Odczyt_bad(id));
    EXPECT_EQ(back->ile(), 3);
    TfrmDane again(context, *back);
    const EntryRows shown = again.gridRows();
    for (std::size_t r = 0; r < 3; ++r)
        EXPECT_EQ(shown[r], typed[r]) << "row " << r;
}

INSTANTIATE_TEST_SUITE_P(Types, DataEntryRoundTrip, ::testing::ValuesIn(kEntryTypeCases),
                         EntryTypeCaseName);

// Substance 3 has two reference materials and two stored curves.
struct DataEntryWithStoredData : DataEntryWindow {
    void SetUp() override {
        DataEntryWindow::SetUp();
        ASSERT_TRUE(executeAll(
            {"INSERT INTO WZORCE (ID, ID_WSK, SYMBOL, FIRMA, WARTOSC, SD, R, RPROC) "
             "VALUES (1, 3, 'CRM-A', 'Firma', 10.5, 0.25, 0.7, 6.5)",
             "INSERT INTO WZORCE (ID, ID_WSK, SYMBOL, WARTOSC, SD, R, RPROC) "
             "VALUES (2, 3, 'CRM-B', 20, 0.5, 1.5, 7.5)",
             "INSERT INTO BADANIA (ID, TYP, ID_WSK, ID_METODY, ID_OSOBY, DATA, SYMBOL, A, B) "
             "VALUES (50, 0, 3, 4, 1, '2026-01-10', 'K1', 0.0123456789, 1.98765432)",
             "INSERT INTO BADANIA (ID, TYP, ID_WSK, ID_METODY, ID_OSOBY, DATA, SYMBOL, A, B) "
             "VALUES (51, 0, 3, 4, 1, '2026-03-01', 'K2', 0.5, 2)"}));
    }
};

TEST_F(DataEntryWithStoredData, ReferenceMaterialFillsTheNormativeValues) {
    auto s = study(cKartaProbPowtorz, 20);
    s->RozstepProcnaWykr = true;
    TfrmDane window(context, *s);
    // The list window runs modally: choose the second material once it shows.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* list = qobject_cast<TfrmTLista*>(w); list != nullptr && list->isVisible()) {
                EXPECT_EQ(list->windowTitle(), QStringLiteral("Wybierz wzorzec"));
                list->Lista().setCurrentRow(1);
                list->accept();
            }
    });
    window.insertReferenceMaterial();
    NormativeValuesPanel& panel = window.normativePanel();
    EXPECT_EQ(panel.mean().text(), QStringLiteral("20"));
    EXPECT_EQ(panel.sd().text(), QStringLiteral("0,5"));
    ASSERT_NE(panel.rangeMean(), nullptr);
    EXPECT_EQ(panel.rangeMean()->text(), QStringLiteral("7,5"));
}

TEST_F(DataEntryWithStoredData, ASubstanceWithoutMaterialsIsTold) {
    auto s = study(cShewhart, 21);
    s->id_substan = 99;
    TfrmDane window(context, *s);
    window.insertReferenceMaterial();
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Nie można wstawić wzorca"));
    EXPECT_EQ(prompt.shown().back().text,
              QStringLiteral("brak zarejestrowanych wzorców dla badanej substancji"));
}

TEST_F(DataEntryWithStoredData, CurvesOfTheSubstanceAreReadOldestFirst) {
    const std::vector<SavedCurve> curves = ReadSubstanceCurves(*db, 3);
    ASSERT_EQ(curves.size(), 2U);
    EXPECT_EQ(curves[0].symbol, QStringLiteral("K1"));
    EXPECT_DOUBLE_EQ(curves[1].b, 2);
    EXPECT_TRUE(ReadSubstanceCurves(*db, 99).empty());
}

TEST_F(DataEntryWithStoredData, ImportTakesTheChosenCurvesLine) {
    auto s = study(cKartaProbSlepych, 24);
    TfrmDane window(context, *s);
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* import = qobject_cast<TfrmImportAB*>(w); import && import->isVisible()) {
                EXPECT_EQ(import->table().rowCount(), 2);
                import->table().selectRow(1);
                import->accept();
            }
    });
    window.importCoefficients();
    EXPECT_EQ(window.blankCoefficients().a().text(), QStringLiteral("0,5"));
    EXPECT_EQ(window.blankCoefficients().b().text(), QStringLiteral("2"));
}

TEST_F(DataEntryWithStoredData, ImportedCoefficientsKeepSixSignificantDigits) {
    auto s = study(cKartaProbSlepych, 22);
    TfrmDane window(context, *s);
    window.blankCoefficients().insertCoefficients(0.0123456789, 1.98765432);
    EXPECT_EQ(window.blankCoefficients().a().text(), QStringLiteral("0,0123457"));
    EXPECT_EQ(window.blankCoefficients().b().text(), QStringLiteral("1,98765"));
}

TEST_F(DataEntryWithStoredData, AnalystChosenInTheGridIsStoredWithTheMeasurement) {
    TDaneOsoby second;
    second.id = 2;
    second.nazwisko = QStringLiteral("Nowak");
    TDaneOsoby first;
    first.id = 1;
    first.nazwisko = QStringLiteral("Kowalska");
    context.persons().setPersons({first, second});
    auto s = study(cShewhart, 23);
    TfrmDane window(context, *s);
    window.analystsPerMeasurement().setChecked(true);
    TGridModel& cells = window.VsGrid().cells();
    const int analystColumn = cells.columnCount() - 1;
    EXPECT_EQ(cells.header(analystColumn), QStringLiteral("Analityk"));
    cells.setCell(0, 1, QStringLiteral("01.02.2026"));
    cells.setCell(0, 2, QStringLiteral("4,5"));
    cells.setCell(0, analystColumn, context.persons().fullName(2));
    cells.setCell(1, 2, QStringLiteral("4,7"));
    cells.setCell(1, analystColumn, QStringLiteral("-"));
    window.accept();
    ASSERT_EQ(window.result(), QDialog::Accepted) << prompt.messages().join(u'|').toStdString();
    auto back = study(cShewhart, 0);
    ASSERT_TRUE(back->Odczyt_bad(23));
    EXPECT_TRUE(back->WpisAnalitykow);
    EXPECT_EQ(back->Punkt(1).id_osoby, 2);
    EXPECT_EQ(back->Punkt(2).id_osoby, 0);
}

} // namespace
