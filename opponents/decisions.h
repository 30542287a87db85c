#pragma once

#include "core/table_state.h"

// Whether an opponent raises in its turn, and by how much: sets chance and raiseamount (0, or
// the small bet on streets 1 and 2, the big bet on streets 3 and 4). One draw.
void raisechance(TableState& state);

// Whether an opponent facing tocall wants to call: sets chance and tablecall. One draw.
void callchance(TableState& state);

// Whether the opponent's own score beats what the human's hole cards add to the board, at the
// AI level's odds: sets peekcall and leaves score as it was. One draw.
void peektest(TableState& state);
