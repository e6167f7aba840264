/*
 * Drives the login, password-change, person-editor and person-list windows and the study report
 * against a temporary database, checking both what the user is told and what ends up stored.
 * Messages and yes/no questions go to a scripted prompt, which records the texts and hands back
 * answers queued beforehand. Dialogs that block in their own event loop are filled in by a
 * zero-delay timer started before they open. Most window tests share one store and one in-memory
 * list of persons, so a check can compare the list with a fresh read from the database. The person
 * list takes its editor as a function, which lets tests replace the dialog or type into the real
 * one.
 */
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "base/IniFile.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/persons/PasswordHash.h"
#include "db/persons/PersonsStore.h"
#include "db/ui/PersonsStudyReport.h"
#include "db/ui/TfrmEdosobe.h"
#include "db/ui/TfrmLogin.h"
#include "db/ui/TfrmOsoby.h"
#include "db/ui/TfrmZmienHaslo.h"
#include "reports/script/ProgramFonts.h"
#include "reports/script/ReportDocumentBuilder.h"
#include "reports/script/ReportScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;
using lomira::test::TempDatabase;

namespace {

// The whole caption has to match, including the "&" that marks the shortcut key, so "OK" does not
// find "&OK". The result is null when no button fits, and the callers click it directly, so a
// changed caption has to be changed here too.
QPushButton* button(QWidget& window, const QString& text) {
    for (QPushButton* candidate : window.findChildren<QPushButton*>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Fills the login fields and presses a button once the dialog runs.
int runLogin(TfrmLogin& dialog, const QString& user, const QString& password,
             const QString& pressed) {
    // The timer has to be started before run(), because run() returns only when the dialog is
    // finished. It fires as soon as an event loop turns, and by then the dialog is ready to take
    // the text and the click.
    QTimer::singleShot(0, &dialog, [&dialog, user, password, pressed] {
        dialog.userEdit()->setText(user);
        dialog.passwordEdit()->setText(password);
        button(dialog, pressed)->click();
    });
    return dialog.run();
}

// Types the same password twice into the new-password dialog once it runs.
void answerNewPassword(const QString& password) {
    // The password is captured by value because this function returns before the timer fires. The
    // dialog does not exist yet at this point, so it is looked up as the active modal window when
    // the time comes. Call this right before the step that opens the dialog; any other event loop
    // that turned first would use up the timer and fail the assertion.
    QTimer::singleShot(0, [password] {
        auto* window = qobject_cast<TfrmZmienHaslo*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        window->firstEntry()->setText(password);
        window->secondEntry()->setText(password);
        window->accept();
    });
}

// The order of the members matters: the connection needs the database and the prompt, and the
// store needs the connection. They are destroyed in reverse, so the connection closes before the
// temporary database goes. The list of persons starts empty, and tests that log in fill it from
// the store first.
struct PersonsWindowFixture : ::testing::Test {
    TempDatabase database;
    ScriptedPrompt prompt;
    std::unique_ptr<TDataM> db = database.connect(prompt);
    PersonsStore store{*db};
    TListaOsob persons;
    QTemporaryDir settingsFolder;
    IniFile userSettings{settingsFolder.filePath(QStringLiteral("lomira_cs.ini"))};

    // The login text also fills the surname, which is why a message about "ewa" later names her
    // "Imię ewa". A null password becomes nullopt, which gives a person without a password rather
    // than one with an empty password.
    int addPerson(const char* login, RightsLevel level, const char* password) {
        return *store.addPerson(
            {QStringLiteral("Imię"), QString::fromUtf8(login), QString(), QString::fromUtf8(login),
             level, password ? std::optional<QString>(QString::fromUtf8(password)) : std::nullopt});
    }
};

} // namespace

// One dialog object is run three times, so a refused or cancelled run must not depend on what the
// run before it left in the fields; runLogin sets both again each time.
TEST_F(PersonsWindowFixture, LoginAcceptsRefusesAndRemembersTheName) {
    addPerson("ewa", RightsLevel::Editing, "Ewa-1");
    persons.setPersons(store.loadPersons());
    TfrmLogin dialog(persons, {}, store, userSettings, prompt);
    // The settings folder is new and holds no remembered name, so the field shows the fallback
    // "admin".
    EXPECT_EQ(dialog.userEdit()->text(), QStringLiteral("admin"));
    // The person was added as "ewa", yet "Ewa " gets in: the case of the login name and the blank
    // after it do not count.
    EXPECT_EQ(
        runLogin(dialog, QStringLiteral("Ewa "), QStringLiteral("Ewa-1"), QStringLiteral("&OK")),
        TfrmLogin::kAccepted);
    EXPECT_EQ(persons.zalogowany_poziom(), RightsLevel::Editing);
    // The name is remembered exactly as typed, trailing blank included, and not in the form used
    // for comparing.
    EXPECT_EQ(userSettings.readString(QStringLiteral("USER"), QStringLiteral("NAME"), QString()),
              QStringLiteral("Ewa "));
    // Only the case of the first letter differs from the right password, so this shows that
    // passwords, unlike login names, are compared case by case.
    EXPECT_EQ(
        runLogin(dialog, QStringLiteral("ewa"), QStringLiteral("ewa-1"), QStringLiteral("&OK")),
        TfrmLogin::kRefused);
    // The name and password are right here, so the result comes from the button alone.
    EXPECT_EQ(
        runLogin(dialog, QStringLiteral("ewa"), QStringLiteral("Ewa-1"), QStringLiteral("&Anuluj")),
        TfrmLogin::kCancelled);
}

TEST_F(PersonsWindowFixture, ANameThatCannotBeRememberedIsToldAndTheLoginGoesOn) {
    addPerson("ewa", RightsLevel::Editing, "Ewa-1");
    persons.setPersons(store.loadPersons());
    TfrmLogin dialog(persons, {}, store, userSettings, prompt);
    // A folder where the settings file should be: nothing can write the file.
    ASSERT_TRUE(QDir().mkpath(userSettings.path()));
    EXPECT_EQ(
        runLogin(dialog, QStringLiteral("ewa"), QStringLiteral("Ewa-1"), QStringLiteral("&OK")),
        TfrmLogin::kAccepted);
    // Exactly one message: the failed write is reported once, and the login accepted above is not
    // turned into a refusal.
    ASSERT_EQ(prompt.shown().size(), 1U);
    EXPECT_EQ(prompt.shown().front().caption, QStringLiteral("Błąd zapisu ustawień"));
    EXPECT_EQ(prompt.shown().front().text,
              QStringLiteral("Nie można zapisać pliku ") + userSettings.path());
}

// Three attempts in turn: a wrong password, a built-in account, and a person from the list with
// the right password. Only the last one reaches the dialog for the new password.
TEST_F(PersonsWindowFixture, PasswordChangeFromTheLoginDialog) {
    addPerson("ewa", RightsLevel::Editing, "stare");
    persons.setPersons(store.loadPersons());
    // The first of the three hashes gives the built-in "admin" a known password, so that the
    // second attempt below passes the password check and is stopped for a different reason.
    TfrmLogin dialog(persons, {hashPassword(QStringLiteral("admin-haslo")), QString(), QString()},
                     store, userSettings, prompt);

    // No answer is queued for the new-password dialog, so the refusal has to come before that
    // dialog opens; otherwise the test would wait in it.
    dialog.userEdit()->setText(QStringLiteral("ewa"));
    dialog.passwordEdit()->setText(QStringLiteral("zle"));
    dialog.changePassword();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().back(), QStringLiteral("Niewłaściwa nazwa lub hasło użytkownika"));

    // A built-in account has no row whose password could change.
    dialog.userEdit()->setText(QStringLiteral("admin"));
    dialog.passwordEdit()->setText(QStringLiteral("admin-haslo"));
    dialog.changePassword();
    EXPECT_TRUE(prompt.messages().back().startsWith(
        QStringLiteral("Lista osób nie została jeszcze utworzona")));

    dialog.userEdit()->setText(QStringLiteral("ewa"));
    dialog.passwordEdit()->setText(QStringLiteral("stare"));
    // Both answers must be ready before changePassword() starts, since it does not return until
    // the dialog and the question are dealt with.
    answerNewPassword(QStringLiteral("nowe"));
    prompt.answer(true);
    dialog.changePassword();
    EXPECT_EQ(dialog.passwordEdit()->text(), QStringLiteral("nowe"));
    // A second list read afresh shows that the new password reached the database. The check on
    // persons, which is not reloaded, shows that the list in memory was updated as well, so the
    // user can log in without a restart.
    TListaOsob reread;
    reread.setPersons(store.loadPersons());
    EXPECT_TRUE(reread.checkCredentials(QStringLiteral("ewa"), QStringLiteral("nowe"), {}));
    EXPECT_TRUE(persons.checkCredentials(QStringLiteral("ewa"), QStringLiteral("nowe"), {}));
}

TEST_F(PersonsWindowFixture, NewPasswordEntriesMustMatchAndNotBeEmpty) {
    TfrmZmienHaslo window(prompt);
    window.firstEntry()->setText(QStringLiteral("a"));
    window.secondEntry()->setText(QStringLiteral("b"));
    // With "a" and "b" typed, accept() only reports the difference and leaves the dialog
    // unaccepted.
    window.accept();
    EXPECT_EQ(prompt.messages().back(), QStringLiteral("wpisane hasła się różnią"));
    EXPECT_NE(window.result(), QDialog::Accepted);
    // Only the second entry is corrected. The match that follows therefore also shows that the
    // refused attempt kept the "a" in the first one.
    window.secondEntry()->setText(QStringLiteral("a"));
    window.accept();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.password(), QStringLiteral("a"));
}

