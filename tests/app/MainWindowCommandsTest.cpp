/*
 * Runs the main window's commands from its menus and tool bar and checks the dialogs they open,
 * the settings they store and the state of the report preview. CommandsFixture builds the window
 * over a temporary application context whose prompt is scripted. A modal dialog holds up the call
 * to trigger(), so each test first passes whenModal a handler that fills in or reads the dialog
 * and closes it, and only then triggers the command. Once trigger() returns, the results can be
 * checked directly.
 */
#include "DriveWindow.h"
#include "ScriptedPrompt.h"
#include "TempAppContext.h"
#include "app/core/AppContext.h"
#include "app/ui/QtPrompt.h"
#include "app/ui/ReportTools.h"
#include "app/ui/TfrmLomira.h"
#include "base/IniFile.h"
#include "charts/TMarginesyQX.h"
#include "charts/ui/TfrmRvMargins.h"
#include "reports/preview/HeaderFooterSettings.h"
#include "reports/ui/TfrmPodglad.h"
#include "reports/ui/TfrmWPStrony.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::actionNamed;
using lomira::test::ScriptedPrompt;
using lomira::test::whenModal;

namespace {

// The order of the members matters: the prompt and context refer into app, and the window is built
// on the context. The window comes last, so it is destroyed before what it uses.
struct CommandsFixture : ::testing::Test {
    lomira::test::TempAppContext app;
    ScriptedPrompt& prompt = app.prompt();
    AppContext& context = app.context();
    TfrmLomira window{context, [](int) {}, {}};

    // A missing command is recorded as a failure under its text and null is returned, which leaves
    // it to the caller whether to stop.
    QAction* command(const QString& text) {
        QAction* found = actionNamed(window, text);
        EXPECT_NE(found, nullptr) << text.toStdString();
        return found;
    }
    // Looks only among the tool bar's own actions and compares the whole text, so a menu item that
    // does the same job is not taken for the button.
    QAction* toolBarCommand(const QString& text) {
        for (QAction* item : window.findChild<QToolBar*>()->actions())
            if (item->text() == text)
                return item;
        ADD_FAILURE() << "no tool-bar button " << text.toStdString();
        return nullptr;
    }
};

// The centre of `inner` lies within a few pixels of the centre of `outer`.
void expectCentredOn(const QWidget& inner, const QWidget& outer) {
    // Frame geometry includes the title bar and borders, so the windows are compared as the user
    // sees them.
    const QPoint offset = inner.frameGeometry().center() - outer.frameGeometry().center();
    // The distance is the sum of both offsets: 2 across and 2 down still pass with 4, while 3 and
    // 2 fail with 5.
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
}

} // namespace

TEST_F(CommandsFixture, MarginsOfReportsAndChartsAreStoredAndReadBack) {
    struct Case {
        const char* item;
        QString section;
        double left, right, top, bottom;
    };
    // All eight values differ, so a swapped side or a set stored under the other section shows up.
    const Case cases[] = {
        {"Marginesy raportów", TMarginesyQX::kReports, 2.5, 1.2, 0.8, 3.0},
        {"Marginesy wykresów", TMarginesyQX::kCharts, 0.5, 0.7, 1.9, 2.1},
    };
    QAction* margins = command(QStringLiteral("&Marginesy"));
    ASSERT_NE(margins, nullptr);
    // The tool bar's "Marginesy" drops down the same two sets.
    bool onToolBar = false;
    // The menus are compared by pointer: the button must drop down the very menu of the menu bar,
    // not a copy with the same entries.
    for (auto* button : window.findChild<QToolBar*>()->findChildren<QToolButton*>())
        onToolBar = onToolBar || (button->text() == QStringLiteral("Marginesy") &&
                                  button->menu() == margins->menu());
    EXPECT_TRUE(onToolBar);
    for (const Case& c : cases) {
        QAction* item = nullptr;
        for (QAction* entry : margins->menu()->actions())
            if (entry->text() == QString::fromUtf8(c.item))
                item = entry;
        ASSERT_NE(item, nullptr) << c.item;
        whenModal<TfrmRvMargins>([&c](TfrmRvMargins& dialog) {
            // The section name serves as the dialog's title as well as the place where the margins
            // are stored.
            EXPECT_EQ(dialog.windowTitle(), c.section);
            const std::pair<const char*, double> values[] = {
                {"Lewy", c.left}, {"Prawy", c.right}, {"Górny", c.top}, {"Dolny", c.bottom}};
            // The spin boxes are found by object name, so these names are part of what the dialog
            // must keep.
            for (const auto& [name, value] : values)
                dialog.findChild<QDoubleSpinBox*>(QString::fromUtf8(name))->setValue(value);
            dialog.accept();
        });
        item->trigger();

        // Opened only after the dialog has closed, so the values come from the file and not from
        // anything the window holds in memory.
        IniFile stored(context.userSettingsFile());
        TMarginesyQX read(stored, c.section);
        read.Read();
        EXPECT_DOUBLE_EQ(read.FLewy, c.left) << c.item;
        EXPECT_DOUBLE_EQ(read.FPrawy, c.right) << c.item;
        EXPECT_DOUBLE_EQ(read.FGorny, c.top) << c.item;
        EXPECT_DOUBLE_EQ(read.FDolny, c.bottom) << c.item;
        // The preview reads the same settings the dialog wrote.
        TMarginesyQX seen(window.reports().userSettings(), c.section);
        seen.Read();
        EXPECT_DOUBLE_EQ(seen.FLewy, c.left) << c.item;
    }
}

