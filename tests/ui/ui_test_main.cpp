#include "test_environment.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The screen's density comes from the environment (QT_SCALE_FACTOR), as the test runner sets it.
int main(int argc, char** argv) {
    const QTemporaryDir home;
    useTestEnvironment(home);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