TEST_F(PersonsWindowFixture, TheEditorSaysAPasswordIsNeededAndOffersToSetOne) {
    TfrmEdosobe declined(prompt, PersonEdit{}, false);
    EXPECT_EQ(declined.passwordState()->text(),
              QStringLiteral("Hasło: brak – bez hasła ta osoba nie może się zalogować"));
    // A login name that would not be stored as typed keeps the editor open.
    declined.loginEdit()->setText(QStringLiteral("łukasz"));
    declined.accept();
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Niewłaściwa nazwa użytkownika"));
    EXPECT_NE(declined.result(), QDialog::Accepted);
    declined.loginEdit()->setText(QStringLiteral("ola"));
    // Turning down the offer of a password does not hold the person back: the editor still closes
    // as accepted, only without a new password to store.
    prompt.answer(false);
    declined.accept();
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Brak hasła"));
    EXPECT_EQ(declined.result(), QDialog::Accepted);
    EXPECT_FALSE(declined.person().newPassword);

    // The offer taken: the password typed twice goes with the person, who can log in.
    TfrmEdosobe accepted(prompt, PersonEdit{}, false);
    accepted.loginEdit()->setText(QStringLiteral("Ola "));
    // accept() first asks whether to set a password and then opens the password dialog, all within
    // one call, so the answer and the typing are both queued ahead of it.
    prompt.answer(true);
    answerNewPassword(QStringLiteral("Ola-1"));
    accepted.accept();
    ASSERT_EQ(accepted.result(), QDialog::Accepted);
    EXPECT_EQ(accepted.passwordState()->text(), QStringLiteral("Hasło: nadane"));
    const int id = *store.addPerson(accepted.person());
    persons.setPersons(store.loadPersons());
    const TDaneOsoby stored = persons.personRecord(id);
    // "Ola " was typed and "OLA" is stored: the login is trimmed and put in capitals.
    EXPECT_EQ(stored.login, QStringLiteral("OLA"));
    // Nothing in this test sets a level, so Editing is what a new person gets by default.
    EXPECT_EQ(stored.uprawnienia, RightsLevel::Editing);
    EXPECT_TRUE(persons.checkCredentials(QStringLiteral("ola"), QStringLiteral("Ola-1"), {}));

    // Someone who has a password already is not asked.
    const std::size_t shown = prompt.shown().size();
    TfrmEdosobe existing(
        prompt, PersonEdit{{}, {}, {}, QStringLiteral("OLA"), RightsLevel::Editing, {}}, true);
    existing.accept();
    EXPECT_EQ(existing.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.shown().size(), shown);
}

