#include "chances/hand_rater.h"
#include "core/random_source.h"

#include <array>
#include <benchmark/benchmark.h>
#include <numeric>
#include <vector>

namespace {

using Seven = std::array<CardIndex, 7>;

// A fixed set of seven different cards per hand, the same in every run.
std::vector<Seven> fixedHands() {
    constexpr int handCount = 4096;
    RandomSource random;
    random.seed(20240611);
    std::vector<Seven> hands(handCount);
    for (Seven& seven : hands) {
        std::array<CardIndex, cardCount> deck{};
        std::iota(deck.begin(), deck.end(), 0);
        for (std::int32_t i = 0; i < 7; ++i) {
            const std::int32_t pick = i + random.below(cardCount - i);
            std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(pick)]);
            seven[static_cast<std::size_t>(i)] = deck[static_cast<std::size_t>(i)];
        }
    }
    return hands;
}

// Seven cards from their indexes through the seven additions to what `read` takes of the rater.
template <typename Read>
void rateFixedHands(benchmark::State& run, Read read) {
    const std::vector<Seven> hands = fixedHands();
    const HandRater& rater = HandRater::instance();
    std::size_t next = 0;
    for (auto _ : run) {
        const Seven& seven = hands[next];
        next = next + 1 == hands.size() ? 0 : next + 1;
        CardSet set;
        for (const CardIndex card : seven) {
            set += cardSet(card);
        }
        benchmark::DoNotOptimize(read(rater, set));
    }
    run.SetItemsProcessed(run.iterations());
}

// The strength alone: the seven additions and the lookup.
void fastRaterStrength(benchmark::State& run) {
    rateFixedHands(run, [](const HandRater& rater, CardSet set) { return rater.strength(set); });
}
BENCHMARK(fastRaterStrength);

// The same with score and kicker read back, as the scorer gives them.
void fastRaterScoreAndKicker(benchmark::State& run) {
    rateFixedHands(run, [](const HandRater& rater, CardSet set) { return rater.rate(set); });
}
BENCHMARK(fastRaterScoreAndKicker);

} // namespace
