#pragma once

#include "core/table.h"

#include <cstdint>

// The small steps that the Deal, the human's actions and the opponents' turns share.

// Money moves into the pot: the seat's bankroll (no floor) and the pot change, and both labels
// show it at once.
void payIntoPot(Table& table, std::int32_t seatcode, std::int32_t amount);

// The opponent whose raise (or big blind) waits for the human's answer; 0 when none does.
std::int32_t pendingRaiser(const TableState& state);

// Lets the opponents from `first` up to, not including, `end` in play order answer the bet, each
// only if it is in the hand when its answer comes. A range never runs past Pinhead.
// False when a fold put the fifth opponent out: the human has taken the pot, the hand is over
// and no further opponent answers.
[[nodiscard]] bool answerEach(Table& table, std::int32_t first, std::int32_t end);

// Watches a chain of answers and turns for the fold that puts the fifth opponent out. opponentsOut
// only grows during a hand, one fold at a time, and the human takes the pot when it reaches 5:
// a chain that starts below 5 and ends at 5 or more has passed that fold.
struct PotWatch {
    std::int32_t outcountBefore;
    bool potTaken(const TableState& state) const {
        return outcountBefore < 5 && state.opponentsOut >= 5;
    }
};

// The next street: street goes up by one and the cards are painted, showing the new board.
void advanceStreet(Table& table);