// The list window is given a function instead of the editor dialog. It notes whether the person
// has a password and hands back a copy demoted to Viewing, so the window itself has to refuse the
// change.
TEST_F(PersonsWindowFixture, TheLastAdministratorWhoCanLogInIsNeitherDemotedNorDeleted) {
    addPerson("anna", RightsLevel::Administrator, "Anna-1");
    std::vector<bool> passwordsKnown;
    TfrmOsoby window(store, persons, prompt,
                     [&passwordsKnown](const PersonEdit& person, bool hasPassword) {
                         passwordsKnown.push_back(hasPassword);
                         PersonEdit demoted = person;
                         demoted.uprawnienia = RightsLevel::Viewing;
                         return std::optional<PersonEdit>(demoted);
                     });
    // The test never loads persons, so this row comes from the window's own reading of the store.
    window.list()->selectRow(0);
    window.editPerson();
    // One entry means the editor was called once, and before the refusal: the window judges the
    // edited result and not the attempt to edit.
    EXPECT_EQ(passwordsKnown, std::vector<bool>{true});
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Nie można zapisać danych osoby"));
    EXPECT_TRUE(prompt.shown().back().text.startsWith(
        QStringLiteral("To jedyny administrator z hasłem, a logowanie do programu jest włączone")));
    prompt.answer(true);
    window.deletePerson();
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Nie można usunąć danych tej osoby"));
    EXPECT_EQ(window.list()->rowCount(), 1);
    // After closing, the shared list holds the one person with her level unchanged, so neither
    // refused step left a trace.
    window.accept();
    ASSERT_EQ(persons.lista_osob().size(), 1u);
    EXPECT_EQ(persons.lista_osob().front().uprawnienia, RightsLevel::Administrator);
}

