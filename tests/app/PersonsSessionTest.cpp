/*
 * Follows the logged-in person through the start of a session and a repeated login from the main
 * window. Persons are written to a fresh database first, as startSession reads them from there and
 * then runs the login callback it is given. The first test makes that reading fail and expects
 * viewing rights. The second answers the real login dialog three times and checks that nothing but
 * an accepted login changes the person, the rights and the status text.
 */
#include "ScriptedPrompt.h"
#include "TempAppContext.h"
#include "app/core/AppContext.h"
#include "app/core/RightsCheck.h"
#include "app/ui/TfrmLomira.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/persons/PersonsStore.h"
#include "db/ui/TfrmLogin.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;

namespace {

struct SessionFixture : ::testing::Test {
    lomira::test::TempAppContext app;
    ScriptedPrompt& prompt = app.prompt();
    AppContext& context = app.context();

    int addPerson(const char* login, RightsLevel level, const char* password) {
        // The dereference takes the id of the new person and is valid only if the insert
        // succeeded. The login also serves as the surname, hence "Imię anna" in the status text.
        return *PersonsStore(*context.dataModule())
                    .addPerson({QStringLiteral("Imię"), QString::fromUtf8(login), QString(),
                                QString::fromUtf8(login), level, QString::fromUtf8(password)});
    }
};

// The text must match exactly, including an ampersand that marks a shortcut. Without a match the
// result is null, so callers check it before triggering.
QAction* actionNamed(QWidget& window, const QString& text) {
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Types into the login dialog once it runs and presses one of its buttons.
void answerLogin(const QString& user, const QString& password, const QString& pressed) {
    // Triggering the login blocks until the dialog closes, so the answer is queued beforehand and
    // runs inside the dialog's own event loop. The texts are captured by value because this
    // function has returned by then.
    QTimer::singleShot(0, [user, password, pressed] {
        auto* dialog = qobject_cast<TfrmLogin*>(QApplication::activeModalWidget());
        // This assertion leaves just the lambda, not the test; it keeps the lines below from using
        // a null dialog.
        ASSERT_NE(dialog, nullptr);
        dialog->userEdit()->setText(user);
        dialog->passwordEdit()->setText(password);
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == pressed)
                button->click();
        }
    });
}

} // namespace

TEST_F(SessionFixture, PersonsThatCannotBeReadLeaveViewingRightsOnly) {
    ASSERT_TRUE(app.connectFreshDatabase());
    addPerson("anna", RightsLevel::Administrator, "Anna-1");
    TDataM& db = *context.dataModule();
    {
        // Every row of OSOBY now fails to be fetched.
        WriteTransaction write(db);
        // The column is computed when a row is read, and ID - ID is 0, so the fetch divides by
        // zero. Adding the column itself succeeds, and the person has to be in the table already
        // so that there is a row to fail on.
        db.execute(SqlStatement(
            QStringLiteral("ALTER TABLE OSOBY ADD ZEPSUTA COMPUTED BY (1 / (ID - ID))")));
        // Committed before the session starts, so that the reading of the persons meets the broken
        // column.
        write.commit();
    }
    int loginRuns = 0;
    // A failed reading does not stop the program: the session starts, but without asking for a
    // login, as there is no list to check one against.
    EXPECT_TRUE(context.startSession([&loginRuns] {
        ++loginRuns;
        return TfrmLogin::kRefused;
    }));
    EXPECT_EQ(loginRuns, 0);
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Błąd odczytu listy osób"));
    EXPECT_TRUE(prompt.shown().back().text.endsWith(
        QStringLiteral("Program działa tylko z uprawnieniami do przeglądania danych.")));
    EXPECT_EQ(context.persons().zalogowany_poziom(), RightsLevel::Viewing);
    EXPECT_TRUE(IsViewingOnly(RightsOf(context.persons())));
}

TEST_F(SessionFixture, ARefusedLoginAgainKeepsWhoeverWasLoggedIn) {
    ASSERT_TRUE(app.connectFreshDatabase());
    const int anna = addPerson("anna", RightsLevel::Administrator, "Anna-1");
    const int ewa = addPerson("ewa", RightsLevel::Editing, "Ewa-1");
    // The callback takes the place of the dialog: checking the credentials is what logs Ewa in,
    // and the returned code passes the outcome on.
    ASSERT_TRUE(context.startSession([this] {
        return context.persons().checkCredentials(QStringLiteral("ewa"), QStringLiteral("Ewa-1"),
                                                  {})
                   ? TfrmLogin::kAccepted
                   : TfrmLogin::kRefused;
    }));
    TfrmLomira window(context, [](int) {}, {});
    window.startBrowsing();
    window.showLoggedInPerson();
    // Kept as the reference: the refused and the cancelled attempt below must both leave this text
    // as it is.
    const QString ewaStatus = window.statusText();
    QAction* again = actionNamed(window, QStringLiteral("Zaloguj się ponownie"));
    ASSERT_NE(again, nullptr);

    answerLogin(QStringLiteral("anna"), QStringLiteral("zle"), QStringLiteral("&OK"));
    again->trigger();
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Nie można się zalogować"));
    // Counted after the wrong password, so that an unchanged number shows that cancelling brings
    // no message. The password typed next is correct, which leaves the pressed button as the
    // reason Anna is not logged in.
    const std::size_t shown = prompt.shown().size();
    answerLogin(QStringLiteral("anna"), QStringLiteral("Anna-1"), QStringLiteral("&Anuluj"));
    again->trigger();
    EXPECT_EQ(prompt.shown().size(), shown);
    EXPECT_EQ(context.persons().zalogowany_id(), ewa);
    EXPECT_EQ(context.persons().zalogowany_poziom(), RightsLevel::Editing);
    EXPECT_EQ(window.statusText(), ewaStatus);

    answerLogin(QStringLiteral("anna"), QStringLiteral("Anna-1"), QStringLiteral("&OK"));
    again->trigger();
    // The same name and password with OK replace Ewa, and the status text follows without a call
    // to showLoggedInPerson.
    EXPECT_EQ(context.persons().zalogowany_id(), anna);
    EXPECT_EQ(window.statusText(),
              QStringLiteral("Użytkownik: Imię anna|uprawnienia: do administrowania bazą danych "
                             "i wprowadzania danych"));
}
