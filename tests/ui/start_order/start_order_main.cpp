#include "started_ahead.h"
#include "test_environment.h"
#include "ui/start/font_listing.h"
#include "ui/table/game_fonts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

StartAhead* startedAhead = nullptr;

// The tests of the game's own order of start-up: the system is read ahead before the window's
// application object exists, as the program does it, so that fontconfig knows Tahoma before the
// toolkit lists the fonts.
int main(int argc, char** argv) {
    const QTemporaryDir home;
    useTestEnvironment(home);
    StartAhead systemReading;
    QApplication application(argc, argv);
    systemReading.wait();
    QApplication::setFont(tableFont());
    const FontListing fontListing;
    startedAhead = &systemReading;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
