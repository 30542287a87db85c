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

// Deal, then Check/Call until the hand is over; a finished match starts a new one.
void BM_wholehand(benchmark::State& run) {
    const BenchFolder folder;
    const std::filesystem::path path = folder.settingsPath();
    TableState state;
    RecordingView view;
    const SettingsFile settings(path);
    std::uint32_t seconds = 1;
    Table table{state, view, settings, [&seconds] { return seconds; }};
    if (!startup(table)) {
        run.SkipWithError("the settings file cannot be written");
        return;
    }
    std::int64_t clicks = 0;
    for (auto _ : run) {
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
    run.SetItemsProcessed(run.iterations());
    run.counters["clicks per hand"] =
        benchmark::Counter(static_cast<double>(clicks) / static_cast<double>(run.iterations()));
}
BENCHMARK(BM_wholehand);

// The one write to the settings file that every Deal makes ("Background"/"Color"), alone: the
// part of a hand that is neither the shuffle nor the game's own reckoning.
void BM_dealsettingswrite(benchmark::State& run) {
    const BenchFolder folder;
    const std::filesystem::path path = folder.settingsPath();
    TableState state;
    RecordingView view;
    const SettingsFile settings(path);
    Table table{state, view, settings, [] { return 1u; }};
    if (!startup(table)) {
        run.SkipWithError("the settings file cannot be written");
        return;
    }
    for (auto _ : run) {
        benchmark::DoNotOptimize(writeSetting(table, Setting::background, 0));
    }
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(BM_dealsettingswrite);
} // namespace
