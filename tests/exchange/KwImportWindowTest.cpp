/*
 * Drives the import window and the menu commands around it on a temporary application context with
 * a fresh database. SetUp stores one substance, method and person, fills the context's lists from
 * them and creates a folder for the KW files. The tests queue answers in the scripted prompt
 * before an action asks its questions, then check the messages it recorded, the state of the
 * window and the stored rows. The last two tests call the commands for importing and for attaching
 * another database directly.
 */
#include "../app/DriveWindow.h"
#include "TempAppContext.h"
#include "TempDatabase.h"
#include "TestCurveStore.h"
#include "app/core/AppContext.h"
#include "app/ui/DatabaseToolsCommands.h"
#include "app/ui/TfrmLomira.h"
#include "base/Cp1250.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/persons/PersonsStore.h"
#include "db/study/TLomira.h"
#include "db/substances/SubstancesLoader.h"
#include "db/substances/TListaWskaznikow.h"
#include "exchange/KwImport.h"
#include "exchange/ui/TfrmImport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::test;

namespace {

// The seven empty strings fill the header up to its eleventh line, the count line, which announces
// the two points that follow. A missing line would shift the counts.
QStringList studyFile(const char* type, const char* date) {
    return {QString::fromLatin1(type), QStringLiteral("Azotany"), QString::fromLatin1(date),
            QString(), QString(), QString(), QString(), QString(), QString(), QString(),
            QStringLiteral("2 0 0 0 1"), QStringLiteral("1 0.1 1 a"), QStringLiteral("2 0.2 2 b")};
}

class KwImportWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.connectFreshDatabase());
        TDataM& db = *temp.context().dataModule();
        {
            // The transaction lives in its own block, so it is finished before the lists are
            // loaded from the same connection.
            WriteTransaction write(db);
            // The substance names method 4 as its own. The confirmation checked later shows the
            // substance, the method and the person although no test picks them in the window.
            db.execute(SqlStatement(QStringLiteral("INSERT INTO WSKAZNIKI (ID, NAZWA, ID_METODY) VALUES (3, 'Azotany', 4)")));
            db.execute(SqlStatement(QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (4, 3, 'UV')")));
            db.execute(SqlStatement(QStringLiteral("INSERT INTO OSOBY (ID, IMIE, NAZWISKO) VALUES (20, 'Jan', 'Nowak')")));
            write.commit();
        }
        SubstancesLoader(db, temp.prompt()).load(temp.context().lista_wskaznikow());
        temp.context().persons().setPersons(PersonsStore(db).loadPersons());
        // Importing is refused to users who may only view, so the tests start in a mode that may
        // write.
        temp.context().persons().workWithoutLogin();
        folder = temp.filePath(QStringLiteral("stare"));
        QDir().mkpath(folder);
    }
    void write(const QString& name, const QStringList& lines) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*toCp1250(lines.join(QStringLiteral("\r\n"))));
    }
    int stored() {
        return firstInteger(*temp.context().dataModule(), QStringLiteral("SELECT COUNT(*) FROM BADANIA"));
    }

    TempAppContext temp;
    QString folder;
};

TEST_F(KwImportWindow, CheckedFilesAreStoredAndTheBadOneIsToldAndSkipped) {
    write(QStringLiteral("HCl1.KW"), studyFile("0 1 0 0 0 0", "2014-03-05"));
    write(QStringLiteral("HCl2.kw"), studyFile("1 1 0 0 0 0", "2014-03-06"));
    // The type number 9 does not exist, so this file appears in the list and fails only when it is
    // read for saving.
    write(QStringLiteral("HCl3.KW"), {QStringLiteral("9 nie badanie")});
    write(QStringLiteral("NO3.KW"), studyFile("0 1 0 0 0 0", "2014-03-07"));
    TfrmImport window(*temp.context().dataModule(), *temp.context().study(),
                      temp.context().lista_wskaznikow(), temp.context().persons(), folder,
                      temp.prompt(), [](const QString&) {});
    EXPECT_EQ(window.Pliki()->rowCount(), 4);
    EXPECT_EQ(window.Licznik()->text(), QStringLiteral("Znaleziono 4 pliki"));
    // Setting the filter text refreshes the list at once. NO3.KW drops out, and the rows are then
    // HCl1, HCl2 and HCl3.
    window.Filtred()->setText(QStringLiteral("HCl*"));
    ASSERT_EQ(window.Pliki()->rowCount(), 3);
    // Column 1 shows the date and column 2 the substance, both taken from the file itself.
    EXPECT_EQ(window.Pliki()->item(1, 1)->text(), QStringLiteral("2014-03-06"));
    EXPECT_EQ(window.Pliki()->item(1, 2)->text(), QStringLiteral("Azotany"));
    // Saving is possible only while at least one file is checked, and after the new filter none
    // is.
    EXPECT_FALSE(window.ZapiszBtn()->isEnabled());
    window.zaznaczWszystkie(true);
    EXPECT_EQ(window.Licznik()->text(), QStringLiteral("Znaleziono 3 pliki   wybrano 3"));
    ASSERT_TRUE(window.ZapiszBtn()->isEnabled());

    // One answer is enough: only the confirmation asks, the two later messages just inform.
    temp.prompt().answer(true);
    EXPECT_EQ(window.zapisz(), 2);
    EXPECT_EQ(stored(), 2);
    const auto& shown = temp.prompt().shown();
    // The confirmation counts all three checked files, the error names the bad one, and the
    // summary counts the two that were stored. A file that cannot be read does not stop the run.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Zapisać 3 pliki z ustawieniami:\n wskaźnik: Azotany\n "
                                            "metodyka: UV\n analityk: Jan Nowak"));
    EXPECT_EQ(shown[1].caption, QStringLiteral("Błąd w odczycie pliku HCl3.KW"));
    EXPECT_EQ(shown[1].text, QStringLiteral("HCl3.KW nie jest plikiem krzywej"));
    EXPECT_EQ(shown[2].text, QStringLiteral("Przeniesiono 2 pliki"));
    EXPECT_FALSE(window.ZapiszBtn()->isEnabled());

    TLomira read(temp.context().studyEnvironment(), *temp.context().dataModule(),
                 temp.context().studyPersons(), temp.context().startupSettings().repeatedCardAbsoluteR);
    // The last stored id belongs to HCl2.kw, as HCl3.KW failed after it. Its type 1 is the
    // Shewhart card.
    ASSERT_TRUE(read.Odczyt_bad(window.lastStoredId()));
    EXPECT_EQ(read.typ_danych, cShewhart);
    EXPECT_EQ(read.data_pocz.date(), QDate(2014, 3, 6));
    EXPECT_EQ(read.id_osoby, 20);
}

