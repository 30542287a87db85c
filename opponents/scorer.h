#pragma once

#include "core/table_state.h"

#include <cstdint>

// Rates the seven cards of the scorer's view (slots 36..42): writes score, kicker and the four
// pattern flags (straightdraw, flushdraw, closecards, suitpair); reads street.
void scorehand(TableState& state);

// Fills the view with the board dealt so far on this street (placeholders elsewhere), scores it
// into boardscore, and puts score back as it was.
void prepareview(TableState& state);

// Scores an opponent's own hand for the current street; score becomes 0 when it equals the
// board's own score.
void scoreopponent(TableState& state, std::int32_t seatcode);
