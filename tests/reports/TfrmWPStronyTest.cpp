#include "reports/ui/TfrmWPStrony.h"

#include "ScriptedPrompt.h"
#include "base/IniFile.h"
#include "reports/preview/HeaderFooterDocuments.h"
#include "reports/preview/PageFields.h"

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

TEST(TfrmWPStrony, OkSavesDocumentsPlacementsAndFirstPageNumber) {
    QTemporaryDir folder;
    IniFile options(folder.filePath(QStringLiteral("lomira_cs.ini")));
    THeaderFooterSettings settings;
    test::ScriptedPrompt prompt;
    TfrmWPStrony dialog(options, settings, prompt);
    EXPECT_EQ(FieldNames(*dialog.headerEditor().document()), QStringList{"PAGE"});

    dialog.insertField(); // no editor has had the focus yet
    ASSERT_EQ(prompt.shown().size(), 1U);
    EXPECT_EQ(prompt.shown()[0].caption, QStringLiteral("Niedostępne"));

    dialog.footerEditor().setPlainText(QStringLiteral("Wydruk z dnia "));
    dialog.footerEditor().moveCursor(QTextCursor::End);
    dialog.show();
    dialog.footerEditor().setFocus();
    dialog.activateWindow();
    QApplication::processEvents();
    if (!dialog.footerEditor().hasFocus())
        GTEST_SKIP() << "the platform gives no keyboard focus";
    prompt.answer(2); // DATA
    dialog.insertField();
    dialog.headerPlacement().setCurrentIndex(ppNotFirst);
    dialog.footerPlacement().setCurrentIndex(ppLastPage);
    dialog.firstPageNumber().setValue(5);
    dialog.accept();

    EXPECT_EQ(settings.headerPlacement, ppNotFirst);
    EXPECT_EQ(settings.footerPlacement, ppLastPage);
    EXPECT_EQ(settings.firstPageNumber, 5);
    EXPECT_EQ(ReadHeaderFooterSettings(options).footerPlacement, ppLastPage);
    const auto loaded = LoadHeaderFooter(options.path());
    ASSERT_TRUE(loaded);
    ASSERT_NE(loaded->footer, nullptr);
    EXPECT_EQ(FieldNames(*loaded->footer), QStringList{"DATA"});
    EXPECT_EQ(FieldNames(*loaded->header), QStringList{"PAGE"});
}

} // namespace
