#include "core/card.h"
#include "core/seat_table.h"
#include "flow/hand_log.h"
#include "ui/log/hand_log_window.h"

#include <QApplication>
#include <array>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

// One hand of 31 lines, as a hand that goes to the showdown writes them.
void playHand(HandLog& log, std::int32_t hand) {
    log.handDealt(1, 2);
    std::int32_t pot = 3;
    for (std::int32_t street = 1; street <= 4; ++street) {
        if (street > 1) {
            const std::array<Card, 3> cards = {Card::fromPictureIndex((hand + street) % 52),
                                               Card::fromPictureIndex((hand + 7) % 52),
                                               Card::fromPictureIndex((hand + 19) % 52)};
            log.boardShown(street, cards.data(), street == 2 ? 3 : 1);
        }
        for (const std::int32_t seat : allSeats) {
            pot += 2;
            log.seatActs(seat, SeatAction::calls, 2, pot);
        }
    }
    log.handShown(seatcode::you, Card::fromPictureIndex(hand % 52),
                  Card::fromPictureIndex((hand + 3) % 52), 1000);
    log.potWon(seatcode::you, pot, pot, 1);
}

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

// The hand log window open on a thousand hands, as after a long match: the heap the window
// holds, and one refresh after a hand, which lets the oldest hand go and shows the new one.
void HandLogWindowOfAThousandHands(benchmark::State& state) {
    HandLog log;
    std::int32_t hand = 0;
    for (; hand < static_cast<std::int32_t>(HandLog::keptHands); ++hand) {
        playHand(log, hand);
    }
    QApplication::processEvents();
    const std::size_t before = heapInUse();
    auto window = std::make_unique<HandLogWindow>(log, [] { return std::string(); });
    window->open();
    QApplication::processEvents();
    const std::size_t held = heapInUse() - before;
    for (auto _ : state) {
        playHand(log, hand++);
        window->refresh();
        QApplication::processEvents();
    }
    state.counters["window heap MiB"] =
        benchmark::Counter(static_cast<double>(held) / (1024.0 * 1024.0));
    state.counters["heap MiB after"] =
        benchmark::Counter(static_cast<double>(heapInUse() - before) / (1024.0 * 1024.0));
}
BENCHMARK(HandLogWindowOfAThousandHands)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
