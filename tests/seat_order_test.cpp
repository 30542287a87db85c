#include "core/seat_table.h"

#include <gtest/gtest.h>

namespace {
// The play order written out: Freak, Geek, Master, Champ, Pinhead, you, then Freak again.
constexpr std::int32_t playOrder[] = {5, 4, 3, 2, 1, 6, 5};

TEST(SeatOrderTest, NextInPlayFollowsThePlayOrderRoundTheTable) {
    for (std::size_t i = 0; i + 1 < std::size(playOrder); ++i) {
        EXPECT_EQ(nextInPlay(playOrder[i]), playOrder[i + 1]) << "after seat " << playOrder[i];
    }
}

TEST(SeatOrderTest, PreviousInPlayWalksTheOrderBackwards) {
    for (std::size_t i = 0; i + 1 < std::size(playOrder); ++i) {
        EXPECT_EQ(previousInPlay(playOrder[i + 1]), playOrder[i])
            << "before seat " << playOrder[i + 1];
    }
}
} // namespace
