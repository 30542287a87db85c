#include "opponents/decisions.h"

#include "core/branch_free.h"
#include "core/money.h"
#include "opponents/score_scale.h"
#include "opponents/street_view.h"
#include "opponents/view_ratings.h"

#include <cstdint>

namespace {
// The scores the tables compare with, named by the hand that scores them: a high card scores its
// rank (deuce 0 .. ace 12), a pair 100 + its rank. No hand scores the base of two pairs (the
// higher pair is at least threes) or of a straight (the lowest is six high), so a score above
// either base is that category or better.
constexpr std::int32_t nineHigh = handscore::highCard + 7;
constexpr std::int32_t tenHigh = handscore::highCard + 8;
constexpr std::int32_t jackHigh = handscore::highCard + 9;
constexpr std::int32_t pairOfDeuces = handscore::onePair + 0;
constexpr std::int32_t pairOfTens = handscore::onePair + 8;
constexpr std::int32_t threeDeuces = handscore::threeOfAKind + 0;

// The bet to call for which the call table's values stand unchanged.
constexpr std::int32_t tableBet = 20;

// One row of a decision table: when the condition holds, the row's chance replaces the one
// worked out so far. The rows are tested in order, so the last row that holds wins.
struct Row {
    bool holds;
    std::int32_t chance;
};

// Each row is taken without a branch, as whether it holds follows the cards. Unrolled, so that
// the rows stay in registers.
template <std::size_t N>
std::int32_t lastThatHolds(const Row (&rows)[N], std::int32_t chance) {
#pragma GCC unroll 32
    for (const Row& row : rows) {
        chance = selected(row.holds, row.chance, chance);
    }
    return chance;
}
} // namespace

std::int32_t raisePercentage(const HandRating& hand, std::int32_t street) {
    const std::int32_t s = hand.score;
    const bool sd = hand.straightdraw;
    const bool fd = hand.flushdraw;
    const Row rows[] = {
        {fd || sd, 15},
        {street == streetcode::preflop && hand.suitpair && s > jackHigh, 20},
        {street == streetcode::preflop && hand.closecards && s > jackHigh, 15},
        {street == streetcode::preflop && s > pairOfDeuces, 35},
        {street == streetcode::preflop && s > pairOfTens, 55},
        {s > pairOfDeuces && street == streetcode::river, 5},
        {s > pairOfDeuces && street == streetcode::turn, 5},
        {s > pairOfDeuces && street == streetcode::flop, 10},
        {s > pairOfTens && street == streetcode::river, 15},
        {s > pairOfTens && street == streetcode::turn, 20},
        {s > pairOfTens && street == streetcode::flop, 20},
        {s > handscore::twoPairs && street == streetcode::river, 30},
        {s > handscore::twoPairs && street == streetcode::turn, 40},
        {s > handscore::twoPairs && street == streetcode::flop, 40},
        {s > threeDeuces && street == streetcode::river, 90},
        {s > threeDeuces && street == streetcode::turn, 80},
        {s > threeDeuces && street == streetcode::flop, 80},
        {s > handscore::straight && street == streetcode::river, 100},
        {s > handscore::straight && street == streetcode::turn, 100},
        {s > handscore::straight && street == streetcode::flop, 100},
    };
    return lastThatHolds(rows, 0);
}

