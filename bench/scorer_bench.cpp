/*
 * Times the scoring of seven-card hands, once by rating the seven cards directly and once through
 * a table state as an opponent's rating. Both benchmarks build the same seeded hands before their
 * timed loop and then cycle through them, so the figures cover scoring and not dealing.
 */
#include "core/seat_table.h"
#include "opponents/hand_rating.h"
#include "opponents/street_view.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using Seven = SevenCards;

// A fixed set of seven different cards per hand, the same in every run.
std::vector<Seven> fixedHands() {
    constexpr int handCount = 4096;
    RandomSource random;
    random.seed(20240611);
    std::vector<Seven> hands(handCount);
    for (Seven& seven : hands) {
        std::array<Card, 52> deck{};
        for (std::int32_t i = 0; i < 52; ++i) {
            deck[static_cast<std::size_t>(i)] = Card::fromPictureIndex(i);
        }
        // Only the first seven places are shuffled: at i = 2 the pick falls in 2 to 51, so a card
        // already taken cannot come again.
        for (std::int32_t i = 0; i < 7; ++i) {
            const std::int32_t pick = i + random.below(52 - i);
            std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(pick)]);
            seven[static_cast<std::size_t>(i)] = deck[static_cast<std::size_t>(i)];
        }
    }
    return hands;
}

// Seven real cards, as at the showdown.
void scoreSevenCards(benchmark::State& run) {
    const std::vector<Seven> hands = fixedHands();
    std::size_t next = 0;
    for (auto _ : run) {
        const Seven& seven = hands[next];
        // Wraps without a division in the timed loop: after index 4095 comes 0.
        next = next + 1 == hands.size() ? 0 : next + 1;
        const HandRating rating = rateSevenCards(seven);
        benchmark::DoNotOptimize(rating.score);
        benchmark::DoNotOptimize(rating.kicker);
    }
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(scoreSevenCards);

// An opponent's rating during play: the board-only view and its own, two scorings.
void scoreOpponent(benchmark::State& run) {
    const std::vector<Seven> hands = fixedHands();
    TableState state;
    state.street = static_cast<std::int32_t>(run.range(0));
    const SeatInfo& geek = seatInfo(seatcode::geek);
    std::size_t next = 0;
    for (auto _ : run) {
        const Seven& seven = hands[next];
        next = next + 1 == hands.size() ? 0 : next + 1;
        state.card(geek.holeslots[0]) = seven[0];
        state.card(geek.holeslots[1]) = seven[1];
        // The last five cards fill the whole board on every street, so only state.street tells the
        // scorer how far play has gone. These copies are part of the measured time.
        std::copy(seven.begin() + 2, seven.end(), state.slots.begin() + slot::board);
        const HandRating own = scoreopponent(state, seatcode::geek);
        benchmark::DoNotOptimize(own.score);
    }
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(scoreOpponent)->ArgName("street")->DenseRange(1, 4);

} // namespace
