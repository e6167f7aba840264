// Every test runs inside an application object, as the program's code does.
#include "FirebirdLockFolder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const lomira::test::FirebirdLockFolder lockFolder;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
