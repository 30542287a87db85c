#include "bench/history_fixture.h"
#include "history/history_writer.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tells a recorder the hand again, as the table told it: the deal, every action and board,
// the hands shown and the shares.
void tellHand(TableListener& listener, const HandRecord& hand) {
    using Kind = HandRecord::Event::Kind;
    listener.handDealt(hand.smallblind, hand.bigblind);
    for (const HandRecord::Event& event : hand.events) {
        if (event.kind == Kind::acts) {
            listener.seatActs(event.seat, event.action, event.amount, 0);
        } else if (event.kind == Kind::street) {
            listener.boardShown(event.amount, &hand.board[0], event.amount == 2 ? 3 : 1);
        }
    }
    for (std::int32_t code = 1; code <= 6; ++code) {
        if (hand.seat(code).shown) {
            listener.handShown(code, hand.seat(code).hole[0], hand.seat(code).hole[1],
                               *hand.seat(code).shown);
        }
    }
    if (hand.ending == HandRecord::Ending::taken) {
        listener.potTaken(hand.pot);
        return;
    }
    bool paid = false;
    for (std::int32_t code = 1; code <= 6; ++code) {
        if (hand.seat(code).winner) {
            listener.potWon(code, hand.seat(code).share, hand.pot, hand.winners);
            paid = true;
        }
    }
    if (!paid) {
        listener.potWon(0, 0, hand.pot, 0);
    }
}

// What recording a hand costs the thread that plays: the recorder hears the hand's events,
// makes its record and its figures for this run, and hands the record to the writer, whose own
// thread writes it. Reported as the median of the repetitions.
void RecordHandOnTheTableThread(benchmark::State& state) {
    std::vector<HandRecord> hands = benchhistory::playedHands(500);
    hands.erase(std::remove_if(hands.begin(), hands.end(),
                               [](const HandRecord& hand) {
                                   return hand.ending == HandRecord::Ending::dropped;
                               }),
                hands.end());
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("quillane-bench-record-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        TableState table;
        HistoryWriter writer(folder / "history.sqlite3", nullptr);
        HandRecorder recorder(table, writer);
        std::size_t next = 0;
        for (auto _ : state) {
            tellHand(recorder, hands[next]);
            next = (next + 1) % hands.size();
            // The writer keeps pace: a queue that grew without end would measure memory.
            if (next == 0) {
                state.PauseTiming();
                writer.waitUntilDone(std::chrono::seconds(60));
                state.ResumeTiming();
            }
        }
        writer.waitUntilDone(std::chrono::seconds(60));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(RecordHandOnTheTableThread)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Iterations(5000);

// What the writer's thread spends on one hand: one transaction on a file in WAL mode.
void WriteHandToTheFile(benchmark::State& state) {
    const std::vector<HandRecord> hands = benchhistory::playedHands(500);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("quillane-bench-write-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        HistoryDatabase database(folder / "history.sqlite3");
        std::size_t next = 0;
        for (auto _ : state) {
            database.record(hands[next]);
            next = (next + 1) % hands.size();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(WriteHandToTheFile)->Unit(benchmark::kMicrosecond);

// Opening a file of a million hands and reading every figure the statistics window shows, and
// the bytes the file takes per hand.
void TotalsOfAMillionHands(benchmark::State& state) {
    const std::filesystem::path file = benchhistory::millionHands();
    std::int64_t hands = 0;
    for (auto _ : state) {
        HistoryDatabase database(file);
        const HistoryTotals totals = database.totals();
        hands = totals.hands;
        benchmark::DoNotOptimize(totals);
    }
    struct stat info {};
    ::stat(file.c_str(), &info);
    state.counters["hands"] = static_cast<double>(hands);
    state.counters["bytes per hand"] =
        hands > 0 ? static_cast<double>(info.st_size) / static_cast<double>(hands) : 0.0;
}
BENCHMARK(TotalsOfAMillionHands)->Unit(benchmark::kMillisecond);

} // namespace
