#pragma once

#include "chances/card_set.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

// What the human knows when asking for the chance of taking the pot: the two hole cards, the
// board cards turned so far and how many opponents are still in it. Every card that the human
// cannot see is equally likely to be any opponent's or to come on the board.
struct ChanceQuestion {
    std::array<CardIndex, 2> hole{};
    std::array<CardIndex, 5> board{}; // the first `boardShown` count
    std::int32_t boardShown = 0;      // 0, 3, 4 or 5
    std::int32_t opponents = 0;       // 0..5
    // False while the human's bankroll is below 1: the human cannot win, and the chance is 0.
    bool takesPart = true;
};

struct ChanceAnswer {
    // The expected share of the pot: a win alone counts 1, a split among k seats 1/k.
    double share = 0;
    // Counted over every case (exact), or estimated from samples.
    bool counted = false;
    // The cases counted, or the samples drawn.
    std::uint64_t cases = 0;
};

// Set by another thread when the answer is no longer wanted.
using StopFlag = std::atomic<bool>;

// The estimate's bound. A sample's share lies in [0, 1], so by Hoeffding's inequality the mean
// of n independent samples is more than e away from the exact share with probability at most
// 2 exp(-2 n e^2). With e = 0.0045 and n = 187,680, that is below 0.001; the printed value,
// rounded to three decimals, adds at most 0.0005: within 0.005 with 99.9 % confidence.
inline constexpr double sampledError = 0.0045;
inline constexpr double sampledConfidence = 0.999;
inline constexpr std::uint64_t sampleChunks = 16;
inline constexpr std::uint64_t samplesPerChunk = 11730;
inline constexpr std::uint64_t sampleCount = sampleChunks * samplesPerChunk;

// Counting every case is chosen while the cases cost at most this many ratings and lookups:
// on the flop and the turn against one opponent, and on the river against one or two.
inline constexpr std::uint64_t countingBudget = 3000000;

// How much counting the question costs: ratings of the board's runouts with each pair of the
// cards left, plus the sets of opponents' pairs looked up.
std::uint64_t countingCost(const ChanceQuestion& question);

// Every case counted. Nothing when stopped.
std::optional<ChanceAnswer> countedChance(const ChanceQuestion& question, const StopFlag* stop,
                                          unsigned workers = 1);

// The estimate from sampleCount samples, drawn from a generator seeded with `seed`: the same
// question and seed give the same answer, whatever the workers. Nothing when stopped.
std::optional<ChanceAnswer> sampledChance(const ChanceQuestion& question, std::uint64_t seed,
                                          const StopFlag* stop, unsigned workers = 1);

// Counted when countingCost is within the budget, else sampled with a seed made from the
// question itself, so that asking again gives the same answer. Nothing when stopped.
std::optional<ChanceAnswer> potChance(const ChanceQuestion& question, const StopFlag* stop,
                                      unsigned workers = 1);
