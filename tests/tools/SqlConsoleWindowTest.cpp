/*
 * Drives the SQL console window against a temporary Firebird database and reads the outcome from
 * its widgets, from the messages caught by the scripted prompt and from the database itself. The
 * fixture opens its own connection and logs an administrator in, then a test builds a window from
 * setup(), puts text into the script field and calls the window's methods directly. The prompt
 * keeps its messages for the whole test, so most checks look at the last one. The fixture's
 * connection serves as an outside observer: it sees a script's changes only once the window has
 * committed them.
 */
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "db/persons/PasswordHash.h"
#include "tools/ui/TfrmMemo.h"
#include "tools/ui/TfrmSQL.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::test;

namespace {

class SqlConsoleWindow : public ::testing::Test {
protected:
    void SetUp() override {
        program = database.connect(prompt);
        TDaneOsoby boss{QStringLiteral("Kowalska"), QStringLiteral("Anna"), QString(),
                        QStringLiteral("KIEROWNIK"), hashPassword(QStringLiteral("szef-1")), 1,
                        RightsLevel::Administrator, true};
        persons.setPersons({boss});
        // Stored as KIEROWNIK but typed in lower case, so the login must match regardless of case.
        // A fatal failure here makes gtest skip the test body, so no test runs without a logged-in
        // user.
        ASSERT_TRUE(persons.checkCredentials(QStringLiteral("kierownik"), QStringLiteral("szef-1"), {}));
    }

    // Windows built in one test get the same folder and file path, which lets a later window find
    // what an earlier one left. The lambdas hold this and the password is read when it is asked
    // for, so a test may change typedPassword between calls, but a window must not outlive the
    // fixture.
    SqlConsoleSetup setup() {
        return {database.settings(),
                &persons,
                {},
                folder.path(),
                folder.filePath(QStringLiteral("zapytania.sql")),
                [this]() -> std::optional<QString> { return typedPassword; },
                [this](const QString& page) { helpPages << page; }};
    }

