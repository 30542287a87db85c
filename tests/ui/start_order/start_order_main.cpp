#include "started_ahead.h"
#include "ui/start/font_listing.h"
#include "ui/table/game_fonts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

StartAhead* startedAhead = nullptr;

// The tests of the game's own order of start-up: the system is read ahead before the window's
// application object exists, as the program does it, so that fontconfig knows Tahoma before the
// toolkit lists the fonts. Offscreen, with the settings and the history in a folder of their own.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    StartAhead systemReading;
    QApplication application(argc, argv);
    systemReading.wait();
    QApplication::setFont(tableFont());
    const FontListing fontListing;
    startedAhead = &systemReading;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
