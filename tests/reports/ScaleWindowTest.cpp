/*
 * Checks how a window is enlarged to suit the screen and kept inside the work area.
 * WindowScalePercent and FitWindowToWorkArea are tested on plain sizes and rectangles, while
 * ScaleWindow runs on a real widget, with the percentage from the first serving as the expected
 * ratio.
 */
#include "reports/ui/ScaleWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

TEST(WindowScalePercent, GrowsWithTheScreenAndNeverShrinks) {
    EXPECT_EQ(WindowScalePercent(QSize(1280, 1024), 1.0), 114);
    EXPECT_EQ(WindowScalePercent(QSize(1024, 768), 1.0), 100);
    EXPECT_EQ(WindowScalePercent(QSize(1920, 1080), 0.88), 127);
    EXPECT_EQ(WindowScalePercent(QSize(1920, 1080), 1.1), 158);
}

TEST(FitWindowToWorkArea, CutsAndMovesTowardsTheTopLeft) {
    const QRect workArea(0, 0, 1280, 984);
    // The width is cut to 1280 − 4 = 1276 at x = 4, and y moves up to 984 − 900 = 84. Zeros set no
    // size limit.
    EXPECT_EQ(FitWindowToWorkArea(QRect(100, 100, 1500, 900), workArea, 0, 0),
              QRect(4, 84, 1276, 900));
    EXPECT_EQ(FitWindowToWorkArea(QRect(100, 100, 1500, 900), workArea, 1000, 700),
              QRect(100, 100, 1000, 700));
    EXPECT_EQ(FitWindowToWorkArea(QRect(10, 10, 200, 100), workArea, 0, 0),
              QRect(10, 10, 200, 100));
}

TEST(ScaleWindow, EnlargesTheWindowAndItsFonts) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* label = new QLabel(QStringLiteral("Wartość"));
    QFont ownFont = label->font();
    ownFont.setPointSizeF(10);
    // Gives the label a size of its own, so it does not follow the form's font and must be scaled
    // separately.
    label->setFont(ownFont);
    layout->addWidget(label);
    QFont formFont = form.font();
    formFont.setPointSizeF(9);
    form.setFont(formFont);
    form.resize(200, 100);

    // The screen differs between machines, so the expected ratio is computed from it.
    const int percent = WindowScalePercent(form.screen()->size(), 2.0);
    ASSERT_GT(percent, 100);
    ScaleWindow(form, 0, 0, 2.0);
    const double ratio = percent / 100.0;
    EXPECT_EQ(form.width(), qRound(200 * ratio) + 1);
    EXPECT_EQ(form.height(), qRound(100 * ratio) + 1);
    EXPECT_DOUBLE_EQ(form.font().pointSizeF(), 9 * ratio);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 10 * ratio);
}

} // namespace