namespace {
// The fold percentage before the size of the bet is counted in.
std::int32_t callTable(const HandRating& hand, std::int32_t street, bool ag) {
    const std::int32_t s = hand.score;
    const bool sd = hand.straightdraw;
    const bool fd = hand.flushdraw;
    switch (street) {
    case streetcode::preflop: {
        const Row rows[] = {
            {s < handscore::onePair, 100},
            {hand.suitpair && s > nineHigh, 10},
            {hand.closecards && s > nineHigh, 10},
            {s > tenHigh, 50},
            {s > pairOfDeuces, 0},
        };
        return lastThatHolds(rows, 0);
    }
    case streetcode::flop: {
        const Row rows[] = {
            {s < handscore::twoPairs && !ag && !sd && !fd, 30},
            {s < pairOfTens && !ag && !sd && !fd, 60},
            {s < handscore::twoPairs && ag && !sd && !fd, 10},
            {s < pairOfTens && ag && !sd && !fd, 50},
            {s < handscore::onePair && !sd && !fd, 100},
            {s < handscore::twoPairs && ag && sd, 0},
            {s < handscore::twoPairs && ag && fd, 0},
            {s < pairOfTens && ag && sd, 10},
            {s < pairOfTens && ag && fd, 10},
            {s < handscore::twoPairs && !ag && sd, 5},
            {s < handscore::twoPairs && !ag && fd, 5},
            {s < pairOfTens && !ag && sd, 20},
            {s < pairOfTens && !ag && fd, 20},
        };
        return lastThatHolds(rows, 0);
    }
    case streetcode::turn: {
        const Row rows[] = {
            {s < handscore::threeOfAKind && !ag && !sd && !fd, 0},
            {s < handscore::twoPairs && !ag && !sd && !fd, 10},
            {s < pairOfTens && !ag && !sd && !fd, 50},
            {s < handscore::threeOfAKind && ag && !sd && !fd, 0},
            {s < handscore::twoPairs && ag && !sd && !fd, 10},
            {s < pairOfTens && ag && !sd && !fd, 20},
            {s < handscore::onePair && ag && !sd && !fd, 60},
            {s < handscore::twoPairs && ag && sd, 0},
            {s < handscore::twoPairs && ag && fd, 0},
            {s < pairOfTens && ag && sd, 5},
            {s < pairOfTens && ag && fd, 5},
            {s < handscore::threeOfAKind && !ag && sd, 5},
            {s < handscore::threeOfAKind && !ag && fd, 5},
            {s < handscore::twoPairs && !ag && sd, 10},
            {s < handscore::twoPairs && !ag && fd, 10},
            {s < pairOfTens && !ag && sd, 30},
            {s < pairOfTens && !ag && fd, 30},
        };
        return lastThatHolds(rows, 0);
    }
    case streetcode::river: {
        const Row rows[] = {
            {s < handscore::threeOfAKind && !ag, 0},
            {s < handscore::twoPairs && !ag, 10},
            {s < handscore::threeOfAKind && ag, 0},
            {s < handscore::twoPairs && ag, 0},
            {s < pairOfTens, 90},
            {s < handscore::onePair, 100},
        };
        return lastThatHolds(rows, 0);
    }
    default:
        return 0;
    }
}
} // namespace

std::int32_t raisechance(TableState& state, const HandRating& hand) {
    if (!state.random.percentage(raisePercentage(hand, state.street))) {
        return 0;
    }
    return state.street < streetcode::turn ? state.smallbet : state.bigbet;
}

std::int32_t foldPercentage(const HandRating& hand, std::int32_t street, bool aggressive,
                            std::int32_t tocall) {
    // Each unit more or less than the table's bet moves the fold percentage by one point.
    return wrapAdd(wrapSub(callTable(hand, street, aggressive), tableBet), tocall);
}

bool callchance(TableState& state, const HandRating& hand) {
    return !state.random.percentage(
        foldPercentage(hand, state.street, state.aggressive, state.tocall));
}

bool peektest(TableState& state, std::int32_t ownscore) {
    // The draw first: a draw at or below the level's threshold fails the test whatever the cards,
    // and the ratings are not needed (at the first level no draw passes).
    const std::int32_t draw = state.random.below(100);
    if (draw <= state.levelfactor) {
        return false;
    }
    // What the human's hole cards add to the board.
    const std::int32_t humanscore = seatViewRating(state, seatcode::you).score;
    const std::int32_t gain = wrapSub(humanscore, boardscore(state));
    return ownscore > gain;
}
