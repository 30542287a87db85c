#include "bare_table.h"
#include "core/table_geometry.h"
#include "ui/main_window.h"
#include "window_driver.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// These run when the screen is asked for at twice the density (QT_SCALE_FACTOR=2, as the test
// runner's second run sets it); the screen must then really be so.
class HiDpiTest : public testing::Test {
protected:
    void SetUp() override {
        if (qgetenv("QT_SCALE_FACTOR") != "2") {
            GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
        }
    }
};

// The surface holds twice the pixels in each direction and the cards are drawn from the
// twice-as-large pictures, pixel for pixel.
TEST_F(HiDpiTest, SurfaceAndCardsHaveTwiceThePixels) {
    BareTable bare;
    bare.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare.window));
    ASSERT_EQ(bare.table->devicePixelRatioF(), 2.0);

    bare.view.paintBackground(2);
    CardPlacements cards;
    cards.add(37, 25, 275);
    bare.view.paintCards(cards);
    const QImage& surface = bare.table->surface().image();
    EXPECT_EQ(surface.size(), QSize(1600, 1200));
    EXPECT_EQ(surface.devicePixelRatio(), 2.0);
    const QImage card = logicalRegion(surface, QRect(25, 275, cardWidth, cardHeight));
    EXPECT_EQ(card.size(), QSize(142, 192));
    const QImage sharp = cardPicture(37, 2.0);
    ASSERT_EQ(sharp.size(), QSize(142, 192));
    EXPECT_TRUE(samePixels(card, cardWithCorners(sharp)));
}

TEST_F(HiDpiTest, TheGameWindowPaintsAtTwiceThePixels) {
    GameWindow game;
    ASSERT_EQ(game.ratio(), 2.0);
    EXPECT_EQ(game.surface().size(), QSize(1600, 1200));
    const QImage shot = game.window().tableWidget().grab().toImage();
    EXPECT_EQ(shot.size(), QSize(1580, 936));
    // Your first card, on screen at full density.
    const QRect card(25, 275, cardWidth, cardHeight);
    const QImage shown = logicalRegion(shot, card);
    EXPECT_EQ(shown.size(), QSize(142, 192));
    const std::int32_t picture = game.state().card(9).pictureIndex();
    EXPECT_TRUE(samePixels(shown, cardWithCorners(cardPicture(picture, 2.0))));
}

} // namespace
