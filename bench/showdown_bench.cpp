#include "core/deck.h"
#include "core/recording_view.h"
#include "core/seat_table.h"
#include "core/table.h"
#include "flow/answers.h"
#include "settings/settings_file.h"
#include "showdown/showdown.h"

#include <benchmark/benchmark.h>

namespace {
// A freshly dealt table with every seat in the hand.
struct DealtTable {
    TableState state;
    RecordingView view;
    SettingsFile settings{"/nonexistent/quillane-bench/quillane.ini"};
    Table table{state, view, settings, [] { return std::uint32_t{0}; }};

    explicit DealtTable(std::uint32_t seed) {
        builddeck(state);
        state.random.seed(seed);
        shuffledeal(state);
        for (const std::int32_t code : allSeats) {
            state.seat(code).bankroll = 1000;
        }
        state.initialcash = 1200;
        state.untilcash = 600;
        state.pot = 120;
        state.tocall = 4;
        state.levelfactor = 20;
    }
};
} // namespace

// One whole showdown: six seven-card scorings, the names, the award and the labels.
static void BM_Showdown(benchmark::State& run) {
    DealtTable t(7);
    t.state.street = streetcode::handOver;
    for (auto _ : run) {
        for (const std::int32_t code : allSeats) {
            t.state.seat(code).bankroll = 1000;
        }
        showdown(t.table);
        t.view.clearRecords();
        benchmark::DoNotOptimize(t.state.seats);
    }
}
BENCHMARK(BM_Showdown);

// One opponent's answer on the flop: scoring, call table, peek test and the call or fold.
static void BM_Answer(benchmark::State& run) {
    DealtTable t(11);
    t.state.street = streetcode::flop;
    for (auto _ : run) {
        t.state.seat(seatcode::geek) = Seat{1000, false, false};
        t.state.opponentsOut = 0;
        t.state.leadseat = seatcode::pinhead;
        answers(t.table, seatcode::geek);
        t.view.clearRecords();
        benchmark::DoNotOptimize(t.state.pot);
    }
}
BENCHMARK(BM_Answer);
