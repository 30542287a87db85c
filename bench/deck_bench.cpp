#include "core/deck.h"

#include <benchmark/benchmark.h>

namespace {

// Draws in one shuffle: two per pass.
constexpr int shuffleDraws = 2 * 20001;

// The floor for a shuffle: the same number of draws with nothing done with them.
void bareDraws(benchmark::State& run) {
    RandomSource random;
    random.seed(1);
    for (auto _ : run) {
        for (int i = 0; i < shuffleDraws; ++i) {
            benchmark::DoNotOptimize(random.next());
        }
    }
    run.SetItemsProcessed(run.iterations() * shuffleDraws);
}
BENCHMARK(bareDraws);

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
