#include "bare_table.h"
#include "ui/main_window.h"
#include "ui/start/font_listing.h"
#include "ui/start/start_ahead.h"
#include "ui/table/table_widget.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {

// QUILLANE_HELD_FIRST_FRAME comes from the build: the picture of the window's first frame, at
// 100 % on a display of one device pixel a pixel, as the game drew it before the work on the way
// to that frame was moved or put off. Whatever is done ahead, beside or after the first frame,
// the player sees the same first frame.
QImage heldFirstFrame() {
    return QImage(QStringLiteral(QUILLANE_HELD_FIRST_FRAME)).convertToFormat(QImage::Format_RGB32);
}

// The window as the game starts it, at a fixed time, with the pictures read ahead and the fonts
// listed beside it, shown and exposed: its first frame.
QImage firstFrame(const std::filesystem::path& settingsPath) {
    const auto clock = [] { return std::uint32_t{20270103}; };
    StartAhead systemReading;
    systemReading.wait();
    const FontListing fontListing;
    MainWindow window(clock, settingsPath, std::nullopt, systemReading.takePictures());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(FirstFrameTest, AFirstStartAndANormalStartShowTheHeldFirstFrame) {
    const QImage held = heldFirstFrame();
    ASSERT_FALSE(held.isNull());
    if (qApp->devicePixelRatio() != 1.0) {
        GTEST_SKIP() << "the held frame is the one at one device pixel a pixel";
    }
    const QTemporaryDir folder;
    const std::filesystem::path settingsPath =
        std::filesystem::path(folder.path().toStdString()) / "quillane.ini";
    // The first start writes the settings file of defaults; the second reads it.
    const QImage first = firstFrame(settingsPath);
    ASSERT_TRUE(std::filesystem::exists(settingsPath));
    const QImage normal = firstFrame(settingsPath);
    EXPECT_EQ(first, held);
    EXPECT_EQ(normal, held);
    // A change meant to alter the first frame takes the new picture with
    // QUILLANE_FIRST_FRAME_SHOT set to a file name.
    const QByteArray file = qgetenv("QUILLANE_FIRST_FRAME_SHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(first.save(QString::fromLocal8Bit(file)));
    }
}

// Each label of the table at the size its text gives it, as the first frame and the screen
// reader show it, though the labels the game writes are sized only as it writes them.
void expectLabelsSizedToTheirText(const TableWidget& table) {
    const QList<QLabel*> labels =
        table.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(labels.isEmpty());
    for (const QLabel* label : labels) {
        EXPECT_EQ(label->size(), label->sizeHint()) << qPrintable(label->objectName());
    }
}

TEST(FirstFrameTest, TheTablesLabelsAreSizedToTheirTextOnceTheWindowIsBuilt) {
    const QTemporaryDir folder;
    MainWindow window([] { return std::uint32_t{20270103}; },
                      std::filesystem::path(folder.path().toStdString()) / "quillane.ini");
    expectLabelsSizedToTheirText(window.tableWidget());
}

TEST(FirstFrameTest, ATableShownWithoutTheGameHasItsLabelsSizedToTheirText) {
    BareTable bare;
    bare.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare.window));
    expectLabelsSizedToTheirText(*bare.table);
}

} // namespace