TEST_F(PersonsWindowFixture, LoginCannotBeSwitchedOnWithoutAnAdministratorPassword) {
    // The only person is an administrator without a password. Requiring a login now would leave
    // nobody on the list able to get in, which is what saveOptions() has to prevent.
    addPerson("ewa", RightsLevel::Administrator, nullptr);
    persons.setOptions({false, false, false});
    TfrmOsoby window(store, persons, prompt, [](const PersonEdit&, bool) { return std::nullopt; });
    // The lock option can be used only while the login option is ticked, and it follows the tick
    // at once, before anything is saved.
    EXPECT_FALSE(window.lockOption()->isEnabled());
    window.loginOption()->setChecked(true);
    EXPECT_TRUE(window.lockOption()->isEnabled());
    window.saveOptions();
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Nie można włączyć logowania"));
    EXPECT_FALSE(persons.options().logowanie_wymagane);
}

TEST_F(PersonsWindowFixture, APersonWithStudiesIsNotDeletedAndRowsWithoutLoginDataAreNotEdited) {
    const int id = addPerson("ewa", RightsLevel::Editing, "p");
    {
        WriteTransaction write(*db);
        // The indicator and the method come first because the study inserted below names both by
        // number. Person 77 gets kNoLoginData, which makes the record one without login data.
        for (const char* sql : {"INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (1, 'Azotany')",
                                "INSERT INTO METODYKI (ID, ID_WSK) VALUES (1, 1)",
                                "INSERT INTO OSOBY (ID, IMIE, DANE) VALUES (77, 'Stary', :D)"})
            db->execute(
                SqlStatement(QString::fromUtf8(sql)).bind(QStringLiteral("D"), kNoLoginData));
        db->execute(
            SqlStatement(
                QStringLiteral(
                    "INSERT INTO BADANIA (ID, ID_WSK, ID_METODY, ID_OSOBY) VALUES (1, 1, 1, :P)"))
                .bind(QStringLiteral("P"), id));
        write.commit();
    }
    TfrmOsoby window(store, persons, prompt, [](const PersonEdit&, bool) { return std::nullopt; });
    ASSERT_EQ(window.list()->rowCount(), 2);
    // Row 0 is "ewa", whose one study blocks the deletion; the number in the message is the count
    // of her studies.
    window.list()->selectRow(0);
    window.deletePerson();
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Nie można usunąć danych tej osoby"));
    EXPECT_EQ(prompt.shown().back().text, QStringLiteral("Imię ewa uczestniczył(a) w 1 badaniach"));
    window.list()->selectRow(1);
    // A record without login data shows an empty first cell. It cannot be edited, but it can still
    // be deleted, as the next steps show.
    EXPECT_EQ(window.list()->item(1, 0)->text(), QString());
    window.editPerson();
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Błęddny rekord"));
    prompt.answer(true);
    window.deletePerson();
    EXPECT_EQ(window.list()->rowCount(), 1);
    window.accept();
    EXPECT_EQ(persons.lista_osob().size(), 1u);
}

