#include "core/money.h"
#include "opponents/decisions.h"
#include "opponents/street_view.h"
#include "table_under_test.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace {
struct Hand {
    std::int32_t street;
    std::int32_t score;
    bool straightdraw = false;
    bool flushdraw = false;
    bool suitpair = false;
    bool closecards = false;
    bool aggressive = false;
};

HandRating rating(const Hand& hand) {
    HandRating rating;
    rating.score = hand.score;
    rating.straightdraw = hand.straightdraw;
    rating.flushdraw = hand.flushdraw;
    rating.suitpair = hand.suitpair;
    rating.closecards = hand.closecards;
    return rating;
}

// The table as a decision about `hand` finds it.
void setHand(TableState& state, const Hand& hand) {
    state.street = hand.street;
    state.aggressive = hand.aggressive;
}

std::int32_t foldPercentage(const Hand& hand, std::int32_t tocall) {
    return foldPercentage(rating(hand), hand.street, hand.aggressive, tocall);
}

constexpr bool yes = true;
constexpr bool no = false;
} // namespace

TEST(RaiseChance, TheLastRowThatHoldsGivesTheChance) {
    const struct {
        Hand hand;
        std::int32_t chance;
    } cases[] = {
        // street, s, sd, fd, suitpair, closecards
        {{1, 9, no, no, yes, yes}, 0},   // jack high: no street-1 row holds
        {{1, 10, no, no, yes, no}, 20},  // queen high suited
        {{1, 10, no, no, yes, yes}, 15}, // queen and jack of one suit: close cards come last
        {{1, 12, no, no, no, yes}, 15},
        {{1, 12, no, no, no, no}, 0},
        {{1, 100, no, no, no, yes}, 15}, // a pair of deuces is not above 100
        {{1, 101, no, no, no, yes}, 35},
        {{1, 108, no, no, no, no}, 35},
        {{1, 109, no, no, no, no}, 55},
        {{1, 112, no, no, no, no}, 55},
        {{2, 50, yes, no, no, no}, 15}, // a draw alone
        {{3, 100, no, yes, no, no}, 15},
        {{2, 100, no, no, no, no}, 0},
        {{2, 101, yes, no, no, no}, 10}, // the pair's row overwrites the draw's
        {{3, 101, no, yes, no, no}, 5},
        {{4, 101, no, no, no, no}, 5},
        {{2, 108, no, no, no, no}, 10},
        {{2, 109, no, no, no, no}, 20},
        {{3, 200, no, no, no, no}, 20},
        {{4, 109, no, no, no, no}, 15},
        {{2, 201, no, no, no, no}, 40},
        {{3, 300, no, no, no, no}, 40},
        {{4, 201, no, no, no, no}, 30},
        {{2, 301, no, no, no, no}, 80},
        {{3, 400, no, no, no, no}, 80},
        {{4, 301, no, no, no, no}, 90},
        {{2, 401, no, no, no, no}, 100},
        {{3, 1000, no, no, no, no}, 100},
        {{4, 404, no, no, no, no}, 100},
        {{1, 404, no, no, no, no}, 55}, // the street-2..4 rows never hold before the flop
    };
    for (const auto& c : cases) {
        EXPECT_EQ(raisePercentage(rating(c.hand), c.hand.street), c.chance)
            << "street " << c.hand.street << " score " << c.hand.score;
    }
}

// The same table read the other way round: what each range of scores gets on each street.
TEST(RaiseChance, AgreesWithTheChanceByScoreRange) {
    const auto byRange = [](const Hand& h) -> std::int32_t {
        const std::int32_t s = h.score;
        if (h.street == 1) {
            if (s <= 9) {
                return 0;
            }
            if (s <= 12 || s == 100) {
                return h.closecards ? 15 : h.suitpair ? 20 : 0;
            }
            return s <= 108 ? 35 : 55;
        }
        const std::size_t column = static_cast<std::size_t>(h.street - 2);
        const bool draw = h.straightdraw || h.flushdraw;
        if (s <= 100) {
            return draw ? 15 : 0;
        }
        const std::int32_t ranges[][3] = {
            {10, 5, 5}, {20, 20, 15}, {40, 40, 30}, {80, 80, 90}, {100, 100, 100}};
        const std::size_t row = s <= 108 ? 0 : s <= 200 ? 1 : s <= 300 ? 2 : s <= 400 ? 3 : 4;
        return ranges[row][column];
    };
    for (const std::int32_t street : {1, 2, 3, 4}) {
        for (std::int32_t score = 0; score <= 1000; ++score) {
            if (street == 1 && score > 12 && (score < 100 || score > 112)) {
                continue; // two hole cards make a high card or a pair
            }
            for (int flags = 0; flags < 16; ++flags) {
                Hand hand{street,           score,           (flags & 1) != 0, (flags & 2) != 0,
                          (flags & 4) != 0, (flags & 8) != 0};
                if (street != 2 && street != 3 && (hand.straightdraw || hand.flushdraw)) {
                    continue; // no draw before the flop, none left on the river
                }
                ASSERT_EQ(raisePercentage(rating(hand), street), byRange(hand))
                    << "street " << street << " score " << score << " flags " << flags;
            }
        }
    }
}

