// A whole hand against its physical floor: the shuffle and deal that every hand starts with,
// measured by shuffleAndDeal in the same program (bench/deck_bench.cpp). Compare the times of
// one run; a hand should cost little above one shuffledeal. The hand log's share: the logged
// hand against the plain one, and the heap that a thousand hands of log take.
#include "core/recording_view.h"
#include "core/seat_table.h"
#include "core/table.h"
#include "flow/deal.h"
#include "flow/hand_log.h"
#include "flow/new_match.h"
#include "flow/player_actions.h"
#include "flow/startup.h"
#include "settings/settings_file.h"

#include <benchmark/benchmark.h>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <malloc.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The settings file is written at every deal; keep it in memory-backed storage when there is
// some, so that the disk does not decide the figure. The folder goes, with the file's lock, when
// the benchmark ends.
class BenchFolder {
public:
    BenchFolder() {
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        folder = base / ("quillane-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::filesystem::path settingsPath() const { return folder / "quillane.ini"; }

private:
    std::filesystem::path folder;
};

// Settings kept in memory only: every key reads as its default and every write succeeds. With it
// a hand costs the game's own reckoning alone, without the settings file's check at Deal.
class SettingsInMemory final : public SettingsStore {
public:
    std::int32_t readint(std::string_view, std::string_view,
                         std::int32_t fallback) const noexcept override {
        return fallback;
    }
    std::optional<SettingsError> writeint(std::string_view, std::string_view,
                                          std::int32_t) const noexcept override {
        return std::nullopt;
    }
    std::optional<SettingsError> writeints(const SettingChange*,
                                           std::size_t) const noexcept override {
        return std::nullopt;
    }
    std::optional<SettingsError> writeDefaults(const SettingChange*,
                                               std::size_t) const noexcept override {
        return std::nullopt;
    }
    std::optional<std::string> takeNotice() const noexcept override { return std::nullopt; }
};

// Where the hands keep their settings.
enum class Kept {
    // The settings file; Deal's check of the stored background is answered from the file's
    // status while the file is the version last seen.
    inFile,
    // The same, with every hand given a settings object that has seen nothing, so that the check
    // reads and parses the file as it did before.
    inFileRereading,
    inMemory,
};

// A table played hand after hand: Deal, then Check/Call until the hand is over; a finished
// match starts a new one.
class WholeHands {
public:
    explicit WholeHands(TableListener& listener, Kept kept = Kept::inFile)
        : kept(kept),
          settings(folder.settingsPath()), table{state, view,
                                                 kept == Kept::inMemory
                                                     ? static_cast<const SettingsStore&>(memory)
                                                     : settings,
                                                 [this] { return seconds; }, listener} {}

    bool start() {
        // As the window's settings file is.
        settings.watchForOutsideChanges();
        return startup(table);
    }

    // Returns the clicks of Check/Call it took.
    std::int64_t playHand() {
        if (kept != Kept::inFileRereading) {
            return playHand(table);
        }
        const SettingsFile unseen(folder.settingsPath());
        Table fresh{state, view, unseen, table.clock, table.listener};
        return playHand(fresh);
    }

private:
    std::int64_t playHand(Table& table) {
        std::int64_t clicks = 0;
        if (view.button(ButtonId::deal).enabled) {
            dealNextHand(table);
        } else if (!view.button(ButtonId::checkCall).enabled) {
            ++seconds;
            view.setFieldText(FieldId::initialCash, "1200");
            askForNewMatch(table);
        }
        while (view.button(ButtonId::checkCall).enabled) {
            checkOrCall(table);
            ++clicks;
        }
        view.clearRecords();
        return clicks;
    }

    const Kept kept;
    const BenchFolder folder;
    TableState state;
    RecordingView view;
    SettingsFile settings;
    const SettingsInMemory memory;
    std::uint32_t seconds = 1;
    Table table;
};

void playWholeHands(benchmark::State& run, TableListener& listener, Kept kept = Kept::inFile) {
    WholeHands hands(listener, kept);
    if (!hands.start()) {
        run.SkipWithError("the settings file cannot be written");
        return;
    }
    std::int64_t clicks = 0;
    for (auto _ : run) {
        clicks += hands.playHand();
    }
    run.SetItemsProcessed(run.iterations());
    run.counters["clicks per hand"] =
        benchmark::Counter(static_cast<double>(clicks) / static_cast<double>(run.iterations()));
}

void BM_wholehand(benchmark::State& run) {
    playWholeHands(run, silentListener());
}
BENCHMARK(BM_wholehand);

// The same with Deal's check reading the whole settings file every hand, as before the file's
// status was remembered: compare with BM_wholehand.
void BM_wholehand_rereading(benchmark::State& run) {
    playWholeHands(run, silentListener(), Kept::inFileRereading);
}
BENCHMARK(BM_wholehand_rereading);

// The same with the settings in memory: the game's own reckoning of a hand, whatever the
// settings file costs. Compare with BM_wholehand.
void BM_wholehand_settingsinmemory(benchmark::State& run) {
    playWholeHands(run, silentListener(), Kept::inMemory);
}
BENCHMARK(BM_wholehand_settingsinmemory);

// The same with the hand log listening, as the window has it: compare with BM_wholehand.
void BM_wholehand_logged(benchmark::State& run) {
    HandLog log;
    playWholeHands(run, log);
}
BENCHMARK(BM_wholehand_logged);

// The log's own work for one hand of forty lines, as a hand with every seat in to the showdown
// gives it: compare with BM_wholehand, which this is a part of when the log listens.
void BM_handlog_hand(benchmark::State& run) {
    HandLog log;
    const Card board[5] = {Card{0, 3}, Card{1, 7}, Card{2, 11}, Card{3, 2}, Card{0, 9}};
    for (auto _ : run) {
        log.handDealt(1, 2);
        log.seatActs(seatcode::champ, SeatAction::smallBlind, 1, 3);
        log.seatActs(seatcode::pinhead, SeatAction::bigBlind, 2, 3);
        std::int32_t pot = 3;
        for (std::int32_t street = 1; street <= 4; ++street) {
            if (street >= 2) {
                log.boardShown(street, street == 2 ? board : board + street, street == 2 ? 3 : 1);
            }
            for (const std::int32_t seat : allSeats) {
                pot += 2;
                log.seatActs(seat, seat == seatcode::geek ? SeatAction::raises : SeatAction::calls,
                             2, pot);
            }
        }
        for (const std::int32_t seat : allSeats) {
            log.handShown(seat, board[0], board[1], 101);
        }
        log.potWon(seatcode::master, pot, pot, 1);
        benchmark::DoNotOptimize(log.hands().back().entries.data());
    }
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(BM_handlog_hand);

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

// What the heap holds more after a thousand hands played with a hand log than without one: the
// log of those hands.
std::size_t heapAfterThousandHands(bool logged) {
    const std::size_t before = heapInUse();
    HandLog log;
    WholeHands hands(logged ? static_cast<TableListener&>(log) : silentListener());
    if (!hands.start()) {
        return 0;
    }
    for (std::size_t hand = 0; hand < HandLog::keptHands; ++hand) {
        hands.playHand();
    }
    return heapInUse() - before;
}

void BM_handlog_memory(benchmark::State& run) {
    double bytes = 0;
    for (auto _ : run) {
        const std::size_t plain = heapAfterThousandHands(false);
        const std::size_t logged = heapAfterThousandHands(true);
        bytes = static_cast<double>(logged) - static_cast<double>(plain);
    }
    run.counters["log bytes for 1000 hands"] = bytes;
}
BENCHMARK(BM_handlog_memory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The one write to the settings file that every Deal makes ("Background"/"Color"), alone: the
// part of a hand that is neither the shuffle nor the game's own reckoning. As above, `rereading`
// gives every write a settings object that has seen nothing.
void dealSettingsWrites(benchmark::State& run, bool rereading) {
    const BenchFolder folder;
    const std::filesystem::path path = folder.settingsPath();
    TableState state;
    RecordingView view;
    SettingsFile settings(path);
    settings.watchForOutsideChanges();
    const auto clock = [] { return 1u; };
    Table table{state, view, settings, clock};
    if (!startup(table)) {
        run.SkipWithError("the settings file cannot be written");
        return;
    }
    for (auto _ : run) {
        if (rereading) {
            const SettingsFile unseen(path);
            Table fresh{state, view, unseen, clock};
            benchmark::DoNotOptimize(writeSetting(fresh, Setting::background, 0));
        } else {
            benchmark::DoNotOptimize(writeSetting(table, Setting::background, 0));
        }
    }
    run.SetItemsProcessed(run.iterations());
}

void BM_dealsettingswrite(benchmark::State& run) {
    dealSettingsWrites(run, false);
}
BENCHMARK(BM_dealsettingswrite);

void BM_dealsettingswrite_rereading(benchmark::State& run) {
    dealSettingsWrites(run, true);
}
BENCHMARK(BM_dealsettingswrite_rereading);

// Deal's write of a background that another copy changed in the file, while another process
// holds the file's lock, as a copy stopped in the middle of its write would: the write keeps
// the change for later and returns; it never waits for the lock.
void BM_dealsettingswrite_lockheld(benchmark::State& run) {
    const BenchFolder folder;
    const std::filesystem::path path = folder.settingsPath();
    TableState state;
    RecordingView view;
    const auto clock = [] { return 1u; };
    int ready[2];
    if (::pipe(ready) != 0) {
        run.SkipWithError("no pipe");
        return;
    }
    const std::filesystem::path lock = path.string() + ".lock";
    const pid_t holder = ::fork();
    if (holder == 0) {
        const int fd = ::open(lock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(ready[1], "L", 1) != 1) {
            ::_exit(1);
        }
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    if (::read(ready[0], &byte, 1) != 1) {
        run.SkipWithError("the lock could not be taken");
        return;
    }
    {
        const SettingsFile settings(path);
        Table table{state, view, settings, clock};
        std::int32_t background = 0;
        for (auto _ : run) {
            background = 1 - background;
            benchmark::DoNotOptimize(writeSetting(table, Setting::background, background));
        }
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
        // The settings object writes the last change once the lock is free, before it goes.
    }
    ::close(ready[0]);
    ::close(ready[1]);
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(BM_dealsettingswrite_lockheld);
} // namespace