TEST_F(PersonsWindowFixture, PersonsStudyReportListsTheStudiesOfThePeriod) {
    const int id = addPerson("ewa", RightsLevel::Editing, "p");
    {
        WriteTransaction write(*db);
        // The name is longer than the 30 characters its report column holds, so the expected lines
        // below end it at "nazwi", the thirtieth character.
        db->execute(SqlStatement(QStringLiteral("INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (1, :N)"))
                        .bind(QStringLiteral("N"),
                              QStringLiteral("Azotany o bardzo długiej nazwie ponad trzydzieści")));
        db->execute(
            SqlStatement(QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK) VALUES (1, 1)")));
        // The two studies differ in type and in year, so the report has to show two type names,
        // and a period can leave either of them out.
        for (const auto& [study, type, date] :
             {std::tuple{1, 0, QDate(2026, 3, 2)}, std::tuple{2, 5, QDate(2025, 1, 9)}})
            db->execute(
                SqlStatement(
                    QStringLiteral("INSERT INTO BADANIA (ID, TYP, DATA, SYMBOL, ID_WSK, ID_METODY, "
                                   "ID_OSOBY) VALUES (:ID, :T, :D, 'K-1', 1, 1, :P)"))
                    .bind(QStringLiteral("ID"), study)
                    .bind(QStringLiteral("T"), type)
                    .bind(QStringLiteral("D"), date)
                    .bind(QStringLiteral("P"), id));
        write.commit();
    }
    ReportScript script;
    // A StudyPeriod without dates sets no limit, so the studies of 2025 and 2026 are both listed.
    ASSERT_TRUE(BuildPersonsStudyReport(*db, script, prompt, ProgramFonts{}, id,
                                        QStringLiteral("Ewa Nowak"), StudyPeriod{},
                                        QStringLiteral("okres: ")));
    QTextDocument document;
    BuildReportDocument(script, document);
    QStringList lines;
    // Each line is trimmed so that the comparison does not depend on margins. Blanks inside a line
    // stay, and with them the column widths: "Lomira wzorcowania" is filled up to 30 characters,
    // and the longer type name is cut at 30.
    for (const QString& line : document.toPlainText().split(QLatin1Char('\n')))
        lines << line.trimmed();
    EXPECT_TRUE(lines.contains(QStringLiteral("Lista badań wykonanych przez Ewa Nowak")));
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "1|2026-03-02 |Azotany o bardzo długiej nazwi|Lomira wzorcowania            |K-1")));
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "2|2025-01-09 |Azotany o bardzo długiej nazwi|Karta kontrolna próbek powtórz|K-1")));

    // No study falls in 2024, so the call returns false and a message naming the period takes the
    // place of the report.
    EXPECT_FALSE(BuildPersonsStudyReport(
        *db, script, prompt, ProgramFonts{}, id, QStringLiteral("Ewa Nowak"),
        StudyPeriod{std::pair{QDate(2024, 1, 1), QDate(2024, 12, 31)}}, QStringLiteral("okres: ")));
    EXPECT_EQ(prompt.shown().back().caption,
              QStringLiteral("Brak badań wykonanych przez wybraną osobę"));
    EXPECT_TRUE(prompt.shown().back().text.startsWith(QStringLiteral("okres: od ")));
    // "Substancja" has 10 characters, which leaves 20 of the 30 to share: 10 blanks on each side.
    EXPECT_EQ(CentredIn(QStringLiteral("Substancja"), 30),
              QStringLiteral("          Substancja          "));
}

