#pragma once

#include "chances/hand_order.h"

#include <array>
#include <cstdint>

// The rows of the fast rater's tables, each rated by the game's own scorer, so that the rater
// knows no ranking of its own.

// How many cards of each rank, deuce first; seven in all, four of a rank at most.
using RankCounts = std::array<std::int32_t, 13>;

// Seven cards with these ranks, of which no suit holds more than two.
ScoreAndKicker rateRankPattern(const RankCounts& counts);

// Seven cards of which five to seven share a suit, with these ranks (bit r for rank r), and
// other cards of other suits beside them.
ScoreAndKicker rateSuitedRanks(std::uint32_t suitedRanks);
