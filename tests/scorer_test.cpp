#include "core/seat_table.h"
#include "opponents/hand_rating.h"
#include "opponents/street_view.h"
#include "tests/table_under_test.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t showdownStreet = 5;

// The pattern flags that are set, in a fixed order: "straightdraw flushdraw closecards suitpair".
std::string flagNames(const HandRating& rating) {
    std::string names;
    const auto add = [&names](bool set, const char* name) {
        if (set) {
            names += names.empty() ? name : std::string(" ") + name;
        }
    };
    add(rating.straightdraw, "straightdraw");
    add(rating.flushdraw, "flushdraw");
    add(rating.closecards, "closecards");
    add(rating.suitpair, "suitpair");
    return names;
}

SevenCards sevenOf(const std::vector<Card>& cards) {
    SevenCards seven;
    for (std::size_t position = 0; position < seven.size(); ++position) {
        seven[position] = cards.at(position);
    }
    return seven;
}

// One scoring example. On the showdown street the seven cards are rated as they stand, as the
// showdown rates them; on streets 1 to 4 the first two are an opponent's hole cards and the
// last five the whole board as dealt, of which the view shows only what the street has turned
// up (the undealt cards are chosen so that reading them would change the result).
struct ScoringCase {
    std::int32_t street;
    const char* cards;
    std::int32_t handscore; // what the rating of the view gives
    std::int32_t kicker;
    const char* flags;              // as flagNames writes them
    std::int32_t boardscore = 0;    // streets 1 to 4 only
    std::int32_t opponentscore = 0; // ... and the score scoreopponent gives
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
    HandRating rating;
    if (example.street == showdownStreet) {
        const HandRating showdown = rateSevenCards(sevenOf(seven));
        EXPECT_EQ(showdown.score, example.handscore);
        EXPECT_EQ(showdown.kicker, example.kicker);
        rating = rateOnStreet(sevenOf(seven), example.street);
    } else {
        TableState state;
        state.street = example.street;
        // Geek, so that the seat's own slots are the ones read.
        const SeatInfo& geek = seatInfo(seatcode::geek);
        state.card(geek.holeslots[0]) = seven[0];
        state.card(geek.holeslots[1]) = seven[1];
        for (std::int32_t j = 0; j < 5; ++j) {
            state.card(slot::board + j) = seven[static_cast<std::size_t>(2 + j)];
        }
        const HandRating own = scoreopponent(state, seatcode::geek);
        EXPECT_EQ(boardscore(state), example.boardscore);
        EXPECT_EQ(own.score, example.opponentscore);
        const SevenCards view = seatView(state, seatcode::geek);
        EXPECT_EQ(view[0], seven[0]);
        EXPECT_EQ(view[1], seven[1]);
        // The opponent's own view, rated alone, gives the score before the comparison with the
        // board; the kicker and the flags are those of the opponent's rating.
        rating = rateOnStreet(view, example.street);
        EXPECT_EQ(own.kicker, rating.kicker);
        EXPECT_EQ(flagNames(own), flagNames(rating));
    }
    EXPECT_EQ(rating.score, example.handscore);
    EXPECT_EQ(rating.kicker, example.kicker);
    EXPECT_EQ(flagNames(rating), example.flags);
}

INSTANTIATE_TEST_SUITE_P(Examples, Scoring, testing::ValuesIn(scoringCases));

TEST(RateSevenCards, StraightFlushInEveryViewOrder) {
    std::vector<Card> seven = cards("5c 5h 6h 7h 8h 9h Kd");
    std::sort(seven.begin(), seven.end(),
              [](const Card& a, const Card& b) { return a.pictureIndex() < b.pictureIndex(); });
    int orders = 0;
    do {
        ASSERT_EQ(rateSevenCards(sevenOf(seven)).score, 1000) << "order " << orders;
        ++orders;
    } while (std::next_permutation(seven.begin(), seven.end(), [](const Card& a, const Card& b) {
        return a.pictureIndex() < b.pictureIndex();
    }));
    EXPECT_EQ(orders, 5040);
}

