#include "core/deck.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>

namespace {

constexpr int shufflePasses = 20001;
// Draws in one shuffle: two per pass.
constexpr int shuffleDraws = 2 * shufflePasses;

// The floor for a shuffle: the same 40,002 draws, taken two at a time as the shuffle takes
// them, and the same 20,001 swaps of two places chosen modulo 52, on a deck of plain card
// numbers and without the deal. Nothing a shuffle must do is left out, so shuffleAndDeal
// divided by this says how close the shuffle is to the limit. Of the forms tried this was the
// quickest: 32-bit numbers (bytes and 64-bit numbers were slower), in a deck reached through a
// pointer as the table's deck is (indexed on the stack the same loop ran about a tenth slower).
void shuffleFloor(benchmark::State& run) {
    RandomSource random;
    random.seed(1);
    const auto deck = std::make_unique<std::array<std::uint32_t, 52>>();
    for (std::size_t i = 0; i < deck->size(); ++i) {
        (*deck)[i] = static_cast<std::uint32_t>(i);
    }
    for (auto _ : run) {
        for (int pass = 0; pass < shufflePasses; ++pass) {
            const auto [a, b] = random.twoBelow(52);
            const std::uint32_t remembered = (*deck)[a];
            (*deck)[a] = (*deck)[b];
            (*deck)[b] = remembered;
        }
        benchmark::DoNotOptimize(deck->data());
        benchmark::ClobberMemory();
    }
    run.SetItemsProcessed(run.iterations() * shuffleDraws);
}
BENCHMARK(shuffleFloor);

void shuffleAndDeal(benchmark::State& run) {
    TableState state;
    builddeck(state);
    state.random.seed(1);
    for (auto _ : run) {
        shuffledeal(state);
        benchmark::DoNotOptimize(state.slots);
        benchmark::ClobberMemory();
    }
    run.SetItemsProcessed(run.iterations() * shuffleDraws);
}
BENCHMARK(shuffleAndDeal);

} // namespace
