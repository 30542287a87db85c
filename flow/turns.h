#pragma once

#include "core/table.h"

#include <cstdint>

// One opponent's turn: it may advance the street (as lead seat), run the showdown, or raise.
void turn(Table& table, std::int32_t seatcode);

// The turns of the opponents from `first` through Pinhead, stopping after a raise or when the
// hand has reached its end.
void runturns(Table& table, std::int32_t first);

// The human calls the pending raise: pays tocall, the seats before the raiser answer, and the
// turns go on after the raiser.
void resumeturns(Table& table);

// Adds tocall to the human's betting sum and works out whether the human bets aggressively.
void updateaggression(TableState& state);
