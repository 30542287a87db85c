#include "bare_table.h"
#include "held_first_frame.h"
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

// The window as the game starts it, with the pictures read ahead and the fonts listed beside
// it: its first frame.
QImage firstFrame(const std::filesystem::path& settingsPath) {
    StartAhead systemReading;
    systemReading.wait();
    const FontListing fontListing;
    return firstFrameWith(settingsPath, systemReading.takePictures());
}

TEST(FirstFrameTest, AFirstStartAndANormalStartShowTheHeldFirstFrame) {
    expectTheHeldFirstFrame(firstFrame);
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