TEST_F(KwImportWindow, AFailedWriteStopsTheRunNamesTheFilesLeftAndSavingAgainStoresOnlyThose) {
    write(QStringLiteral("A1.KW"), studyFile("0 1 0 0 0 0", "2014-03-05"));
    write(QStringLiteral("A2.KW"), studyFile("1 1 0 0 0 0", "2014-03-06"));
    write(QStringLiteral("A3.KW"), studyFile("0 1 0 0 0 0", "2014-03-07"));
    write(QStringLiteral("A4.KW"), studyFile("1 1 0 0 0 0", "2014-03-08"));
    TDataM& db = *temp.context().dataModule();
    executeCommitted(db, QStringLiteral("CREATE EXCEPTION E_TEST 'Zapis odrzucony przez test'"));
    // The trigger refuses only the date of A2.KW, so the run breaks in the middle: A1 is stored,
    // A2 fails and A3 is not tried.
    executeCommitted(db, QStringLiteral("CREATE TRIGGER T_TEST FOR BADANIA BEFORE INSERT AS BEGIN "
                                        "IF (NEW.DATA = '2014-03-06') THEN EXCEPTION E_TEST; END"));
    TfrmImport window(db, *temp.context().study(), temp.context().lista_wskaznikow(),
                      temp.context().persons(), folder, temp.prompt(), [](const QString&) {});
    window.zaznaczWszystkie(true);
    // A4.KW stays unchecked to show that it is neither stored nor named among the files left.
    window.Pliki()->item(3, 0)->setCheckState(Qt::Unchecked);

    temp.prompt().answer(true);
    EXPECT_EQ(window.zapisz(), 1);
    EXPECT_EQ(stored(), 1);
    // Held by reference, so the messages of the second run below appear in it as well.
    const auto& shown = temp.prompt().shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].icon, MessageIcon::Error);
    // A failed write ends the run, unlike an unreadable file, because the next file would probably
    // meet the same trouble. The message therefore has to tell both what was stored and what is
    // left.
    EXPECT_EQ(shown[1].caption, QStringLiteral("Nie można zapisać badań"));
    EXPECT_TRUE(shown[1].text.startsWith(QStringLiteral("Zapis pliku A2.KW nie powiódł się:\n")))
        << shown[1].text.toStdString();
    EXPECT_TRUE(shown[1].text.contains(QStringLiteral("Zapis odrzucony przez test")));
    EXPECT_TRUE(shown[1].text.endsWith(
        QStringLiteral("Import przerwano. Przeniesiono 1 plik, nie przeniesiono: A2.KW, A3.KW.")))
        << shown[1].text.toStdString();
    const auto checked = [&window](int row) {
        return window.Pliki()->item(row, 0)->checkState() == Qt::Checked;
    };
    // The stored file loses its check mark and the two left keep theirs. This is what lets the
    // user save again without storing A1 twice.
    EXPECT_FALSE(checked(0));
    EXPECT_TRUE(checked(1));
    EXPECT_TRUE(checked(2));
    EXPECT_FALSE(checked(3));
    EXPECT_TRUE(window.ZapiszBtn()->isEnabled());

    executeCommitted(db, QStringLiteral("DROP TRIGGER T_TEST"));
    temp.prompt().answer(true);
    // Only A2 and A3 are still checked. The first ten characters of the new confirmation are
    // enough to see the count 2.
    EXPECT_EQ(window.zapisz(), 2);
    EXPECT_EQ(shown[2].text.left(10), QStringLiteral("Zapisać 2 "));
    EXPECT_EQ(shown.back().text, QStringLiteral("Przeniesiono 2 pliki"));
    const auto countOn = [&db](const char* day) {
        return firstInteger(db, QStringLiteral("SELECT COUNT(*) FROM BADANIA WHERE DATA = '%1'")
                                    .arg(QString::fromLatin1(day)));
    };
    // One study per day rules out a duplicate of A1, which the total of three alone would not tell
    // apart from a lost file.
    EXPECT_EQ(countOn("2014-03-05"), 1);
    EXPECT_EQ(countOn("2014-03-06"), 1);
    EXPECT_EQ(countOn("2014-03-07"), 1);
    EXPECT_EQ(stored(), 3);
}