namespace {

// What the user types into the person editor.
struct PersonTyped {
    const char* login;
    const char* imie;
    const char* nazwisko;
    const char* stanowisko;
    RightsLevel level;
    const char* password; // typed with "Zmień hasło"; null: none typed
};

// The editor as the program runs it, typed into by the user; nullopt when the
// user cancels it.
TfrmOsoby::PersonEditor typingEditor(Prompt& prompt, const std::optional<PersonTyped>& typed) {
    // The typed values are copied, since the caller's optional may be a temporary that is gone
    // before the window calls the function. The prompt is held by reference and must outlive the
    // window.
    return [&prompt, typed](const PersonEdit& person,
                            bool hasPassword) -> std::optional<PersonEdit> {
        TfrmEdosobe editor(prompt, person, hasPassword);
        if (!typed) {
            editor.reject();
            return std::nullopt;
        }
        const auto* form = qobject_cast<QFormLayout*>(editor.layout());
        // Finds an input by the text of its label in the form layout, so a renamed label gives
        // null and the setText() calls below would fail on it.
        const auto field = [form](const char* label) {
            for (int row = 0; row < form->rowCount(); ++row) {
                // A form row may have no label item, or a label that is not a QLabel; both cases
                // end up as null here and the row is passed over.
                auto* name =
                    qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)
                                              ? form->itemAt(row, QFormLayout::LabelRole)->widget()
                                              : nullptr);
                if (name != nullptr && name->text() == QString::fromUtf8(label))
                    return qobject_cast<QLineEdit*>(
                        form->itemAt(row, QFormLayout::FieldRole)->widget());
            }
            // The cast gives both returns the same type, which the lambda needs to deduce its
            // result.
            return static_cast<QLineEdit*>(nullptr);
        };
        field("Login")->setText(QString::fromUtf8(typed->login));
        field("Imię")->setText(QString::fromUtf8(typed->imie));
        field("Nazwisko")->setText(QString::fromUtf8(typed->nazwisko));
        field("Stanowisko")->setText(QString::fromUtf8(typed->stanowisko));
        editor.setLevel(typed->level);
        if (typed->password != nullptr) {
            // Queued before the click, because the click opens the password dialog and comes back
            // only after it closes.
            answerNewPassword(QString::fromUtf8(typed->password));
            button(editor, QStringLiteral("Zmień hasło"))->click();
        }
        editor.accept();
        // An editor that refuses the input stays unaccepted, and the window is told the same as
        // for a cancelled edit.
        if (editor.result() != QDialog::Accepted)
            return std::nullopt;
        return editor.person();
    };
}

