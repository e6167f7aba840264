/*
 * Tests the export and import of studies as XML through the application's own commands and
 * windows. SetUp fills a fresh database with two substances, three methods and two persons, then
 * loads the context's lists from it. A typical test stores a study, queues a file path as the
 * answer to the next prompt, registers what to do in the modal import window, and then calls the
 * import. Results are checked in the returned outcome, the context and the database.
 */
#include "../app/DriveWindow.h"
#include "ExchangeStudies.h"
#include "TempAppContext.h"
#include "TempDatabase.h"
#include "app/ui/TfrmLomira.h"
#include "app/ui/XmlExchangeCommands.h"
#include "db/WriteTransaction.h"
#include "db/persons/PersonsStore.h"
#include "db/study/TLomira.h"
#include "db/substances/SubstancesLoader.h"
#include "exchange/ui/TfrmImpXML.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::test;

namespace {

class ImportWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.connectFreshDatabase());
        TDataM& db = *context().dataModule();
        WriteTransaction write(db);
        // Azotany has method 4 as its default and method 5 as an alternative, while Chlorki has a
        // single method. The tests rely on this difference to tell a chosen method from a default
        // one.
        for (const char* sql :
             {"INSERT INTO WSKAZNIKI (ID, NAZWA, ID_METODY) VALUES (1, 'Chlorki', 2)",
              "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (2, 1, 'Mohr')",
              "INSERT INTO WSKAZNIKI (ID, NAZWA, ID_METODY) VALUES (3, 'Azotany', 4)",
              "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (4, 3, 'UV')",
              "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (5, 3, 'Kolorymetria')",
              "INSERT INTO OSOBY (ID, IMIE, NAZWISKO) VALUES (7, 'Ewa', 'Lis')",
              "INSERT INTO OSOBY (ID, IMIE, NAZWISKO) VALUES (8, 'Jan', 'Nowak')"})
            db.execute(SqlStatement(QString::fromUtf8(sql)));
        write.commit();
        // The lists are filled after the commit because they are read from the tables just
        // written. The import window builds its choices from them.
        ASSERT_TRUE(SubstancesLoader(db, app.prompt()).load(context().lista_wskaznikow()));
        context().persons().setPersons(PersonsStore(db).loadPersons());
    }

    AppContext& context() { return app.context(); }

    // Stores the context's study under number 41 and marks it open, so that the export that
    // follows has something to work on. It uses method 5, which is not the default for substance
    // 3, so an import that fell back to the default would be noticed.
    int storedStudy(Ttyp_danych typ) {
        TLomira& study = *context().study();
        fillForExchange(study, typ);
        study.id_substan = 3;
        study.id_metody = 5;
        study.id_osoby = 8;
        // EXPECT is used because ASSERT cannot be placed in a function that returns a value.
        EXPECT_TRUE(study.Zapis_bad(41).ok());
        context().setOpenStudyId(41);
        return 41;
    }

    int studies() {
        return firstInteger(*context().dataModule(),
                            QStringLiteral("SELECT COUNT(*) FROM BADANIA"));
    }

    TempAppContext app;
    bool absoluteR = false;
};

} // namespace

TEST_F(ImportWindow, StudyExportedAndImportedFromTheWindowsComesBackUnchanged) {
    const int id = storedStudy(cKartaProbPowtorz);
    const QString path = app.filePath(QStringLiteral("karta.xml"));
    // The answer has to be queued before the command runs, since the command asks for the path
    // while it is executing.
    app.prompt().answer(path);
    ExportOpenStudyToXml(context());
    ASSERT_TRUE(QFile::exists(path));
    ASSERT_EQ(app.prompt().shown().back().caption,
              QStringLiteral("Zapis krzywej lub karty do pliku XML"));

    // Reads the stored study into its own object, because the import works on the context's study
    // and would change the basis of the comparison.
    TLomira original(context().studyEnvironment(), *context().dataModule(),
                     context().studyPersons(), absoluteR);
    ASSERT_TRUE(original.Odczyt_bad(id));
    app.prompt().answer(path);
    // Must be registered before the import is called: the import does not return until its window
    // has been closed, so the clicks have to come from this callback.
    whenModal<TfrmImpXML>([](TfrmImpXML& window) {
        EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Plik:")));
        EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("karta.xml")));
        // The three fields are already filled from the names in the file, including the method
        // that is not the default.
        EXPECT_EQ(window.SubstCb()->currentText(), QStringLiteral("Azotany"));
        EXPECT_EQ(window.MetodCb()->currentText(), QStringLiteral("Kolorymetria"));
        EXPECT_EQ(window.OsobyCb()->currentText(), QStringLiteral("Jan Nowak"));
        EXPECT_TRUE(window.EdytujCb()->isChecked());
        // Clearing this box is what makes editNext false below. The next test leaves it checked
        // and expects true.
        window.EdytujCb()->setChecked(false);
        window.SaveBtn()->click();
    });
    bool listClosed = false;
    const XmlImportOutcome outcome = ImportStudyFromXml(
        context(), [&listClosed] { listClosed = true; }, nullptr);
    ASSERT_TRUE(outcome.stored);
    EXPECT_FALSE(outcome.editNext);
    EXPECT_TRUE(listClosed);
    // The import adds a study under a new number and does not overwrite 41, which is why two
    // studies are counted.
    EXPECT_NE(context().openStudyId(), id);
    EXPECT_EQ(studies(), 2);

    TLomira back(context().studyEnvironment(), *context().dataModule(), context().studyPersons(),
                 absoluteR);
    ASSERT_TRUE(back.Odczyt_bad(context().openStudyId()));
    expectSameExchanged(original, back);
    EXPECT_EQ(back.id_substan, 3);
    EXPECT_EQ(back.id_metody, 5);
    EXPECT_EQ(back.id_osoby, 8);
}

