#include "core/seat_table.h"
#include "core/table_geometry.h"
#include "ui/main_window.h"
#include "ui/table/table_widget.h"
#include "window_driver.h"

#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The whole window after a few hands, as the real widgets draw it. With QUILLANE_SCREENSHOT
// set to a file name the picture is also saved there: docs/screenshot.png is taken this way.
TEST(ScreenshotTest, TheWindowShowsTheTableUnderItsLabelsAfterAFewHands) {
    GameWindow game(1766400000);
    // Two hands played out, and the third to its showdown.
    game.playHands(2);
    for (int click = 0; click < 20 && game.button(ButtonId::checkCall)->isEnabled(); ++click) {
        clickButton(game.button(ButtonId::checkCall));
    }
    const QImage shot = game.window().grab().toImage();
    const qreal ratio = game.ratio();
    const int menu = game.window().menuBar()->height();
    EXPECT_EQ(shot.size(), QSize(790, 468 + menu) * ratio);

    // Where no label or button lies, the window shows the painted table pixel for pixel.
    const QRect yourCards(seatInfo(seatcode::you).cardx, seatInfo(seatcode::you).cardy, cardWidth,
                          cardHeight);
    EXPECT_TRUE(samePixels(logicalRegion(shot, yourCards.translated(0, menu)),
                           logicalRegion(game.surface(), yourCards)));

    const QByteArray file = qgetenv("QUILLANE_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(file)));
    }
}

} // namespace
