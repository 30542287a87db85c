#include "core/seat_table.h"
#include "opponents/scorer.h"
#include "tests/table_under_test.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t showdownStreet = 5;

// The pattern flags that are set, in a fixed order: "straightdraw flushdraw closecards suitpair".
std::string flagNames(const TableState& state) {
    std::string names;
    const auto add = [&names](bool set, const char* name) {
        if (set) {
            names += names.empty() ? name : std::string(" ") + name;
        }
    };
    add(state.straightdraw, "straightdraw");
    add(state.flushdraw, "flushdraw");
    add(state.closecards, "closecards");
    add(state.suitpair, "suitpair");
    return names;
}

void putView(TableState& state, const std::vector<Card>& seven) {
    for (std::size_t position = 0; position < 7; ++position) {
        state.aiview(static_cast<std::int32_t>(position)) = seven.at(position);
    }
}

// One scoring example. On the showdown street the seven cards go straight into the view, as
// the showdown puts them; on streets 1 to 4 the first two are an opponent's hole cards and the
// last five the whole board as dealt, of which the view shows only what the street has turned
// up (the undealt cards are chosen so that reading them would change the result).
struct ScoringCase {
    std::int32_t street;
    const char* cards;
    std::int32_t handscore; // what scorehand gives for the view
    std::int32_t kicker;
    const char* flags;              // as flagNames writes them
    std::int32_t boardscore = 0;    // streets 1 to 4 only
    std::int32_t opponentscore = 0; // ... and what scoreopponent leaves in score
};

void PrintTo(const ScoringCase& example, std::ostream* out) {
    *out << "street " << example.street << ": " << example.cards;
}

const ScoringCase scoringCases[] = {
    // Seven real cards.
    {5, "Ah Kd 7c 5s 3h 2d 9c", 12, 62, "suitpair"},
    {5, "Ah Ad 7c 5s 3h 2d 9c", 112, 53, "suitpair"},
    {5, "2h 2d 7c 5s 3h Kd 9c", 100, 81, "suitpair"},
    {5, "Ah Ad 7c 7s 3h 2d 9c", 212, 32, "suitpair"},
    {5, "Ah Ad 7c 7s 3h 3d 9c", 212, 32, "suitpair"},
    {5, "Ah Ad 7c 7s 3h 3d 2c", 212, 26, "suitpair"}, // a third, lower pair is the side card
    {5, "Ah Ad Ac 7s 3h 2d 9c", 312, 40, "suitpair"},
    {5, "Ah Ad Ac 7s 7h 2d 9c", 512, 25, "suitpair"},
    {5, "Ah Ad Ac Ks Kh Kd 2c", 512, 55, "suitpair"}, // the higher three is the full house's
    {5, "7h 7d 7c Ks Kh 2d 2c", 505, 55, "suitpair"},
    {5, "Ah Ad Ac As 7h 2d 9c", 812, 0, "suitpair"},
    {5, "Ah Ad Ac As Kh Kd Kc", 812, 0, "suitpair"},
    {5, "2h 3d 4c 5s 6h Kd Kc", 404, 0, "suitpair"},
    {5, "2h 3d 7c 8s 9h Td Jc", 409, 0, "suitpair"},
    {5, "2h 3d 4c 5s 6h 7d 8c", 406, 0, "suitpair"}, // a longer run counts by its top
    {5, "Tc Jd Qh Ks Ah 2d 3c", 412, 0, "suitpair"},
    {5, "Ah 2d 3c 4s 5h 9d Kc", 12, 62, "straightdraw suitpair"}, // the ace plays only high
    {5, "2h 3h 4h 5h 6h Kd Kc", 1000, 0, ""},
    {5, "2h 3h 4h 5h 6h 7h Kc", 1000, 0, ""},
    {5, "9h Th Jh Qh Kh Ah 3d", 1000, 0, ""},
    {5, "4c 5h 6h 7h 8h 9h Kd", 1000, 0, ""},
    {5, "Th Jh Qh Kh Ah 2c 3d", 1000, 0, ""},
    {5, "Ah 2h 3h 4h 5h 9d Kc", 462, 0, ""},
    {5, "2h 3h 9h 5h Jh Kd Kc", 459, 0, ""},
    // The flush ends the count: only the cards before the first card of its suit set flags.
    {5, "Kd 2d Ah 3h 9h 5h Jh", 462, 0, "suitpair"},
    {5, "Ah Kd 2d 3h 9h 5h Jh", 462, 0, ""},
    // Draws: a chain of exactly three steps, in the first attempt or in the second.
    {5, "2c 3d 4h 5s 9c Kd Jh", 11, 52, "straightdraw suitpair"},
    {5, "2c 3d 7h 8s 9c Td Ah", 12, 47, "straightdraw suitpair"},
    {5, "5c 6d 7h 8s 8c Kd 2h", 106, 74, "straightdraw suitpair"},

    // Views during play.
    {1, "Ah Kh Qh Jh Th 2c 3d", 12, 50, "closecards suitpair", -12, 12},
    {1, "Ah Kd Qh Jh Th 2c 3d", 12, 50, "closecards", -12, 12},
    {1, "Qs Qh Qd Qc 2h 3h 4h", 110, -45, "closecards", -12, 110},
    {1, "9d 5c 9c 9h 2h 3h 4h", 7, 10, "closecards", -12, 7},
    {1, "5c 9d 9c 9h 2h 3h 4h", 7, 10, "closecards", -12, 7},
    {1, "9d 4c 9c 9h 2h 3h 4h", 7, 5, "", -12, 7},
    {1, "4c 9d 9c 9h 2h 3h 4h", 7, 5, "", -12, 7},
    {2, "Ah Kh 7h 2h 9c Qh 3s", 12, 62, "flushdraw", 7, 12},
    {3, "Ah Kh 7h 2h 9c Js 3d", 12, 64, "flushdraw", 9, 12},
    {4, "Ah Kh 7h 2h 9c Js 3d", 12, 64, "", 9, 12},
    {3, "5c 6d 7h 8s Kc Kd 4h", 111, 49, "straightdraw suitpair", 111, 0},
    {4, "5c 6d 7h 8s Kc Kd 2h", 111, 49, "suitpair", 111, 0},
    {2, "Ah 7d 5c 5d 9h 9s As", 103, 86, "suitpair", 103, 0},
    {2, "9c 9d 5c 5d 9h 9s As", 507, 15, "suitpair", 103, 507},
};