// The login is expected trimmed and in capitals, " ewa " as "EWA", and the other fields exactly as
// typed. The password cannot be compared this way, so the tests check it by logging in.
void expectStoredPerson(const TDaneOsoby& stored, const PersonTyped& typed) {
    EXPECT_EQ(stored.login, QString::fromUtf8(typed.login).trimmed().toUpper());
    EXPECT_EQ(stored.imie, QString::fromUtf8(typed.imie));
    EXPECT_EQ(stored.nazwisko, QString::fromUtf8(typed.nazwisko));
    EXPECT_EQ(stored.stanowisko, QString::fromUtf8(typed.stanowisko));
    EXPECT_EQ(stored.uprawnienia, typed.level);
    EXPECT_TRUE(stored.hasLoginData);
}

} // namespace

// A person typed into the editor is what the database keeps, field by field, and so
// is every later edit; a cancelled edit keeps the stored person, an edit without a new
// password keeps the old one, and the window's options reach the database.
TEST_F(PersonsWindowFixture, EveryTypedFieldOfAPersonAndTheOptionsAreStored) {
    const PersonTyped first{
        " ewa ", "Ewa", "Żółkiewska", "kierownik pracowni", RightsLevel::Editing, "Ewa-1"};
    // Every field differs from the first set, with one of them emptied, so a field the edit failed
    // to store would show. The null password means that none is typed.
    const PersonTyped second{
        "ewak", "Ewa Maria", "Kowalska-Żółkiewska", "", RightsLevel::Administrator, nullptr};
    persons.setOptions({false, false, false});
    int id = 0;
    {
        TfrmOsoby window(store, persons, prompt, typingEditor(prompt, first));
        window.addPerson();
        ASSERT_EQ(window.list()->rowCount(), 1);
        window.accept();
    }
    ASSERT_EQ(persons.lista_osob().size(), 1U);
    // The number is kept to show later that an edit changes the same row instead of adding
    // another.
    id = persons.lista_osob().front().id;
    std::vector<TDaneOsoby> stored = store.loadPersons();
    ASSERT_EQ(stored.size(), 1U);
    expectStoredPerson(stored.front(), first);
    EXPECT_TRUE(persons.checkCredentials(QStringLiteral("ewa"), QStringLiteral("Ewa-1"), {}));

    {
        TfrmOsoby window(store, persons, prompt, typingEditor(prompt, second));
        window.list()->selectRow(0);
        window.editPerson();
        // The login can be required now only because the edit just above made this person an
        // administrator who still has a password. Saving the options before the edit would be
        // refused.
        window.loginOption()->setChecked(true);
        window.lockOption()->setChecked(true);
        window.ownNameOption()->setChecked(false);
        window.saveOptions();
        window.accept();
    }
    stored = store.loadPersons();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored.front().id, id);
    expectStoredPerson(stored.front(), second);
    // The new login name works with the old password, so renaming the login leaves the password
    // valid.
    EXPECT_TRUE(persons.checkCredentials(QStringLiteral("ewak"), QStringLiteral("Ewa-1"), {}));
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // between its arguments.
    EXPECT_EQ(store.readSecurityOptions(), (SecurityOptions{true, true, false}));

    {
        // A new window has to show the options as saved, and its editor cancels, so the row read
        // afterwards must still equal the second set.
        TfrmOsoby window(store, persons, prompt, typingEditor(prompt, std::nullopt));
        EXPECT_TRUE(window.loginOption()->isChecked());
        EXPECT_TRUE(window.lockOption()->isChecked());
        EXPECT_FALSE(window.ownNameOption()->isChecked());
        window.list()->selectRow(0);
        window.editPerson();
        window.accept();
    }
    stored = store.loadPersons();
    ASSERT_EQ(stored.size(), 1U);
    expectStoredPerson(stored.front(), second);
    EXPECT_TRUE(prompt.shown().empty()) << prompt.messages().join(u'|').toStdString();
}
