#pragma once

#include "core/table_state.h"
#include "opponents/hand_rating.h"

#include <cstdint>

// The raise table: the percentage for a raise in an opponent's own turn, from its own hand.
std::int32_t raisePercentage(const HandRating& hand, std::int32_t street);

// Whether an opponent raises in its turn, and by how much: 0, or the small bet on streets 1
// and 2, the big bet on streets 3 and 4. One draw.
std::int32_t raisechance(TableState& state, const HandRating& hand);

// The call table with the bet to call counted in: the percentage for a fold.
std::int32_t foldPercentage(const HandRating& hand, std::int32_t street, bool aggressive,
                            std::int32_t tocall);

// Whether the call table tells an opponent facing tocall to call. One draw.
bool callchance(TableState& state, const HandRating& hand);

// Whether the opponent's own score beats what the human's hole cards add to the board, at the
// AI level's odds. One draw, taken whatever the scores.
bool peektest(TableState& state, std::int32_t ownscore);
