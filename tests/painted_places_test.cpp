// The plain driver and the window's screen-reader objects follow the drawing calls to what each
// card place shows.
#include "core/painted_places.h"
#include "tests/painting_sequences.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
class FollowedPainting : public testing::TestWithParam<PaintingSequence> {};

TEST_P(FollowedPainting, ShowsWhatThePixelsWouldShow) {
    PaintedPlaces places;
    for (const Drawing& drawing : GetParam().drawings) {
        places.follow(drawing);
    }
    const PlacePictures shown = places.shown();
    for (std::size_t i = 0; i < cardPlaceCount; ++i) {
        EXPECT_EQ(shown[i], GetParam().shown[i])
            << "place " << i << " (" << cardPlaces[i].area << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Painting, FollowedPainting, testing::ValuesIn(paintingSequences()),
                         [](const testing::TestParamInfo<PaintingSequence>& info) {
                             return info.param.name;
                         });

TEST(CardPlaces, ShownAsTheTwoLettersABackOrNothing) {
    EXPECT_EQ(shownAs(0), "2c");
    EXPECT_EQ(shownAs(51), "As");
    EXPECT_EQ(shownAs(backEgypt), "back");
    EXPECT_EQ(shownAs(backPalmTree), "back");
    EXPECT_EQ(shownAs(noCard), "");
    EXPECT_EQ(shownAs(unreadable), "?");
}

TEST(CardPlaces, OnlyTheLeftPartOfAnOverlappedBoardCardIsItsOwn) {
    const CardPlace& first = cardPlaces[boardPlace];
    const CardPlace& last = cardPlaces[boardPlace + 4];
    EXPECT_EQ(first.face.width(), boardSpacing);
    EXPECT_EQ(first.bare.width(), boardSpacing);
    EXPECT_EQ(cardPlaces[boardPlace + 1].bare.left, cardPlaces[boardPlace].x + cardWidth);
    EXPECT_EQ(last.face.width(), cardWidth);
    EXPECT_EQ(last.bare.left, cardPlaces[boardPlace + 3].x + cardWidth);
    EXPECT_EQ(cardPlaces[0].area, "you");
    EXPECT_EQ(cardPlaces[11].area, "pinhead");
}

// The pictures of an area, as the window's screen-reader objects read them.
TEST(PaintedPlacesTest, FollowsFillsClearingsAndCardsDrawnOverOthers) {
    PaintedPlaces painted;
    CardPlacements deal;
    deal.add(52, 15, 65);
    deal.add(52, 90, 65);
    deal.add(7, 310, 250);
    deal.add(20, 350, 250); // over the right part of the one before: both are seen
    painted.paint(deal);
    EXPECT_EQ(painted.picturesIn(areaRect(AreaId::freak)), (std::vector<std::int32_t>{52, 52}));
    EXPECT_EQ(painted.picturesIn(areaRect(AreaId::board)), (std::vector<std::int32_t>{7, 20}));

    CardPlacements turned;
    turned.add(40, 90, 65); // a face over the back at the same place replaces it
    painted.paint(turned);
    EXPECT_EQ(painted.picturesIn(areaRect(AreaId::freak)), (std::vector<std::int32_t>{52, 40}));

    painted.fill(areaRect(AreaId::freak));
    EXPECT_TRUE(painted.picturesIn(areaRect(AreaId::freak)).empty());
    EXPECT_EQ(painted.picturesIn(areaRect(AreaId::board)).size(), 2u)
        << "the board was not cleared";
    painted.fill(tableRect);
    EXPECT_TRUE(painted.picturesIn(tableRect).empty());
}

} // namespace
