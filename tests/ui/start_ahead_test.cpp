#include "core/card.h"
#include "settings/settings_file.h"
#include "ui/main_window.h"
#include "ui/start/font_listing.h"
#include "ui/start/start_ahead.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The first frame of a window started at a fixed time, with the default settings of a first
// start: with the pictures read ahead, and with the fonts listed beside it, when asked.
QImage firstFrame(bool readAhead) {
    const QTemporaryDir folder;
    const std::filesystem::path settingsPath =
        std::filesystem::path(folder.path().toStdString()) / "quillane.ini";
    const auto clock = [] { return std::uint32_t{20270103}; };
    if (!readAhead) {
        MainWindow window(clock, settingsPath, std::nullopt);
        return window.grab().toImage();
    }
    StartAhead systemReading;
    systemReading.wait();
    const FontListing fontListing;
    MainWindow window(clock, settingsPath, std::nullopt, systemReading.takePictures());
    return window.grab().toImage();
}

TEST(StartAheadTest, TheFirstFrameIsTheSameWithWhatWasReadAhead) {
    const QImage own = firstFrame(false);
    const QImage ahead = firstFrame(true);
    ASSERT_FALSE(own.isNull());
    EXPECT_EQ(ahead, own);
}

TEST(StartAheadTest, ThePicturesReadAheadAreTheOnesTheWindowReads) {
    StartAhead systemReading;
    systemReading.wait();
    TablePictures ahead = systemReading.takePictures();
    TablePictures own;
    for (const qreal ratio : {1.0, 2.0}) {
        for (const std::int32_t back : {backEgypt, backPalmTree}) {
            EXPECT_EQ(ahead.card(back, ratio), own.card(back, ratio)) << back << " at " << ratio;
        }
        for (std::int32_t tile = 0; tile < 4; ++tile) {
            EXPECT_EQ(ahead.tile(tile, ratio), own.tile(tile, ratio)) << tile << " at " << ratio;
        }
    }
}

} // namespace
