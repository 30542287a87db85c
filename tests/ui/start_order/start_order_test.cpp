#include "held_first_frame.h"
#include "started_ahead.h"
#include "ui/table/game_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

// Where Tahoma was found ahead, the toolkit lists it with the system's fonts and the table's
// font is Tahoma, with no font of the program's own added.
TEST(StartOrderTest, TahomaFoundAheadIsOneOfTheListedFonts) {
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Tahoma")));
    EXPECT_EQ(QFontInfo(tableFont()).family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(QFontInfo(resultFont()).family(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(0).isEmpty());
}

// The game's first frame, at a first start and a normal start, with the fonts found and listed
// and the pictures read as the program does it, is the held one.
TEST(StartOrderTest, AFirstStartAndANormalStartShowTheHeldFirstFrame) {
    bool first = true;
    expectTheHeldFirstFrame([&first](const std::filesystem::path& settingsPath) {
        TablePictures pictures = first ? startedAhead->takePictures() : TablePictures();
        first = false;
        return firstFrameWith(settingsPath, std::move(pictures));
    });
}

} // namespace
