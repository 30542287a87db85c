#include "bench/history_fixture.h"
#include "history/history_writer.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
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

// The upgrade of a file of the first version with a million hands, made in steps by one copy
// (reading its figures), while a second copy records a hand every 20 ms as a player would: how
// long the upgrade takes, the longest that one of the second copy's hands waited, and how many
// had to wait in the journal. Reported once, as the upgrade is long.
void UpgradeOfAMillionHandsBesideACopyThatRecords(benchmark::State& state) {
    const std::filesystem::path million = benchhistory::millionHands();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("quillane-bench-upgrade-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "history.sqlite3";
    const std::vector<HandRecord> hands = benchhistory::playedHands(46);
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(file);
        {
            sqlite3* raw = nullptr;
            sqlite3_open(file.c_str(), &raw);
            SqliteConnection db(raw);
            const std::string copy =
                "ATTACH '" + million.string() + "' AS m;" +
                "CREATE TABLE matches(id INTEGER PRIMARY KEY, started INTEGER NOT NULL,"
                " level INTEGER NOT NULL, result INTEGER NOT NULL DEFAULT -1,"
                " hands INTEGER NOT NULL DEFAULT 0, money INTEGER NOT NULL);"
                "CREATE TABLE hands(id INTEGER PRIMARY KEY, match INTEGER NOT NULL,"
                " number INTEGER NOT NULL, played INTEGER NOT NULL, record BLOB NOT NULL);"
                "INSERT INTO matches SELECT id, started, level, result, hands, money"
                " FROM m.matches;"
                "INSERT INTO hands SELECT * FROM m.hands; DETACH m;"
                "PRAGMA user_version = 1; PRAGMA journal_mode = WAL;";
            runSql(db.get(), copy.c_str());
        }
        state.ResumeTiming();
        std::chrono::steady_clock::duration longest{};
        std::size_t waiting = 0;
        std::thread second([&] {
            HistoryDatabase recording(file);
            for (const HandRecord& hand : hands) {
                const auto started = std::chrono::steady_clock::now();
                recording.record(hand);
                longest = std::max(longest, std::chrono::steady_clock::now() - started);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            waiting = recording.waitingCount();
        });
        HistoryDatabase upgrading(file);
        benchmark::DoNotOptimize(upgrading.totals());
        second.join();
        state.counters["longest wait of a hand ms"] =
            std::chrono::duration<double, std::milli>(longest).count();
        state.counters["hands in the journal"] = static_cast<double>(waiting);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(UpgradeOfAMillionHandsBesideACopyThatRecords)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
} // namespace