    ScriptedPrompt prompt;
    // Declared before program, so the connection is destroyed before the database it uses.
    TempDatabase database;
    std::unique_ptr<TDataM> program;
    TListaOsob persons;
    QTemporaryDir folder;
    std::optional<QString> typedPassword;
    QStringList helpPages;
};

TEST_F(SqlConsoleWindow, QueryFillsTheGridAndTheHistoryOutlivesTheWindow) {
    {
        // The inner block destroys this window before the second one is built, so the later
        // history check cannot rest on the first window's memory.
        TfrmSQL window(setup(), prompt);
        ASSERT_TRUE(window.isReady());
        EXPECT_FALSE(window.PoprzedniBtn()->isEnabled());
        window.Skrypt()->setPlainText(
            QStringLiteral("// osoby\nSELECT ID, NAZWISKO FROM OSOBY ORDER BY ID"));
        window.otworz();
        EXPECT_TRUE(window.WynikPanel()->title().startsWith(QStringLiteral("Czas wykonania zapytania ")));
        EXPECT_EQ(window.Wynik()->columnCount(), 2);
        EXPECT_EQ(window.Wynik()->horizontalHeaderItem(1)->text(), QStringLiteral("NAZWISKO"));

        // BRAK does not exist, so the statement passes the word check and fails in the database.
        // It still enters the history, as the steps back below show.
        window.Skrypt()->setPlainText(QStringLiteral("SELECT * FROM BRAK"));
        window.otworz();
        EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Błąd podczas wykonania zapytania"));

        window.Skrypt()->setPlainText(QStringLiteral("DELETE FROM OSOBY"));
        window.otworz();
        EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Niebiezpieczna składnia zapytania"));
        EXPECT_EQ(prompt.shown().back().text,
                  QStringLiteral("skrypt zawiera słowo modyfikujące bazę danych :DELETE"));
        // Firebird does not undo a generator step on rollback, so this text is refused even though
        // it is a SELECT.
        window.Skrypt()->setPlainText(
            QStringLiteral("SELECT NEXT VALUE FOR G_OSOBY FROM RDB$DATABASE"));
        window.otworz();
        EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Niebiezpieczna składnia zapytania"));
        EXPECT_EQ(prompt.shown().back().text,
                  QStringLiteral("skrypt zawiera polecenie, którego skutków nie cofa wycofanie "
                                 "transakcji konsoli :NEXT VALUE FOR"));
        // A refused query leaves an empty grid, not the two columns of the first result.
        EXPECT_EQ(window.Wynik()->columnCount(), 0);
        EXPECT_TRUE(window.PoprzedniBtn()->isEnabled());
        // Four texts were tried, but the two refused ones are not in the history. It holds the
        // OSOBY query and then the BRAK query, so one step back from BRAK gives the first.
        window.poprzedni();
        EXPECT_EQ(window.Skrypt()->toPlainText(),
                  QStringLiteral("// osoby\nSELECT ID, NAZWISKO FROM OSOBY ORDER BY ID"));
        EXPECT_TRUE(window.NastepnyBtn()->isEnabled());
    }
    TfrmSQL again(setup(), prompt);
    // A new window starts after the last entry, so its first step back gives the BRAK query, not
    // the one before it.
    again.poprzedni();
    EXPECT_EQ(again.Skrypt()->toPlainText(), QStringLiteral("SELECT * FROM BRAK"));
}

TEST_F(SqlConsoleWindow, ScriptsNeedThePasswordAndStayUncommittedUntilCommit) {
    const QString count = QStringLiteral("SELECT COUNT(*) FROM OSOBY WHERE ID = 77");
    {
        TfrmSQL window(setup(), prompt);
        // The window is never shown, so isVisible() would be false for every button. isHidden()
        // tells whether the button itself was hidden.
        EXPECT_TRUE(window.UruchomBtn()->isHidden());
        typedPassword = QStringLiteral("zle");
        window.udostepnijModyfikowanie();
        EXPECT_EQ(prompt.shown().back().text, QStringLiteral("Błędne hasło"));
        EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Czynność nie będzie wykonana"));
        EXPECT_TRUE(window.UruchomBtn()->isHidden());

        typedPassword = QStringLiteral("szef-1");
        window.udostepnijModyfikowanie();
        EXPECT_FALSE(window.UruchomBtn()->isHidden());
        EXPECT_FALSE(window.CommitBtn()->isHidden());
        // With the box ticked, one run takes a text of two statements, the first ended by a double
        // semicolon and the second by a single one.
        window.ListaSkryptowCb()->setChecked(true);
        window.Skrypt()->setPlainText(
            QStringLiteral("INSERT INTO OSOBY (ID, NAZWISKO) VALUES (77, 'Lis');;"
                           "UPDATE OSOBY SET IMIE = 'Jan' WHERE ID = 77;"));
        window.uruchomSkrypt();
        EXPECT_EQ(window.PostepLabel()->text(), QStringLiteral("OK"));
        // The script reported OK, yet the other connection still counts 0 rows, because the insert
        // waits in the window's open transaction.
        EXPECT_EQ(firstInteger(*program, count), 0);
    }
    // Destroying the window without a commit must discard the row, not save it.
    EXPECT_EQ(firstInteger(*program, count), 0);

    TfrmSQL window(setup(), prompt);
    typedPassword = QStringLiteral("szef-1");
    window.udostepnijModyfikowanie();
    // ID 77 can be inserted again because nothing remained of the first window's work. The count
    // becomes 1 only after wykonajCommit().
    window.Skrypt()->setPlainText(QStringLiteral("INSERT INTO OSOBY (ID, NAZWISKO) VALUES (77, 'Lis')"));
    window.uruchomSkrypt();
    window.wykonajCommit();
    EXPECT_EQ(firstInteger(*program, count), 1);
}

TEST_F(SqlConsoleWindow, FilesInTheProgramFolderUnlockNothing) {
    // The last name follows the running test program, so a file named after the executable is
    // covered as well. The files are empty; only their presence could matter.
    for (const QString& name : {QStringLiteral("FB_info.dpr"), QStringLiteral("lomira_cs.dpr"),
                                QCoreApplication::applicationName() + QStringLiteral(".dpr")}) {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TfrmSQL window(setup(), prompt);
    EXPECT_FALSE(window.UruchomBtn()->isVisibleTo(&window));
    EXPECT_FALSE(window.CommitBtn()->isVisibleTo(&window));
    window.Skrypt()->setPlainText(QStringLiteral("DELETE FROM OSOBY"));
    window.otworz();
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Niebiezpieczna składnia zapytania"));
    // Called directly, past the hidden button. The message count stays at one, the refusal from
    // otworz(), so the locked window adds no message of its own.
    window.uruchomSkrypt();
    EXPECT_EQ(prompt.shown().size(), 1u);
}

TEST_F(SqlConsoleWindow, ExportNeedsAResultAndCopyingUsesTabs) {
    TfrmSQL window(setup(), prompt);
    // No answer has been queued yet: without an active query the export stops at this message.
    window.zapiszDoExcela();
    EXPECT_EQ(prompt.shown().back().text, QStringLiteral("Zapytanie nie jest aktywne"));
    window.Skrypt()->setPlainText(QStringLiteral("SELECT 1 AS A, 'x' AS B FROM RDB$DATABASE"));
    window.otworz();
    window.kopiuj(true);
    // The header line has a tab after its last name as well, while the data line ends straight
    // after its last value.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A\tB\t\r\n1\tx\r\n"));
    const QString path = folder.filePath(QStringLiteral("wynik.xlsx"));
    // The answer must be queued before the call, since the window asks for the file name while
    // zapiszDoExcela() runs.
    prompt.answer(path);
    window.zapiszDoExcela();
    EXPECT_TRUE(QFile::exists(path));

    // The table name is typed in lower case and comes back in upper case in the title. The
    // structure replaces the query result in the same grid.
    prompt.answer(QStringLiteral("osoby"));
    window.strukturaTabeli();
    EXPECT_EQ(window.WynikPanel()->title(), QStringLiteral("OSOBY"));
    EXPECT_GT(window.Wynik()->rowCount(), 2);
}

TEST_F(SqlConsoleWindow, LongFieldsOpenInTheViewerAndHelpHasItsPage) {
    TfrmSQL window(setup(), prompt);
    // The binary field holds "ąż" in the database's code page.
    window.Skrypt()->setPlainText(QStringLiteral(
        "SELECT 7 AS N, CAST('Zażółć gęślą' AS BLOB SUB_TYPE TEXT) AS M, "
        "CAST(x'B9BF' AS BLOB SUB_TYPE BINARY) AS B, 'krótki' AS K FROM RDB$DATABASE"));
    window.otworz();
    ASSERT_EQ(window.Wynik()->rowCount(), 1) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(window.Wynik()->item(0, 1)->text(), QStringLiteral("Zażółć gęślą"));
    EXPECT_EQ(window.Wynik()->item(0, 2)->text(), QStringLiteral("(BLOB 2 bajtów)"));
    // Searches the window's children anew at each call, so a deleted viewer is no longer counted.
    const auto viewers = [&window] { return window.findChildren<TfrmMemo*>(); };
    // Three calls that must open nothing: a number, a short text that is not a BLOB, and row 1
    // when the only row is 0.
    window.podgladPola(0, 0);
    window.podgladPola(0, 3);
    window.podgladPola(1, 1);
    EXPECT_TRUE(viewers().isEmpty());

    // The captions count characters of the decoded text: 12 for the text field, and 2 for the
    // binary one, whose two bytes give one letter each.
    const struct {
        int column;
        const char* caption;
        const char* text;
    } fields[] = {{1, "Podgląd pól typu Memo     12 znaków", "Zażółć gęślą"},
                  {2, "Podgląd pól typu Memo     2 znaków", "ąż"}};
    for (const auto& field : fields) {
        window.podgladPola(0, field.column);
        ASSERT_EQ(viewers().size(), 1) << field.column;
        TfrmMemo* viewer = viewers().front();
        EXPECT_EQ(viewer->windowTitle(), QString::fromUtf8(field.caption));
        EXPECT_EQ(viewer->Memo()->toPlainText(), QString::fromUtf8(field.text));
        EXPECT_TRUE(viewer->Memo()->isReadOnly());
        // Deleted at once rather than with deleteLater(), so the next round finds exactly one
        // viewer again.
        delete viewer;
    }
    EXPECT_TRUE(prompt.shown().empty());

    // The button is found by its caption, where the ampersand marks the shortcut letter and is
    // part of text(). The list below must hold the page once, so a single click reaches the
    // callback.
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("&Pomoc"))
            button->click();
    }
    EXPECT_EQ(helpPages, QStringList{QStringLiteral("konsola_sql.html")});
}

} // namespace
