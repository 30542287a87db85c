#include "chances/pot_chance.h"
#include "chances/worker_pool.h"

#include <benchmark/benchmark.h>
#include <optional>

namespace {

// The same hand on each street: ace-king of two suits, a flop with a draw to a flush.
ChanceQuestion onStreet(std::int32_t boardShown, std::int32_t opponents) {
    ChanceQuestion question;
    question.hole = {Card{2, 12}.pictureIndex(), Card{1, 11}.pictureIndex()};
    question.board = {Card{0, 12}.pictureIndex(), Card{2, 5}.pictureIndex(),
                      Card{2, 7}.pictureIndex(), Card{1, 8}.pictureIndex(),
                      Card{3, 0}.pictureIndex()};
    question.boardShown = boardShown;
    question.opponents = opponents;
    return question;
}

// One chance as the game asks for it, on one thread or with a pool of threads kept between the
// questions, as the game keeps one. The counters say whether it was counted (exact) or sampled,
// how many cases or samples, and the bound met: the largest error and its confidence.
void chanceOnStreet(benchmark::State& run) {
    const ChanceQuestion question =
        onStreet(static_cast<std::int32_t>(run.range(0)), static_cast<std::int32_t>(run.range(1)));
    WorkerPool pool(static_cast<unsigned>(run.range(2)));
    std::optional<ChanceAnswer> answer;
    for (auto _ : run) {
        answer = potChance(question, nullptr, &pool);
        benchmark::DoNotOptimize(answer);
    }
    run.counters["counted"] = answer->counted ? 1 : 0;
    run.counters["cases"] = static_cast<double>(answer->cases);
    run.counters["error"] = answer->counted ? 0.0 : sampledError;
    run.counters["confidence"] = answer->counted ? 1.0 : sampledConfidence;
    run.counters["chance"] = answer->share;
}
BENCHMARK(chanceOnStreet)
    ->ArgNames({"board", "opponents", "threads"})
    ->ArgsProduct({{0, 3, 4, 5}, {1, 3, 5}, {1, 2, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
