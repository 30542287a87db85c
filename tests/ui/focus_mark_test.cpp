#include "ui/keys/focus_mark_style.h"
#include "ui/main_window.h"
#include "window_driver.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

int ringPixels(QWidget* button) {
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb ring = FocusMarkStyle::ringColour().rgb() & 0xFFFFFF;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += (image.pixel(x, y) & 0xFFFFFF) == ring ? 1 : 0;
        }
    }
    return count;
}

// The focused button of the table wears a ring all round that the others do not.
TEST(FocusMarkTest, TheFocusedTableButtonShowsAThickRing) {
    GameWindow game;
    game.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window()));
    QPushButton* check = game.button(ButtonId::checkCall);
    QPushButton* raise = game.button(ButtonId::raise);
    ASSERT_TRUE(check->hasFocus());
    const QSize size = check->size() * check->devicePixelRatioF();
    // Two rings of pixels round the button, less what the corners share.
    EXPECT_GT(ringPixels(check), 2 * (size.width() + size.height()));
    EXPECT_EQ(ringPixels(raise), 0);

    raise->setFocus();
    EXPECT_EQ(ringPixels(check), 0);
    EXPECT_GT(ringPixels(raise), 2 * (size.width() + size.height()));
    EXPECT_EQ(check->text(), QStringLiteral("Call")) << "the caption stays";
}

} // namespace