TEST_F(ImportWindow, ChangingTheSubstanceListsItsMethodsWithTheDefaultChosen) {
    storedStudy(cShewhart);
    const QString path = app.filePath(QStringLiteral("s.xml"));
    app.prompt().answer(path);
    ExportOpenStudyToXml(context());
    // With no study open, the import starts as it would from the list of studies. Study 41 itself
    // stays in the database.
    context().setOpenStudyId(0);
    app.prompt().answer(path);
    whenModal<TfrmImpXML>([](TfrmImpXML& window) {
        // Setting the index from code does not emit activated(), which Qt reserves for a choice
        // made by the user. The signal is therefore emitted by hand so that the method list is
        // refreshed.
        window.SubstCb()->setCurrentIndex(0);
        Q_EMIT window.SubstCb()->activated(0);
        EXPECT_EQ(window.MetodCb()->count(), 1);
        EXPECT_EQ(window.MetodCb()->currentText(), QStringLiteral("Mohr"));
        window.OsobyCb()->setCurrentIndex(0);
        window.SaveBtn()->click();
    });
    const XmlImportOutcome outcome = ImportStudyFromXml(
        context(), [] {}, nullptr);
    ASSERT_TRUE(outcome.stored);
    EXPECT_TRUE(outcome.editNext);
    // Ids 1, 2 and 7 belong to Chlorki, Mohr and Ewa Lis, so the choices made in the window win
    // over the names in the file.
    EXPECT_EQ(context().study()->id_substan, 1);
    EXPECT_EQ(context().study()->id_metody, 2);
    EXPECT_EQ(context().study()->id_osoby, 7);
}

TEST_F(ImportWindow, RefusedFilesAreReportedAndNothingIsStored) {
    // The first text ends before its root element is closed, and the second is well formed but
    // lacks the marks of this program. Each has its own caption.
    const std::vector<std::tuple<QByteArray, QString, QString>> cases = {
        {"<DANE><TYP>1</TYP>", QStringLiteral("Błąd podczas odczytu pliku XML"),
         QStringLiteral("Koniec pliku przed zamknięciem XML")},
        {"<DANE><TYP>1</TYP></DANE>", QStringLiteral("Błąd odczytu"),
         QStringLiteral("To nie jest plik zawierający dane z programu \"Lomira\" dla Windows")},
    };
    // No handler for the import window is registered here, as both files are refused before it
    // would open.
    for (const auto& [text, caption, message] : cases) {
        const QString path = app.filePath(QStringLiteral("zly.xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        // Closing writes out the buffered text before the import reads the file.
        file.close();
        app.prompt().answer(path);
        EXPECT_FALSE(ImportStudyFromXml(
                         context(), [] {}, nullptr)
                         .stored);
        EXPECT_EQ(app.prompt().shown().back().caption, caption);
        EXPECT_TRUE(app.prompt().shown().back().text.startsWith(message));
    }

    const QString path = app.filePath(QStringLiteral("typ.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This file gets as far as the window, because its substance can be shown. The unsupported
    // type is reported once Save is clicked, and still nothing is stored.
    file.write("<DANE><TYP>8</TYP><SUBSTANCJA nazwa='Azotany'/></DANE>");
    file.close();
    app.prompt().answer(path);
    whenModal<TfrmImpXML>([](TfrmImpXML& window) { window.SaveBtn()->click(); });
    EXPECT_FALSE(ImportStudyFromXml(
                     context(), [] {}, nullptr)
                     .stored);
    EXPECT_EQ(app.prompt().shown().back().caption,
              QStringLiteral("Błąd podczas odczytu pliku XML"));
    EXPECT_TRUE(app.prompt().shown().back().text.contains(QStringLiteral("elementu TYP")));
    EXPECT_EQ(studies(), 0);
    EXPECT_EQ(context().openStudyId(), 0);
}

TEST_F(ImportWindow, MainWindowOffersImportWithoutAnOpenStudyAndExportWithOne) {
    const int id = storedStudy(cCusum);
    // Storing the study also marked it open, so that is undone to let the window start without
    // one.
    context().setOpenStudyId(0);
    TfrmLomira window(context(), [](int) {}, {});
    window.startBrowsing();
    EXPECT_TRUE(window.importXmlAction()->isEnabled());
    EXPECT_FALSE(window.exportXmlAction()->isEnabled());
    ASSERT_TRUE(window.commands().open(id));
    // Refreshes the actions after the study was opened directly through the commands. Import and
    // export are enabled in turn: one without an open study, the other with one.
    window.updateCommands();
    EXPECT_FALSE(window.importXmlAction()->isEnabled());
    EXPECT_TRUE(window.exportXmlAction()->isEnabled());
    const QString path = app.filePath(QStringLiteral("cusum.xml"));
    app.prompt().answer(path);
    window.exportXmlAction()->trigger();
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(ImportWindow, HelpButtonOpensTheExchangePage) {
    QStringList asked;
    TfrmImpXML window(QStringLiteral("a.xml"), XmlStudyHeader{}, context().lista_wskaznikow(),
                      context().persons(), app.prompt(),
                      [&asked](const QString& page) { asked << page; });
    // Finds the button by its caption, ampersand included. Comparing the whole list afterwards
    // shows that the page was asked for exactly once.
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("&Pomoc"))
            button->click();
    }
    EXPECT_EQ(asked, QStringList{QStringLiteral("wymiana_xml.html")});
}
