#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The widget tests run offscreen, and the settings file and the history live in a folder of
// their own that vanishes with the run, so the player's real files are never touched. The screen's
// density comes from the environment (QT_SCALE_FACTOR), as the test runner sets it.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