TEST_F(CommandsFixture, PageNumberingIsKeptForTheRunStoredAndShownAgainFromTheToolBar) {
    whenModal<TfrmWPStrony>([](TfrmWPStrony& dialog) {
        // The placement values double as positions in the combo boxes, so the order of the entries
        // must follow the enumeration.
        dialog.headerPlacement().setCurrentIndex(ppFirstPage);
        dialog.footerPlacement().setCurrentIndex(ppNone);
        dialog.firstPageNumber().setValue(5);
        dialog.accept();
    });
    command(QStringLiteral("&Stronicowanie i podgląd"))->trigger();
    const THeaderFooterSettings expected{ppFirstPage, ppNone, false, 5};
    EXPECT_EQ(window.reports().headerFooter(), expected);
    // The choice is checked twice: above as the window holds it for this run, here as a new reader
    // finds it in the file.
    const THeaderFooterSettings stored =
        ReadHeaderFooterSettings(IniFile(context.userSettingsFile()));
    EXPECT_EQ(stored.headerPlacement, ppFirstPage);
    EXPECT_EQ(stored.footerPlacement, ppNone);

    // No choice has the index -1, so the checks below fail if the second dialog never opens.
    int header = -1, footer = -1, first = -1;
    whenModal<TfrmWPStrony>([&](TfrmWPStrony& dialog) {
        header = dialog.headerPlacement().currentIndex();
        footer = dialog.footerPlacement().currentIndex();
        first = dialog.firstPageNumber().value();
        // Rejected because this pass only looks at what the dialog shows. The values must come
        // from the first one.
        dialog.reject();
    });
    toolBarCommand(QStringLiteral("Num. stron"))->trigger();
    EXPECT_EQ(header, ppFirstPage);
    EXPECT_EQ(footer, ppNone);
    EXPECT_EQ(first, 5);
}

TEST_F(CommandsFixture, CopiesAreAskedForTheReportsPrintedAfterwards) {
    // The answer has to be waiting before the command runs, because the command asks through this
    // prompt. The text "3" must arrive at the preview as the number 3.
    prompt.answer(QStringLiteral("3"));
    command(QStringLiteral("&Ilość kopii"))->trigger();
    ASSERT_EQ(prompt.shown().size(), 1U);
    EXPECT_EQ(prompt.shown().front().caption, QStringLiteral("Liczba kopii"));
    EXPECT_EQ(window.reports().preview().copies(), 3);
}

TEST_F(CommandsFixture, ThePrinterSetUpChoosesThePrinterOfTheReports) {
    // The menu item and the tool-bar button have to lead to the same dialog, so both go through
    // the same checks.
    for (QAction* item : {command(QStringLiteral("&Ustawienia drukarki")),
                          toolBarCommand(QStringLiteral("Drukarka"))}) {
        ASSERT_NE(item, nullptr);
        // Cleared in each round, so the second command cannot pass on the pointer left by the
        // first.
        QPrinter* chosen = nullptr;
        whenModal<QPrintDialog>([&chosen](QPrintDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ustawienia drukarki"));
            // Confirming chooses; it prints nothing.
            EXPECT_EQ(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text(),
                      QStringLiteral("OK"));
            // The dialog reports the printer it was opened on. The same address as the preview's
            // printer means that a choice confirmed here changes the one the reports use, so the
            // dialog can be rejected.
            chosen = dialog.printer();
            dialog.reject();
        });
        item->trigger();
        EXPECT_EQ(chosen, &window.reports().preview().printer());
    }
}

TEST_F(CommandsFixture, TheAboutBoxNamesTheVersion) {
    command(QStringLiteral("&O programie"))->trigger();
    ASSERT_EQ(prompt.shown().size(), 1U);
    EXPECT_EQ(prompt.shown().front().caption, QStringLiteral("O programie"));
    // The version must start a line of its own and have two numbers, as in "Wersja 1.2". The
    // numbers are left open, so a new release does not break the test.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\nWersja \\d+\\.\\d+"))
                    .match(prompt.shown().front().text)
                    .hasMatch())
        << prompt.shown().front().text.toStdString();
}

TEST_F(CommandsFixture, DialogsOpenCentredOnTheMainWindow) {
    window.setGeometry(200, 150, 900, 600);
    window.show();
    // The frame has its final size and place only once the window system shows the window, and the
    // centring is measured against it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    bool centred = false;
    whenModal<TfrmRvMargins>([&](TfrmRvMargins& dialog) {
        expectCentredOn(dialog, window);
        // Set inside the handler, so the test fails if no dialog opened and the position was never
        // compared.
        centred = true;
        dialog.reject();
    });
    command(QStringLiteral("Marginesy raportów"))->trigger();
    EXPECT_TRUE(centred);

    // The program's own messages too, also while another program has the focus.
    QApplication::setActiveWindow(nullptr);
    // Made without being given a window, and with no active one to go by, so it must find the main
    // window as parent by itself.
    QtPrompt messages;
    centred = false;
    whenModal<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.parentWidget(), &window);
        expectCentredOn(box, window);
        centred = true;
        box.accept();
    });
    messages.information(QStringLiteral("Próba"));
    EXPECT_TRUE(centred);
}
