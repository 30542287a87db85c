#pragma once

#include "chances/pot_chance.h"
#include "core/card.h"

#include <cstdint>

// Against one opponent before any board card, the human's share depends on the ranks of the
// two hole cards and whether they share a suit: 169 kinds of starting hand, each counted over
// every case once (by quillane-starting-hands) and kept in a table.
inline constexpr std::uint64_t startingHandCases = 2118760ull * 990ull; // boards x pairs

// One hand of a kind of the table: row `first` and column `second` (ranks 0..12), suited above
// the diagonal (first < second), of two suits below it, a pair on it.
struct StartingHand {
    Card first;
    Card second;
};
StartingHand startingHandAt(std::int32_t first, std::int32_t second);

// The counted share of the two hole cards against one opponent on no board.
ChanceAnswer startingHandChance(CardIndex firstHole, CardIndex secondHole);
