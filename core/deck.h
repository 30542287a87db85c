#pragma once

#include "core/table_state.h"

// Fills the deck in suit-major order: position i holds suit i / 13, rank i % 13. Once, at start-up.
void builddeck(TableState& state);

// Shuffles the deck in place (20001 swaps of two drawn positions) and deals it into the seats'
// and the board's slots. Every seat gets cards, with money or without.
void shuffledeal(TableState& state);
