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

// The estimate's bound: within `sampledError` of the exact share with probability
// `sampledConfidence`; the printed value, rounded to three decimals, adds at most 0.0005, so it
// is within 0.005 with 99.9 % confidence. The samples come in blocks of samplesPerBlock; the
// estimate stops at the first check that its bound is met (chances/estimate_bound.h):
// - after every bernsteinEvery-th block before the last, the empirical Bernstein bound with a
//   failure chance of bernsteinFailure each: bernsteinChecks checks, 0.0001 together;
// - after the last, at sampleCount = 192,512 samples, Hoeffding's bound, which is met whatever
//   the samples: 2 exp(-2 x 192,512 x 0.0045^2) = 0.00082.
// Every check together fails with a chance of at most 0.0001 + 0.00082 < 0.001. The checks fall
// at the same counts of blocks on any number of threads, so the answer is the same on all.
inline constexpr double sampledError = 0.0045;
inline constexpr double sampledConfidence = 0.999;
inline constexpr std::uint64_t samplesPerBlock = 4096;
inline constexpr std::uint64_t sampleBlocks = 47;
inline constexpr std::uint64_t sampleCount = sampleBlocks * samplesPerBlock;
inline constexpr std::uint64_t bernsteinEvery = 4;
inline constexpr std::uint64_t bernsteinChecks = (sampleBlocks - 1) / bernsteinEvery;
inline constexpr double bernsteinFailure = 0.0001 / bernsteinChecks;
inline constexpr double hoeffdingShare = 0.0009; // of the failure chance, for the last check

// Counting every case is chosen while the cases cost at most this many ratings and lookups:
// on every street against one opponent, and on the river against two.
inline constexpr std::uint64_t countingBudget = 3000000;

class WorkerPool;

// How much counting the question costs: against one opponent on no board, one look in the table
// of starting hands; against one on a board, one rating for each set of the runout's and the
// opponent's cards together; against more, ratings of the board's runouts with
// each pair of the cards left, plus the sets of opponents' pairs looked up.
std::uint64_t countingCost(const ChanceQuestion& question);

// Every case counted. Nothing when stopped. The work is shared with the pool's threads when
// there is one and the question is large enough to gain from them.
std::optional<ChanceAnswer> countedChance(const ChanceQuestion& question, const StopFlag* stop,
                                          WorkerPool* pool);

// Every case against one opponent counted the plain way, runout by runout, in halves of the pot
// summed exactly: for any board, as slow as it is plain (on no board, seconds). The table of
// starting hands is made with it.
std::optional<ChanceAnswer> countedByRunouts(const ChanceQuestion& question, const StopFlag* stop,
                                             WorkerPool* pool);

// The estimate from samples drawn from a generator seeded with `seed`, as many as the bound
// needs: the same question and seed give the same answer, whatever the threads. Nothing when
// stopped.
std::optional<ChanceAnswer> sampledChance(const ChanceQuestion& question, std::uint64_t seed,
                                          const StopFlag* stop, WorkerPool* pool);

// Counted when countingCost is within the budget, else sampled with a seed made from the
// question itself, so that asking again gives the same answer. Nothing when stopped.
std::optional<ChanceAnswer> potChance(const ChanceQuestion& question, const StopFlag* stop,
                                      WorkerPool* pool);

// The same with `workers` threads made for this one question (1: the calling thread alone), for
// the tools and tests that ask once; the game keeps a WorkerPool.
std::optional<ChanceAnswer> countedChance(const ChanceQuestion& question, const StopFlag* stop,
                                          unsigned workers = 1);
std::optional<ChanceAnswer> sampledChance(const ChanceQuestion& question, std::uint64_t seed,
                                          const StopFlag* stop, unsigned workers = 1);
std::optional<ChanceAnswer> potChance(const ChanceQuestion& question, const StopFlag* stop,
                                      unsigned workers = 1);