TEST(RaiseChance, RaisesByTheBetOfTheStreetWhenTheOneDrawIsAboveHundredLessChance) {
    const struct {
        std::int32_t street;
        std::int32_t score;
        std::int32_t draw;
        std::int32_t raiseamount;
    } cases[] = {
        {2, 401, 1, 2},                   // chance 100: every draw but 0 raises
        {2, 401, 0, 0},  {1, 109, 46, 2}, // chance 55: draws above 45
        {1, 109, 45, 0}, {3, 301, 21, 4}, // chance 80, the big bet from the turn on
        {3, 301, 20, 0}, {4, 201, 71, 4}, {4, 201, 99, 4},
        {4, 201, 70, 0}, {2, 50, 99, 0}, // chance 0 never raises
    };
    for (const auto& c : cases) {
        TableState state;
        state.smallbet = 2;
        state.bigbet = 4;
        setHand(state, {c.street, c.score});
        state.random = drawing({c.draw});
        const RandomSource afterOneDraw = after(state.random, 1);
        EXPECT_EQ(raisechance(state, rating({c.street, c.score})), c.raiseamount)
            << "street " << c.street << " score " << c.score << " draw " << c.draw;
        EXPECT_EQ(state.random.state, afterOneDraw.state);
    }
}

TEST(RaiseChance, ReadsTheBetSizesAsTheyAreNow) {
    TableState state;
    state.smallbet = 10;
    state.bigbet = 20;
    setHand(state, {2, 1000});
    state.random = drawing({50});
    EXPECT_EQ(raisechance(state, rating({2, 1000})), 10);
    setHand(state, {4, 1000});
    state.random = drawing({50});
    EXPECT_EQ(raisechance(state, rating({4, 1000})), 20);
}

