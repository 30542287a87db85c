#pragma once

#include <array>
#include <cstdint>

// The showdown's order of a hand: score first, kicker between equal scores.
struct ScoreAndKicker {
    std::int32_t score = 0;
    std::int32_t kicker = 0;

    friend constexpr bool operator==(ScoreAndKicker a, ScoreAndKicker b) {
        return a.score == b.score && a.kicker == b.kicker;
    }
    friend constexpr bool operator!=(ScoreAndKicker a, ScoreAndKicker b) { return !(a == b); }
    friend constexpr bool operator<(ScoreAndKicker a, ScoreAndKicker b) {
        return a.score < b.score || (a.score == b.score && a.kicker < b.kicker);
    }
};

// How many cards of each rank, deuce first.
using RankCounts = std::array<std::int32_t, 13>;

// The game's rating of seven real cards of which no five share a suit, from their ranks alone:
// the rows the fast rater's pattern table is filled from.
ScoreAndKicker rateRanks(const RankCounts& counts);

// The game's rating of seven cards of which five or more share a suit, from the ranks of that
// suit (bit r for rank r): a straight flush, else a flush told by its top card.
ScoreAndKicker rateSuit(std::uint32_t suitedRanks);