TEST_F(KwImportWindow, TheMainWindowClosesTheOpenStudyAndItsCommandsAfterTheImport) {
    write(QStringLiteral("A1.KW"), studyFile("0 1 0 0 0 0", "2014-03-05"));
    AppContext& context = temp.context();
    // The study is stored by a direct call, so that the window has one to open; the braces hold
    // the ids of substance, method and person.
    const KwFileImport stored =
        ImportKwFile(*context.dataModule(), *context.study(),
                     QDir(folder).filePath(QStringLiteral("A1.KW")), {3, 4, 20}, {});
    ASSERT_EQ(stored.outcome, KwFileImport::Outcome::Stored) << stored.reason.toStdString();
    TfrmLomira window(context, [](int) {}, {});
    window.startBrowsing();
    // Reading fills the context's study, setOpenStudyId marks it as the open one, and
    // updateCommands works out the commands anew. The edit command must be enabled here, or its
    // being disabled after the import would prove nothing.
    ASSERT_TRUE(context.study()->Odczyt_bad(stored.id));
    context.setOpenStudyId(stored.id);
    window.updateCommands();
    ASSERT_TRUE(window.enabling().edytuj.enabled);

    QAction* import = actionNamed(window, QStringLiteral("Importuj z pliku *.KW"));
    ASSERT_NE(import, nullptr);
    // The handler must be registered before trigger(), which opens the import window modally and
    // returns only once it is closed.
    whenModal<TfrmImport>([](TfrmImport& importWindow) { importWindow.accept(); });
    import->trigger();
    // Id 0 means that no study is open. An import reads files into the study object it is given,
    // so what the main window had open can no longer be relied on afterwards.
    EXPECT_EQ(context.openStudyId(), 0);
    EXPECT_FALSE(window.enabling().edytuj.enabled);
    EXPECT_FALSE(window.enabling().daneIWyniki.enabled);
}

TEST_F(KwImportWindow, RefusedToViewersAndWithoutSubstances) {
    temp.context().persons().workViewingOnly();
    ImportKwFiles(temp.context(), nullptr);
    // Writing is allowed again before the second call, so the empty substance list is the only
    // reason left to refuse it.
    temp.context().persons().workWithoutLogin();
    temp.context().lista_wskaznikow().setSubstances({});
    ImportKwFiles(temp.context(), nullptr);
    const auto& shown = temp.prompt().shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Nie masz uprawnień do tej operacji"));
    EXPECT_EQ(shown[1].caption, QStringLiteral("Brak listy substancji"));
    EXPECT_EQ(shown[1].text, QStringLiteral("Należy wypełnić listę substancji"));
}

TEST_F(KwImportWindow, AnotherDatabaseIsAttachedAfterTheWarning) {
    TempDatabase otherDatabase;
    {
        // The connection ends with this block, before AttachOtherDatabase opens the same database
        // by its path.
        const std::unique_ptr<TDataM> other = otherDatabase.connect(temp.prompt());
        ASSERT_TRUE(StoreTestCurve(*other, TestCurve{kPiecPoziomowPoTrzy}, 15).ok());
        WriteTransaction write(*other);
        // This database knows its person as Jan Nowak, so the one in the other database gets the
        // same first name and the two can be matched.
        other->execute(SqlStatement(QStringLiteral("UPDATE OSOBY SET IMIE = 'Jan' WHERE ID = 2")));
        write.commit();
    }
    // Declining the warning ends the command before any path is asked for, so a single answer is
    // queued and nothing is stored.
    temp.prompt().answer(false);
    AttachOtherDatabase(temp.context());
    EXPECT_EQ(stored(), 0);
    // Answers are used in the order of the questions: first the consent to the warning, then the
    // path of the other database.
    temp.prompt().answer(true);
    temp.prompt().answer(otherDatabase.path());
    AttachOtherDatabase(temp.context());
    EXPECT_EQ(stored(), 1);
    const auto& shown = temp.prompt().shown();
    EXPECT_EQ(shown.front().caption, QStringLiteral("Ostrzeżenie"));
    // The number of studies stands in the caption, and with none skipped the text below it is
    // empty.
    EXPECT_EQ(shown.back().caption, QStringLiteral("Przeniesiono 1 sesji analitycznych"));
    EXPECT_TRUE(shown.back().text.isEmpty());
}

} // namespace
