#include "reports/ui/PartnerDrop.h"

#include <QApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <gtest/gtest.h>

namespace lomira {
namespace {

TEST(PartnerDrop, ListsDragToEachOtherAndRefuseOtherDrops) {
    QListWidget chosen;
    QListWidget found;
    int dropped = 0;
    AcceptDropsFromPartner(chosen, found, [&dropped] { ++dropped; });
    EXPECT_TRUE(chosen.dragEnabled());
    EXPECT_TRUE(chosen.acceptDrops());
    EXPECT_EQ(chosen.dragDropMode(), QAbstractItemView::DragDrop);
    chosen.addItem(QStringLiteral("stays"));

    // Files or text dropped from outside the pair neither run the choice nor add a row.
    QMimeData data;
    data.setText(QStringLiteral("obcy wiersz"));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(chosen.viewport(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(chosen.count(), 1);
}

} // namespace
} // namespace lomira