class Scoring : public testing::TestWithParam<ScoringCase> {};

TEST_P(Scoring, GivesTheScoreKickerAndFlags) {
    const ScoringCase& example = GetParam();
    const std::vector<Card> seven = cards(example.cards);
    TableState state;
    state.street = example.street;
    if (example.street == showdownStreet) {
        putView(state, seven);
        scorehand(state);
    } else {
        // Geek, so that the seat's own slots are the ones read.
        const SeatInfo& geek = seatInfo(seatcode::geek);
        state.card(geek.holeslots[0]) = seven[0];
        state.card(geek.holeslots[1]) = seven[1];
        for (std::int32_t j = 0; j < 5; ++j) {
            state.card(slot::board + j) = seven[static_cast<std::size_t>(2 + j)];
        }
        scoreopponent(state, seatcode::geek);
        EXPECT_EQ(state.boardscore, example.boardscore);
        EXPECT_EQ(state.score, example.opponentscore);
        EXPECT_EQ(state.aiview(0), seven[0]);
        EXPECT_EQ(state.aiview(1), seven[1]);
        // The view the opponent was scored on stays behind; scoring it again gives the score
        // before the comparison with the board.
        scorehand(state);
    }
    EXPECT_EQ(state.score, example.handscore);
    EXPECT_EQ(state.kicker, example.kicker);
    EXPECT_EQ(flagNames(state), example.flags);
}

INSTANTIATE_TEST_SUITE_P(Examples, Scoring, testing::ValuesIn(scoringCases));

TEST(Scorehand, StraightFlushInEveryViewOrder) {
    std::vector<Card> seven = cards("5c 5h 6h 7h 8h 9h Kd");
    std::sort(seven.begin(), seven.end(),
              [](const Card& a, const Card& b) { return a.pictureIndex() < b.pictureIndex(); });
    TableState state;
    state.street = showdownStreet;
    int orders = 0;
    do {
        putView(state, seven);
        scorehand(state);
        ASSERT_EQ(state.score, 1000) << "order " << orders;
        ++orders;
    } while (std::next_permutation(seven.begin(), seven.end(), [](const Card& a, const Card& b) {
        return a.pictureIndex() < b.pictureIndex();
    }));
    EXPECT_EQ(orders, 5040);
}

