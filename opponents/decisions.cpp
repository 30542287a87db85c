#include "opponents/decisions.h"

#include "core/money.h"
#include "core/seat_table.h"
#include "opponents/scorer.h"

#include <cstdint>

namespace {
// One row of a decision table: when the condition holds, the row's chance replaces the one
// worked out so far. The rows are tested in order, so the last row that holds wins.
struct Row {
    bool holds;
    std::int32_t chance;
};

template <std::size_t N>
std::int32_t lastThatHolds(const Row (&rows)[N], std::int32_t chance) {
    for (const Row& row : rows) {
        if (row.holds) {
            chance = row.chance;
        }
    }
    return chance;
}

std::int32_t raiseTable(const TableState& state) {
    const std::int32_t s = state.score;
    const std::int32_t street = state.street;
    const bool sd = state.straightdraw;
    const bool fd = state.flushdraw;
    const Row rows[] = {
        {fd || sd, 15},
        {street == 1 && state.suitpair && s > 9, 20},
        {street == 1 && state.closecards && s > 9, 15},
        {street == 1 && s > 100, 35},
        {street == 1 && s > 108, 55},
        {s > 100 && street == 4, 5},
        {s > 100 && street == 3, 5},
        {s > 100 && street == 2, 10},
        {s > 108 && street == 4, 15},
        {s > 108 && street == 3, 20},
        {s > 108 && street == 2, 20},
        {s > 200 && street == 4, 30},
        {s > 200 && street == 3, 40},
        {s > 200 && street == 2, 40},
        {s > 300 && street == 4, 90},
        {s > 300 && street == 3, 80},
        {s > 300 && street == 2, 80},
        {s > 400 && street == 4, 100},
        {s > 400 && street == 3, 100},
        {s > 400 && street == 2, 100},
    };
    return lastThatHolds(rows, 0);
}

// The fold percentage before the size of the bet is counted in.
std::int32_t callTable(const TableState& state) {
    const std::int32_t s = state.score;
    const bool ag = state.aggressive;
    const bool sd = state.straightdraw;
    const bool fd = state.flushdraw;
    switch (state.street) {
    case 1: {
        const Row rows[] = {
            {s < 100, 100},
            {state.suitpair && s > 7, 10},
            {state.closecards && s > 7, 10},
            {s > 8, 50},
            {s > 100, 0},
        };
        return lastThatHolds(rows, 0);
    }
    case 2: {
        const Row rows[] = {
            {s < 200 && !ag && !sd && !fd, 30}, {s < 108 && !ag && !sd && !fd, 60},
            {s < 200 && ag && !sd && !fd, 10},  {s < 108 && ag && !sd && !fd, 50},
            {s < 100 && !sd && !fd, 100},       {s < 200 && ag && sd, 0},
            {s < 200 && ag && fd, 0},           {s < 108 && ag && sd, 10},
            {s < 108 && ag && fd, 10},          {s < 200 && !ag && sd, 5},
            {s < 200 && !ag && fd, 5},          {s < 108 && !ag && sd, 20},
            {s < 108 && !ag && fd, 20},
        };
        return lastThatHolds(rows, 0);
    }
    case 3: {
        const Row rows[] = {
            {s < 300 && !ag && !sd && !fd, 0},  {s < 200 && !ag && !sd && !fd, 10},
            {s < 108 && !ag && !sd && !fd, 50}, {s < 300 && ag && !sd && !fd, 0},
            {s < 200 && ag && !sd && !fd, 10},  {s < 108 && ag && !sd && !fd, 20},
            {s < 100 && ag && !sd && !fd, 60},  {s < 200 && ag && sd, 0},
            {s < 200 && ag && fd, 0},           {s < 108 && ag && sd, 5},
            {s < 108 && ag && fd, 5},           {s < 300 && !ag && sd, 5},
            {s < 300 && !ag && fd, 5},          {s < 200 && !ag && sd, 10},
            {s < 200 && !ag && fd, 10},         {s < 108 && !ag && sd, 30},
            {s < 108 && !ag && fd, 30},
        };
        return lastThatHolds(rows, 0);
    }
    case 4: {
        const Row rows[] = {
            {s < 300 && !ag, 0}, {s < 200 && !ag, 10}, {s < 300 && ag, 0},
            {s < 200 && ag, 0},  {s < 108, 90},        {s < 100, 100},
        };
        return lastThatHolds(rows, 0);
    }
    default:
        return 0;
    }
}
} // namespace

void raisechance(TableState& state) {
    state.raiseamount = 0;
    state.chance = raiseTable(state);
    if (state.random.percentage(state.chance)) {
        state.raiseamount = state.street < 3 ? state.smallbet : state.bigbet;
    }
}

void callchance(TableState& state) {
    state.tablecall = true;
    // A bet of 20 leaves the table's fold percentage as it is; each unit more or less moves it
    // by one point.
    state.chance = wrapAdd(wrapSub(callTable(state), 20), state.tocall);
    if (state.random.percentage(state.chance)) {
        state.tablecall = false;
    }
}

void peektest(TableState& state) {
    state.savedscore = state.score;
    prepareview(state);
    const SeatInfo& you = seatInfo(seatcode::you);
    state.aiview(0) = state.card(you.holeslots[0]);
    state.aiview(1) = state.card(you.holeslots[1]);
    scorehand(state);
    // What the human's hole cards add to the board.
    state.score = wrapSub(state.score, state.boardscore);
    const std::int32_t draw = state.random.below(100);
    state.peekcall = draw > state.levelfactor && state.savedscore > state.score;
    state.score = state.savedscore;
}
