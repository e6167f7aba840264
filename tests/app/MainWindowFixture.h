#pragma once

#include "DriveWindow.h"
#include "TempAppContext.h"
#include "app/core/AppContext.h"
#include "app/ui/TfrmLomira.h"

#include <gtest/gtest.h>
#include <memory>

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

    // The window's command under `text`; a missing one fails the test.
    QAction* command(const char* text) {
        QAction* found = actionNamed(*window, QString::fromUtf8(text));
        EXPECT_NE(found, nullptr) << text;
        return found;
    }
};

} // namespace lomira::test