TEST(RateSevenCards, KeepsNothingOfTheHandRatedBefore) {
    const HandRating before = rateOnStreet(sevenOf(cards("5h 6h 7h 8c Kh 2d 3d")), 1);
    ASSERT_EQ(flagNames(before), "straightdraw flushdraw closecards suitpair");
    ASSERT_EQ(before.kicker, 35);
    const HandRating rating = rateOnStreet(sevenOf(cards("Ah Ad Ac As 7h 2d 9c")), showdownStreet);
    EXPECT_EQ(rating.score, 812);
    EXPECT_EQ(rating.kicker, 0);
    EXPECT_EQ(flagNames(rating), "suitpair");
}

// The flags as the cards show them, and as the opponents read them on each street: hole cards
// close in rank only before the flop, draws not on the river.
TEST(RateOnStreet, KeepsCloseCardsBeforeTheFlopAndDrawsBeforeTheRiver) {
    const SevenCards seven = sevenOf(cards("5h 6h 7h 8c Kh 2d 3d"));
    EXPECT_EQ(flagNames(rateSevenCards(seven)), "straightdraw flushdraw closecards suitpair");
    const struct {
        std::int32_t street;
        const char* flags;
    } cases[] = {
        {1, "straightdraw flushdraw closecards suitpair"},
        {2, "straightdraw flushdraw suitpair"},
        {3, "straightdraw flushdraw suitpair"},
        {4, "suitpair"},
        {showdownStreet, "straightdraw flushdraw suitpair"},
    };
    for (const auto& c : cases) {
        const HandRating rating = rateOnStreet(seven, c.street);
        EXPECT_EQ(flagNames(rating), c.flags) << "street " << c.street;
        EXPECT_EQ(rating.score, 11) << "street " << c.street;
        EXPECT_EQ(rating.kicker, 35) << "street " << c.street;
    }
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
    table.hole(seatcode::master, "2d 3h");
    state.street = example.street;
    const SevenCards board = boardView(state);
    const SevenCards master = seatView(state, seatcode::master);
    EXPECT_EQ(board[0], Card::placeholder(-45));
    EXPECT_EQ(board[1], Card::placeholder(-55));
    EXPECT_EQ(master[0], card("2d"));
    EXPECT_EQ(master[1], card("3h"));
    for (std::size_t j = 0; j < 5; ++j) {
        const std::int32_t stand = example.expected[j];
        const Card expected = stand > 0 ? state.board(stand - 1) : Card::placeholder(stand);
        EXPECT_EQ(board[2 + j], expected) << "view position " << 2 + j;
        EXPECT_EQ(master[2 + j], expected) << "view position " << 2 + j;
    }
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

TEST(BoardScore, IsTheDealtBoardAlone) {
    TableUnderTest table;
    TableState& state = table.state;
    table.board("7h 2h 9c Qh 3s");
    state.street = 2;
    EXPECT_EQ(boardscore(state), 7);
    const HandRating board = rateOnStreet(boardView(state), state.street);
    EXPECT_EQ(board.score, 7);
    // Nine high, then the seven and the deuce.
    EXPECT_EQ(board.kicker, 25);
    EXPECT_EQ(flagNames(board), "suitpair");
}

TEST(BoardScore, EmptyBoardScoresItsHighestPlaceholder) {
    TableUnderTest table;
    TableState& state = table.state;
    table.board("As Ah Ad Ac Ks");
    state.street = 1;
    EXPECT_EQ(boardscore(state), -12);
    const HandRating board = rateOnStreet(boardView(state), state.street);
    EXPECT_EQ(board.score, -12);
    EXPECT_EQ(board.kicker, 5 * -5 + -5);
    EXPECT_EQ(flagNames(board), "");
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
        EXPECT_EQ(scoreopponent(state, code).score, 100 + cards(holes[code])[0].rank)
            << seatInfo(code).name;
    }
}

} // namespace
