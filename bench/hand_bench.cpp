// A whole hand against its physical floor: the shuffle and deal that every hand starts with,
// measured by shuffleAndDeal in the same program (bench/deck_bench.cpp). Compare the times of
// one run; a hand should cost little above one shuffledeal.
#include "core/recording_view.h"
#include "core/table.h"
#include "flow/deal.h"
#include "flow/new_match.h"
#include "flow/player_actions.h"
#include "flow/startup.h"
#include "settings/settings_file.h"

#include <benchmark/benchmark.h>
#include <filesystem>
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

// Deal, then Check/Call until the hand is over; a finished match starts a new one. The number
// of Check/Call clicks is added to `clicks`.
void playOneHand(Table& table, RecordingView& view, std::uint32_t& seconds, std::int64_t& clicks) {
    if (view.button(ButtonId::btnnew).enabled) {
        newgame(table);
    } else if (!view.button(ButtonId::btnstay).enabled) {
        ++seconds;
        view.setFieldText(FieldId::money, "1200");
        NewGame1Click(table);
    }
    while (view.button(ButtonId::btnstay).enabled) {
        playerstays(table);
        ++clicks;
    }
    view.clearRecords();
}

// Whole hands as the game plays them. Deal's check of the stored background is answered from
// the settings file's status while the file is the version last seen; `rereading` gives every
// hand a settings object that has seen nothing, so that the check reads and parses the file as
// it did before.
void wholeHands(benchmark::State& run, bool rereading) {
    const BenchFolder folder;
    const std::filesystem::path path = folder.settingsPath();
    TableState state;
    RecordingView view;
    const SettingsFile settings(path);
    std::uint32_t seconds = 1;
    const auto clock = [&seconds] { return seconds; };
    Table table{state, view, settings, clock};
    if (!startup(table)) {
        run.SkipWithError("the settings file cannot be written");
        return;
    }
    std::int64_t clicks = 0;
    for (auto _ : run) {
        if (rereading) {
            const SettingsFile unseen(path);
            Table fresh{state, view, unseen, clock};
            playOneHand(fresh, view, seconds, clicks);
        } else {
            playOneHand(table, view, seconds, clicks);
        }
    }
    run.SetItemsProcessed(run.iterations());
    run.counters["clicks per hand"] =
        benchmark::Counter(static_cast<double>(clicks) / static_cast<double>(run.iterations()));
}

void BM_wholehand(benchmark::State& run) {
    wholeHands(run, false);
}
BENCHMARK(BM_wholehand);

void BM_wholehand_rereading(benchmark::State& run) {
    wholeHands(run, true);
}
BENCHMARK(BM_wholehand_rereading);

// The one write to the settings file that every Deal makes ("Background"/"Color"), alone: the
// part of a hand that is neither the shuffle nor the game's own reckoning. As above, `rereading`
// gives every write a settings object that has seen nothing.
void dealSettingsWrites(benchmark::State& run, bool rereading) {
    const BenchFolder folder;
    const std::filesystem::path path = folder.settingsPath();
    TableState state;
    RecordingView view;
    const SettingsFile settings(path);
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
} // namespace
