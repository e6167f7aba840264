/*
 * Checks how ShowMessageBox turns a number of combined flags into a message, a question or a
 * choice on the prompt, and the reply back into a button id. Replies are queued on the
 * ScriptedPrompt before the calls and used up in order, one for each question.
 */
#include "base/MessageBox.h"

#include "ScriptedPrompt.h"

#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;

namespace {

TEST(ShowMessageBox, WarningFlagShowsAWarningMessage) {
    ScriptedPrompt prompt;
    // No reply is queued: a plain message asks nothing and returns kIdOk.
    EXPECT_EQ(ShowMessageBox(prompt, QStringLiteral("Nie można obliczyć F"),
                             QStringLiteral("dzielenie przez zero"), 48),
              kIdOk);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(prompt.shown()[0].caption, QStringLiteral("Nie można obliczyć F"));
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("dzielenie przez zero"));
}

TEST(ShowMessageBox, YesNoAsksAQuestion) {
    ScriptedPrompt prompt;
    prompt.answer(true);
    prompt.answer(false);
    EXPECT_EQ(ShowMessageBox(prompt, QStringLiteral("Potwierdzenie"), QStringLiteral("Usunąć?"),
                             kMbYesNo | kMbIconQuestion),
              kIdYes);
    // Without the icon flag the buttons alone still make it a yes/no question.
    EXPECT_EQ(ShowMessageBox(prompt, QStringLiteral("Potwierdzenie"), QStringLiteral("Usunąć?"),
                             kMbYesNo),
              kIdNo);
}

TEST(ShowMessageBox, OtherButtonSetsAreAChoiceAndClosingCancels) {
    ScriptedPrompt prompt;
    // A choice is answered by an index from zero, so 1 picks No out of Yes, No and Cancel; an
    // empty reply means the box was closed.
    prompt.answer(1);
    prompt.answer(std::nullopt);
    EXPECT_EQ(ShowMessageBox(prompt, QStringLiteral("Zapis"), QStringLiteral("Zapisać zmiany?"),
                             kMbYesNoCancel),
              kIdNo);
    EXPECT_EQ(ShowMessageBox(prompt, QStringLiteral("Zapis"), QStringLiteral("Zapisać zmiany?"),
                             kMbYesNoCancel),
              kIdCancel);
    EXPECT_TRUE(prompt.allAnswersUsed());
}

} // namespace
