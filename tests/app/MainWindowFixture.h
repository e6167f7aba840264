#pragma once

#include "DriveWindow.h"
#include "TempAppContext.h"
#include "app/core/AppContext.h"
#include "app/ui/TfrmLomira.h"
#include "db/study/TLomira.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace lomira::test {

// The main window over a fresh database, for tests that drive its commands.
struct MainWindowFixture : ::testing::Test {
    TempAppContext app;
    AppContext& context = app.context();
    std::unique_ptr<TfrmLomira> window;

    void SetUp() override {
        ASSERT_TRUE(app.connectFreshDatabase());
        window = std::make_unique<TfrmLomira>(
            context, [](int) {}, [] {});
    }

    // The open study, in memory only: `typ` with one point of X and Y alike for each value,
    // the ranges named 15 and 85.
    void openInMemory(Ttyp_danych typ, const std::vector<double>& values) {
        TLomira& s = *context.study();
        s.Clear();
        s.typ_danych = typ;
        s.nazwy_zakr = {QStringLiteral("15"), QStringLiteral("85")};
        s.Setile(static_cast<int>(values.size()));
        for (int i = 1; i <= s.ile(); ++i)
            s.Punkt(i).wart_x = s.Punkt(i).wart_y = values.at(static_cast<std::size_t>(i - 1));
        context.setOpenStudyId(7);
        window->updateCommands();
    }

    // The window's command under `text`; a missing one fails the test.
    QAction* command(const char* text) {
        QAction* found = actionNamed(*window, QString::fromUtf8(text));
        EXPECT_NE(found, nullptr) << text;
        return found;
    }
};

} // namespace lomira::test
