/*
 * Sets column widths in one main window, closes it, checks the settings file, then opens a second
 * window on the same context and expects the same widths. Closing is the step that must store
 * them, so the widths to compare with are collected just before it.
 */
#include "TempAppContext.h"
#include "app/core/AppContext.h"
#include "app/ui/TfrmLomira.h"
#include "base/IniFile.h"

#include <QDir>
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

using namespace lomira;

TEST(StudyListColumnWidths, ClosingTheMainWindowStoresThemAndTheNextStartAppliesThem) {
    lomira::test::TempAppContext app;
    QDir().mkpath(app.folders().UserSettingsFolder());
    const QList<int> chosen = {45, 150, 599, 80};
    QList<int> closedWith;
    {
        TfrmLomira window(app.context(), [](int) {}, {});
        QTableView* list = window.listView();
        // The list needs more columns than are set here, so that the widths of untouched columns
        // are checked in the file too.
        ASSERT_GT(list->horizontalHeader()->count(), chosen.size());
        for (int column = 0; column < chosen.size(); ++column)
            list->setColumnWidth(column, chosen.at(column));
        for (int column = 0; column < list->horizontalHeader()->count(); ++column)
            closedWith << list->columnWidth(column);
        EXPECT_EQ(closedWith.mid(0, chosen.size()), chosen);
        window.close();
    }
    const IniFile settings(app.context().userSettingsFile());
    // No column can be -1 wide, so a missing key fails the comparison.
    for (int column = 0; column < closedWith.size(); ++column)
        EXPECT_EQ(settings.readInteger(QStringLiteral("DBGRID"),
                                       QStringLiteral("WIDTH_COL_%1").arg(column), -1),
                  closedWith.at(column))
            << column;

    TfrmLomira next(app.context(), [](int) {}, {});
    for (int column = 0; column < chosen.size(); ++column)
        EXPECT_EQ(next.listView()->columnWidth(column), closedWith.at(column)) << column;
}
