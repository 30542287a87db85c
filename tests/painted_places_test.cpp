// The plain driver follows the drawing calls to what each card place shows.
#include "tests/painting_sequences.h"
#include "tools/script/painted_places.h"

#include <gtest/gtest.h>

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
} // namespace
