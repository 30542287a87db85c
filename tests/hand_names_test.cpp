/*
 * Checks handname against names put together by arithmetic from two word tables, for each score
 * from -2000 to 2000. composedName splits a score into a category base and a rank, picks the
 * singular or plural word at that rank, and gives an empty string for a score in no category. The
 * sweep compares the two and counts the names. The two tests after it pin literal names and
 * unnamed scores, so a slip shared by composedName and handname can still show there.
 */
#include "showdown/hand_names.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {
// Rank words of ranks 0 (deuce) .. 12 (ace).
const std::array<std::string, 13> singular = {"Two",   "Three", "Four", "Five", "Six",
                                              "Seven", "Eight", "Nine", "Ten",  "Jack",
                                              "Queen", "King",  "Ace"};
// Indexed by rank like the singular words; "Sixes" is the one entry that takes more than an added
// s.
const std::array<std::string, 13> plural = {"Twos",   "Threes", "Fours", "Fives", "Sixes",
                                            "Sevens", "Eights", "Nines", "Tens",  "Jacks",
                                            "Queens", "Kings",  "Aces"};

// The name a score should carry, built from the category's words; empty when it has none.
std::string composedName(std::int32_t score) {
    const auto within = [score](std::int32_t first, std::int32_t last) {
        return score >= first && score <= last;
    };
    // Rank 0 is the deuce, so score 2 reads singular[2], "Four". Scores 0 and 1 fall through to
    // the empty name.
    if (within(2, 12)) {
        return singular[score];
    }
    if (within(100, 112)) {
        return "One pair " + plural[score - 100];
    }
    // Starts at 201, not 200: the higher of two pairs is at least threes, and 201 - 200 gives
    // plural[1], "Threes".
    if (within(201, 212)) {
        return "Two pairs " + plural[score - 200];
    }
    if (within(300, 312)) {
        return "Three " + plural[score - 300];
    }
    // The lowest straight runs from two to six, so the ranks start at 4: 404 - 400 gives
    // singular[4], "Six".
    if (within(404, 412)) {
        return "Straight " + singular[score - 400] + " High";
    }
    // Flushes share the four hundreds with straights but count from 450, so 462 gives
    // singular[12], "Ace".
    if (within(454, 462)) {
        return "Flush " + singular[score - 450] + " High";
    }
    if (within(500, 512)) {
        return "Full house " + plural[score - 500];
    }
    if (within(800, 812)) {
        return "Four " + plural[score - 800];
    }
    if (score == 1000) {
        return "Straight flush";
    }
    return "";
}
} // namespace

TEST(HandName, EveryScoreCarriesTheNameOfItsCategoryAndRank) {
    int named = 0;
    for (std::int32_t score = -2000; score <= 2000; ++score) {
        const std::string expected = composedName(score);
        ASSERT_EQ(std::string(handname(score)), expected) << "score " << score;
        named += expected.empty() ? 0 : 1;
    }
    // 11 high cards, 13 pairs, 12 two pairs, 13 threes, 9 straights, 9 flushes, 13 full houses, 13
    // fours and the straight flush make 94.
    EXPECT_EQ(named, 94);
}

TEST(HandName, BoundariesOfEachCategory) {
    const struct {
        std::int32_t score;
        const char* name;
    } cases[] = {
        {2, "Four"},
        {12, "Ace"},
        {100, "One pair Twos"},
        {112, "One pair Aces"},
        {201, "Two pairs Threes"},
        {212, "Two pairs Aces"},
        {300, "Three Twos"},
        {312, "Three Aces"},
        {404, "Straight Six High"},
        {412, "Straight Ace High"},
        {454, "Flush Six High"},
        {462, "Flush Ace High"},
        {500, "Full house Twos"},
        {512, "Full house Aces"},
        {800, "Four Twos"},
        {812, "Four Aces"},
        {1000, "Straight flush"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(handname(c.score), c.name) << "score " << c.score;
    }
}

TEST(HandName, ScoresWithoutANameGiveNothing) {
    // Mostly the neighbours just outside each range; the two numeric limits lie far beyond what
    // the sweep covers.
    const std::int32_t unnamed[] = {0,
                                    1,
                                    13,
                                    99,
                                    113,
                                    200,
                                    213,
                                    299,
                                    313,
                                    400,
                                    403,
                                    413,
                                    450,
                                    453,
                                    463,
                                    513,
                                    813,
                                    999,
                                    1001,
                                    -12,
                                    -180,
                                    std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max()};
    for (const std::int32_t score : unnamed) {
        EXPECT_TRUE(handname(score).empty()) << "score " << score;
    }
}
