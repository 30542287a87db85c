#include "started_ahead.h"
#include "ui/main_window.h"
#include "ui/table/game_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {

QImage heldFirstFrame() {
    return QImage(QStringLiteral(QUILLANE_HELD_FIRST_FRAME)).convertToFormat(QImage::Format_RGB32);
}

QImage firstFrame(const std::filesystem::path& settingsPath, TablePictures pictures) {
    MainWindow window([] { return std::uint32_t{20270103}; }, settingsPath, std::nullopt,
                      std::move(pictures));
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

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
    const QImage held = heldFirstFrame();
    ASSERT_FALSE(held.isNull());
    if (qApp->devicePixelRatio() != 1.0) {
        GTEST_SKIP() << "the held frame is the one at one device pixel a pixel";
    }
    const QTemporaryDir folder;
    const std::filesystem::path settingsPath =
        std::filesystem::path(folder.path().toStdString()) / "quillane.ini";
    const QImage first = firstFrame(settingsPath, startedAhead->takePictures());
    ASSERT_TRUE(std::filesystem::exists(settingsPath));
    const QImage normal = firstFrame(settingsPath, TablePictures());
    EXPECT_EQ(first, held);
    EXPECT_EQ(normal, held);
}

} // namespace