TEST(CallChance, TheLastRowOfTheStreetThatHoldsGivesTheFoldChance) {
    // With tocall 20 the chance is the table's value unchanged.
    const struct {
        Hand hand;
        std::int32_t chance;
    } cases[] = {
        // street, s, sd, fd, suitpair, closecards, aggressive
        {{1, 7, no, no, yes, yes}, 100},      {{1, 8, no, no, yes, no}, 10},
        {{1, 8, no, no, no, yes}, 10},        {{1, 8, no, no, no, no}, 100},
        {{1, 9, no, no, yes, yes}, 50},       {{1, 12, no, no, no, no}, 50},
        {{1, 100, no, no, no, no}, 50},       {{1, 101, no, no, no, no}, 0},
        {{1, 112, no, no, no, no, yes}, 0},

        {{2, 99, no, no, no, no, no}, 100},   {{2, 100, no, no, no, no, no}, 60},
        {{2, 108, no, no, no, no, no}, 30},   {{2, 200, no, no, no, no, no}, 0},
        {{2, 99, yes, no, no, no, no}, 20},   {{2, 107, no, yes, no, no, no}, 20},
        {{2, 150, yes, yes, no, no, no}, 5},  {{2, 99, no, no, no, no, yes}, 100},
        {{2, 100, no, no, no, no, yes}, 50},  {{2, 199, no, no, no, no, yes}, 10},
        {{2, 99, yes, no, no, no, yes}, 10},  {{2, 150, no, yes, no, no, yes}, 0},
        {{2, 300, yes, yes, no, no, yes}, 0}, {{2, 150, yes, no, no, no, yes}, 0},
        {{2, 100, no, yes, no, no, yes}, 10}, {{2, 150, yes, no, no, no, no}, 5},

        {{3, 99, no, no, no, no, no}, 50},    {{3, 107, no, no, no, no, no}, 50},
        {{3, 108, no, no, no, no, no}, 10},   {{3, 250, no, no, no, no, no}, 0},
        {{3, 50, yes, no, no, no, no}, 30},   {{3, 150, no, yes, no, no, no}, 10},
        {{3, 250, yes, no, no, no, no}, 5},   {{3, 300, yes, yes, no, no, no}, 0},
        {{3, 99, no, no, no, no, yes}, 60},   {{3, 100, no, no, no, no, yes}, 20},
        {{3, 108, no, no, no, no, yes}, 10},  {{3, 250, no, no, no, no, yes}, 0},
        {{3, 99, yes, no, no, no, yes}, 5},   {{3, 150, no, yes, no, no, yes}, 0},
        {{3, 250, yes, no, no, no, yes}, 0},  {{3, 50, no, yes, no, no, yes}, 5},
        {{3, 250, no, yes, no, no, no}, 5},   {{3, 150, yes, no, no, no, no}, 10},
        {{3, 50, no, yes, no, no, no}, 30},

        {{4, 99, no, no, no, no, no}, 100},   {{4, 100, no, no, no, no, no}, 90},
        {{4, 108, no, no, no, no, no}, 10},   {{4, 200, no, no, no, no, no}, 0},
        {{4, 99, no, no, no, no, yes}, 100},  {{4, 107, no, no, no, no, yes}, 90},
        {{4, 108, no, no, no, no, yes}, 0},   {{4, 412, no, no, no, no, yes}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(foldPercentage(c.hand, 20), c.chance)
            << "street " << c.hand.street << " score " << c.hand.score << " sd "
            << c.hand.straightdraw << " fd " << c.hand.flushdraw << " ag " << c.hand.aggressive;
    }
}

// The same tables read the other way round: the fold chance by street, style, draw and score.
TEST(CallChance, AgreesWithTheChanceByScoreRange) {
    const auto byRange = [](const Hand& h) -> std::int32_t {
        const std::int32_t s = h.score;
        if (h.street == 1) {
            if (s <= 7) {
                return 100;
            }
            if (s == 8) {
                return h.suitpair || h.closecards ? 10 : 100;
            }
            return s <= 12 || s == 100 ? 50 : 0;
        }
        const bool draw = h.street != 4 && (h.straightdraw || h.flushdraw);
        // Columns: below 100, 100..107, 108..199, 200..299, 300 and up.
        const std::int32_t grid[3][2][2][5] = {
            {{{100, 60, 30, 0, 0}, {20, 20, 5, 0, 0}}, {{100, 50, 10, 0, 0}, {10, 10, 0, 0, 0}}},
            {{{50, 50, 10, 0, 0}, {30, 30, 10, 5, 0}}, {{60, 20, 10, 0, 0}, {5, 5, 0, 0, 0}}},
            {{{100, 90, 10, 0, 0}, {100, 90, 10, 0, 0}}, {{100, 90, 0, 0, 0}, {100, 90, 0, 0, 0}}},
        };
        const std::size_t column = s < 100 ? 0 : s < 108 ? 1 : s < 200 ? 2 : s < 300 ? 3 : 4;
        return grid[h.street - 2][h.aggressive ? 1 : 0][draw ? 1 : 0][column];
    };
    for (const std::int32_t street : {1, 2, 3, 4}) {
        for (std::int32_t score = 0; score <= 1000; ++score) {
            if (street == 1 && score > 12 && (score < 100 || score > 112)) {
                continue; // two hole cards make a high card or a pair
            }
            for (int flags = 0; flags < 32; ++flags) {
                const Hand hand{street,           score,
                                (flags & 1) != 0, (flags & 2) != 0,
                                (flags & 4) != 0, (flags & 8) != 0,
                                (flags & 16) != 0};
                if (street == 1 && (hand.straightdraw || hand.flushdraw)) {
                    continue; // no draw before the flop
                }
                ASSERT_EQ(foldPercentage(hand, 20), byRange(hand))
                    << "street " << street << " score " << score << " flags " << flags;
            }
        }
    }
}

TEST(CallChance, TheBetToCallMovesTheChancePointForPoint) {
    // Street 2, at least a pair of tens, a calm human and no draw: the table says 30.
    const struct {
        std::int32_t tocall;
        std::int32_t chance;
    } cases[] = {{0, 10}, {2, 12}, {19, 29}, {20, 30}, {21, 31}, {40, 50}, {-10, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(foldPercentage({2, 150}, c.tocall), c.chance) << "tocall " << c.tocall;
    }
}

TEST(CallChance, AHugeBetToCallWrapsAroundInsteadOfOverflowing) {
    const std::int32_t tocall = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(foldPercentage({1, 5}, tocall), std::numeric_limits<std::int32_t>::min() + 79);
    for (const std::int32_t draw : {0, 99}) {
        TableState state;
        setHand(state, {1, 5});
        state.tocall = tocall;
        state.random = drawing({draw});
        EXPECT_TRUE(callchance(state, rating({1, 5}))); // no draw can beat a chance below 1
    }
}

TEST(CallChance, FoldsWhenTheOneDrawIsAboveHundredLessChance) {
    const struct {
        Hand hand;
        std::int32_t tocall;
        std::int32_t draw;
        bool tablecall;
    } cases[] = {
        // A pair of jacks on the river against an aggressive human: 0 - 20 + 21 = 1, never.
        {{4, 109, no, no, no, no, yes}, 21, 99, yes},
        // 0 - 20 + 22 = 2: only the draw 99.
        {{4, 109, no, no, no, no, yes}, 22, 99, no},
        {{4, 109, no, no, no, no, yes}, 22, 98, yes},
        // High card on the river with 21 to call: 101, every draw folds.
        {{4, 5, no, no, no, no, no}, 21, 0, no},
        // 100 exactly: all but the draw 0.
        {{4, 5, no, no, no, no, no}, 20, 0, yes},
        {{4, 5, no, no, no, no, no}, 20, 1, no},
        // Three threes or better before the flop calls for any bet of 21 or less.
        {{1, 101, no, no, no, no, no}, 21, 99, yes},
        // Jack high to ace high before the flop, 2 to call: 50 - 20 + 2 = 32, above 68 folds.
        {{1, 10, no, no, no, no, no}, 2, 68, yes},
        {{1, 10, no, no, no, no, no}, 2, 69, no},
        // Nine high or less: 100 - 20 + 2 = 82, above 18 folds.
        {{1, 5, no, no, no, no, no}, 2, 18, yes},
        {{1, 5, no, no, no, no, no}, 2, 19, no},
    };
    for (const auto& c : cases) {
        TableState state;
        setHand(state, c.hand);
        state.tocall = c.tocall;
        state.random = drawing({c.draw});
        const RandomSource afterOneDraw = after(state.random, 1);
        EXPECT_EQ(callchance(state, rating(c.hand)), c.tablecall)
            << "street " << c.hand.street << " score " << c.hand.score << " tocall " << c.tocall
            << " draw " << c.draw;
        EXPECT_EQ(state.random.state, afterOneDraw.state);
    }
}

namespace {
// Before the flop the human's seven high (score 5) adds 17 to the empty board's -12.
TableUnderTest& preflopAgainstSevenHigh(TableUnderTest& t) {
    t.state.street = 1;
    t.hole(seatcode::you, "7c 2d");
    t.board("Kh Kd 4c 9s 2h");
    return t;
}
} // namespace

TEST(PeekTest, CallsWhenTheDrawBeatsTheLevelAndTheOwnScoreBeatsTheHumansGain) {
    const struct {
        std::int32_t levelfactor;
        std::int32_t draw;
        std::int32_t score;
        bool peekcall;
    } cases[] = {
        {100, 99, 112, false},                      // Amateur never peeks
        {70, 70, 112, false},  {70, 71, 112, true}, // Expert
        {50, 50, 100, false},  {50, 51, 100, true}, // Master
        {20, 20, 100, false},  {20, 21, 100, true}, // Genius
        {20, 99, 17, false},   {20, 99, 18, true},  // the gain of 17 must be beaten
        {20, 99, 12, false},                        // before the flop only a pair can pass
    };
    for (const auto& c : cases) {
        TableUnderTest t;
        preflopAgainstSevenHigh(t);
        t.state.levelfactor = c.levelfactor;
        t.state.random = drawing({c.draw});
        const RandomSource afterOneDraw = after(t.state.random, 1);

        EXPECT_EQ(peektest(t.state, c.score), c.peekcall)
            << "level " << c.levelfactor << " draw " << c.draw << " score " << c.score;
        EXPECT_EQ(t.state.random.state, afterOneDraw.state);
    }
}

TEST(PeekTest, MeasuresOnlyWhatTheHumansCardsAddToTheBoard) {
    // On the flop Kh Kd 4c the board alone is a pair of kings (111); aces up (212) adds 101.
    const struct {
        std::int32_t score;
        bool peekcall;
    } cases[] = {{101, false}, {102, true}, {212, true}};
    for (const auto& c : cases) {
        TableUnderTest t;
        t.state.street = 2;
        t.hole(seatcode::you, "As Ac");
        t.board("Kh Kd 4c 9s 2h");
        t.state.levelfactor = 20;
        t.state.random = drawing({99});

        EXPECT_EQ(boardscore(t.state), 111);
        EXPECT_EQ(peektest(t.state, c.score), c.peekcall) << "score " << c.score;
    }
}

// The peek rates the human's cards without a place of its own in the table: it takes its one
// draw and leaves every card where it was.
TEST(PeekTest, ChangesNothingButTheRandomSource) {
    TableUnderTest t;
    t.state.street = 3;
    t.hole(seatcode::you, "As Ac");
    t.hole(seatcode::geek, "7d 7h");
    t.board("Kh Kd 4c 9s 2h");
    t.state.levelfactor = 50;
    const TableState before = t.state;

    static_cast<void>(peektest(t.state, 150));

    EXPECT_TRUE(std::equal(t.state.slots.begin(), t.state.slots.end(), before.slots.begin()));
    EXPECT_EQ(t.state.street, before.street);
    EXPECT_EQ(t.state.levelfactor, before.levelfactor);
    EXPECT_EQ(t.state.random.state, after(before.random, 1).state);
}
