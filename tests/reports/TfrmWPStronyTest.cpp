/*
 * Tests the dialog that edits the header and footer of printed pages, together with the functions
 * that save and load their documents. The first test follows one full pass: defaults shown, a
 * field inserted, placements and page number set, then OK, after which both the settings object
 * and the files are read back. The parameterized test damages one of the two files beforehand and
 * checks that the dialog reports it once and overwrites it only when the user has written
 * something in its place.
 */
#include "reports/ui/TfrmWPStrony.h"

#include "ScriptedPrompt.h"
#include "base/IniFile.h"
#include "reports/preview/HeaderFooterDocuments.h"
#include "reports/preview/PageFields.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextCursor>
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
    // Nothing has been saved in the folder yet, so the dialog starts from a built-in header that
    // holds the PAGE field.
    EXPECT_EQ(FieldNames(*dialog.headerEditor().document()), QStringList{"PAGE"});

    // The field goes into the editor that has had the focus; with none, the dialog shows a message
    // and inserts nothing.
    dialog.insertField(); // no editor has had the focus yet
    ASSERT_EQ(prompt.shown().size(), 1U);
    EXPECT_EQ(prompt.shown()[0].caption, QStringLiteral("Niedostępne"));

    dialog.footerEditor().setPlainText(QStringLiteral("Wydruk z dnia "));
    // setPlainText leaves the cursor at the start, and the field is to follow the text.
    dialog.footerEditor().moveCursor(QTextCursor::End);
    dialog.show();
    dialog.footerEditor().setFocus();
    dialog.activateWindow();
    QApplication::processEvents();
    // Some platforms, such as one without a window manager, never grant the focus, and insertField
    // cannot be tested there.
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
    // Read again from the settings file, to show that accept stored the choice and did not just
    // change the object in memory.
    EXPECT_EQ(ReadHeaderFooterSettings(options).footerPlacement, ppLastPage);
    const auto loaded = LoadHeaderFooter(options.path());
    ASSERT_TRUE(loaded);
    ASSERT_NE(loaded->footer, nullptr);
    EXPECT_EQ(FieldNames(*loaded->footer), QStringList{"DATA"});
    // The header was not edited, yet it must come through the save with its field intact.
    EXPECT_EQ(FieldNames(*loaded->header), QStringList{"PAGE"});
}

struct UnreadableCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique.
    const char* name;
    bool headerUnreadable; // else the footer file is the one that cannot be read
    bool userWrites;       // the user types into the editor left empty
};

class HeaderFooterDialogWithUnreadableFile : public testing::TestWithParam<UnreadableCase> {};

TEST_P(HeaderFooterDialogWithUnreadableFile, ReportsItAndReplacesItOnlyWithWhatTheUserWrote) {
    const UnreadableCase& row = GetParam();
    QTemporaryDir folder;
    IniFile options(folder.filePath(QStringLiteral("lomira_cs.ini")));
    const QString header = HeaderFilePath(options.path());
    const QString footer = FooterFilePath(options.path());
    const QString broken = row.headerUnreadable ? header : footer;
    const QTextDocument kept(QStringLiteral("Laboratorium PAGE"));
    // Only the readable side gets a real document; the other is passed as null and its file is
    // written by hand below.
    ASSERT_TRUE(SaveHeaderFooter(options.path(), row.headerUnreadable ? nullptr : &kept,
                                 row.headerUnreadable ? &kept : nullptr));
    const QByteArray damaged("uszkodzony plik");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }

    THeaderFooterSettings settings;
    test::ScriptedPrompt prompt;
    TfrmWPStrony dialog(options, settings, prompt);
    // The message comes from building the dialog, before the user does anything, and names the
    // damaged file.
    ASSERT_EQ(prompt.shown().size(), 1U);
    EXPECT_TRUE(prompt.shown()[0].text.contains(broken));
    QTextEdit& readable = row.headerUnreadable ? dialog.footerEditor() : dialog.headerEditor();
    QTextEdit& emptied = row.headerUnreadable ? dialog.headerEditor() : dialog.footerEditor();
    EXPECT_EQ(readable.toPlainText(), QStringLiteral("Laboratorium PAGE"));
    EXPECT_TRUE(emptied.toPlainText().isEmpty());
    if (row.userWrites)
        emptied.textCursor().insertText(QStringLiteral("Nowy tekst"));
    dialog.accept();
    // Still one message in total: accept must neither fail nor repeat the warning.
    EXPECT_EQ(prompt.shown().size(), 1U);

    const auto reread = [&options](bool isHeader) {
        auto loaded = isHeader ? LoadHeader(options.path()) : LoadFooter(options.path());
        // A failed load and a missing document both give "?", which matches neither expected text.
        return loaded && *loaded ? (*loaded)->toPlainText() : QStringLiteral("?");
    };
    EXPECT_EQ(reread(!row.headerUnreadable), QStringLiteral("Laboratorium PAGE"));
    if (row.userWrites) {
        EXPECT_EQ(reread(row.headerUnreadable), QStringLiteral("Nowy tekst"));
    } else {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compared byte for byte: an editor left empty must not replace a file whose content could
        // not be shown.
        EXPECT_EQ(file.readAll(), damaged);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderFooterDialogWithUnreadableFile,
    testing::Values(UnreadableCase{"HeaderLeftAlone", true, false},
                    UnreadableCase{"HeaderRewritten", true, true},
                    UnreadableCase{"FooterLeftAlone", false, false},
                    UnreadableCase{"FooterRewritten", false, true}),
    [](const testing::TestParamInfo<UnreadableCase>& row) { return row.param.name; });

} // namespace