TEST(Scorehand, RewritesEveryResultOfTheScoringBefore) {
    TableState state;
    state.street = showdownStreet;
    state.kicker = 999;
    state.straightdraw = state.flushdraw = state.closecards = state.suitpair = true;
    putView(state, cards("Ah Ad Ac As 7h 2d 9c"));
    scorehand(state);
    EXPECT_EQ(state.score, 812);
    EXPECT_EQ(state.kicker, 0);
    EXPECT_EQ(flagNames(state), "suitpair");
}

TEST(Scorehand, ReadsOnlyTheViewAndChangesOnlyItsResults) {
    TableState state;
    state.street = 2;
    putView(state, cards("Ah Kh 7h 2h 9c Qh 3s"));
    state.boardscore = 41;
    state.savedscore = 42;
    const TableState before = state;
    scorehand(state);
    EXPECT_EQ(state.boardscore, 41);
    EXPECT_EQ(state.savedscore, 42);
    EXPECT_EQ(state.street, 2);
    EXPECT_EQ(state.random.state, before.random.state);
    EXPECT_TRUE(std::equal(state.slots.begin(), state.slots.end(), before.slots.begin()));
}

struct BoardViewCase {
    std::int32_t street;
    std::array<std::int32_t, 5> expected; // 1..5: that board card; negative: a placeholder
};

void PrintTo(const BoardViewCase& example, std::ostream* out) {
    *out << "street " << example.street;
}

class BoardView : public testing::TestWithParam<BoardViewCase> {};

TEST_P(BoardView, HoldsTheDealtBoardAndPlaceholders) {
    const BoardViewCase& example = GetParam();
    TableUnderTest table;
    TableState& state = table.state;
    table.board("Ac Kc Qc Jc Tc");
    state.street = example.street;
    state.score = 777;
    prepareview(state);
    EXPECT_EQ(state.aiview(0), Card::placeholder(-45));
    EXPECT_EQ(state.aiview(1), Card::placeholder(-55));
    for (std::int32_t j = 0; j < 5; ++j) {
        const std::int32_t stand = example.expected[static_cast<std::size_t>(j)];
        const Card expected = stand > 0 ? state.board(stand - 1) : Card::placeholder(stand);
        EXPECT_EQ(state.aiview(2 + j), expected) << "view position " << 2 + j;
    }
    EXPECT_EQ(state.score, 777);
    EXPECT_EQ(state.savedscore, 777);
}

INSTANTIATE_TEST_SUITE_P(Streets, BoardView,
                         testing::Values(BoardViewCase{1, {-12, -33, -27, -23, -17}},
                                         BoardViewCase{2, {1, 2, 3, -23, -17}},
                                         BoardViewCase{3, {1, 2, 3, 4, -10}},
                                         BoardViewCase{4, {1, 2, 3, 4, 5}},
                                         // Outside the betting the view is that of the
                                         // nearest street.
                                         BoardViewCase{0, {-12, -33, -27, -23, -17}},
                                         BoardViewCase{5, {1, 2, 3, 4, 5}}));

TEST(Prepareview, ScoresTheBoardAloneAndLeavesItsSideResults) {
    TableUnderTest table;
    TableState& state = table.state;
    table.board("7h 2h 9c Qh 3s");
    state.street = 2;
    state.score = 321;
    prepareview(state);
    EXPECT_EQ(state.boardscore, 7);
    EXPECT_EQ(state.score, 321);
    // Nine high, then the seven and the deuce.
    EXPECT_EQ(state.kicker, 25);
    EXPECT_EQ(flagNames(state), "suitpair");
}

TEST(Prepareview, EmptyBoardScoresItsHighestPlaceholder) {
    TableUnderTest table;
    TableState& state = table.state;
    table.board("As Ah Ad Ac Ks");
    state.street = 1;
    prepareview(state);
    EXPECT_EQ(state.boardscore, -12);
    EXPECT_EQ(state.kicker, 5 * -5 + -5);
    EXPECT_EQ(flagNames(state), "");
}

TEST(Scoreopponent, ReadsEachSeatsOwnHoleCards) {
    TableUnderTest table;
    TableState& state = table.state;
    table.board("2c 7d 9h Js 4c");
    state.street = 4;
    const char* holes[] = {"", "Ac Ad", "Kc Kd", "Qc Qd", "3c 3d", "5s 5h", "8s 8h"};
    for (const std::int32_t code : allSeats) {
        table.hole(code, holes[code]);
    }
    for (const std::int32_t code : allSeats) {
        scoreopponent(state, code);
        EXPECT_EQ(state.score, 100 + cards(holes[code])[0].rank) << seatInfo(code).name;
    }
}

} // namespace
