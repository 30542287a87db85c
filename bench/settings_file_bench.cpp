#include "settings/ini_text.h"
#include "settings/settings_file.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string firstRunText = "[Background]\nColor=0\n\n[Cash]\nfreak=1200\nplayer=1200\n"
                                 "geek=1200\nmaster=1200\nchamp=1200\npinhead=1200\nuntil=600\n"
                                 "initial=1200\n\n[Card]\nback=52\n";

// A settings file of exactly `size` bytes: a section of short keys of the user's own (100,000
// of them in 1 MiB), a comment that fills up, and the game's ten keys last, so that finding
// them passes over everything.
std::string settingsText(std::size_t size) {
    const std::size_t keys = size * 100000 / (std::size_t{1} << 20);
    std::string text = "[Extra]\n";
    for (std::size_t key = 0; key < keys && text.size() + 16 + firstRunText.size() < size; ++key) {
        text += "k" + std::to_string(key) + "=1\n";
    }
    if (text.size() + 2 + firstRunText.size() <= size) {
        text += ";" + std::string(size - text.size() - 2 - firstRunText.size(), '-') + "\n";
    }
    return text + firstRunText;
}

// A settings file of the given size in a folder of its own, on the disk that holds temporary
// files, removed at the end of the benchmark.
class BenchFile {
public:
    explicit BenchFile(std::size_t size) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quillane-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        std::ofstream(path(), std::ios::binary) << settingsText(size);
    }
    ~BenchFile() { std::filesystem::remove_all(folder); }
    BenchFile(const BenchFile&) = delete;
    BenchFile& operator=(const BenchFile&) = delete;

    std::filesystem::path path() const { return folder / "quillane.ini"; }

private:
    std::filesystem::path folder;
};

void sizeArguments(benchmark::internal::Benchmark* bench) {
    bench->Arg(1 << 10)->Arg(1 << 20)->Arg(16 << 20)->ArgName("bytes");
}

// One key read as start-up reads it: open, read, parse, close. Each read gets a settings object
// that has seen nothing, so that it reads the file instead of trusting what it saw.
void readOneKey(benchmark::State& state) {
    const BenchFile file(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const SettingsFile settings(file.path());
        benchmark::DoNotOptimize(settings.readint("Card", "back", 52));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(readOneKey)->Apply(sizeArguments)->Unit(benchmark::kMicrosecond);

// The same key asked for again while the file is the version last seen: its status answers.
void readOneKeyOfAnUnchangedFile(benchmark::State& state) {
    const BenchFile file(static_cast<std::size_t>(state.range(0)));
    // The file's change time must lie before what the settings object sees.
    const timespec pause{0, 20'000'000};
    ::nanosleep(&pause, nullptr);
    const SettingsFile settings(file.path());
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings.readint("Card", "back", 52));
    }
}
BENCHMARK(readOneKeyOfAnUnchangedFile)->Apply(sizeArguments);

// A key written with the value the file already holds, as nearly every deal writes the
// background: the file is left alone, and while it is the version last seen it is not even read
// (so no bytes per second: the file's size does not count).
void writeKeyAlreadyHeld(benchmark::State& state) {
    const BenchFile file(static_cast<std::size_t>(state.range(0)));
    const SettingsFile settings(file.path());
    for (auto _ : state) {
        if (settings.writeint("Background", "Color", 0)) {
            state.SkipWithError("the settings file cannot be written");
            return;
        }
    }
}
BENCHMARK(writeKeyAlreadyHeld)->Apply(sizeArguments)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A key written with a new value each time, as a change of an option writes it: lock, read,
// edit, write a temporary file, flush it to disk, rename.
void writeKeyChangedValue(benchmark::State& state) {
    const BenchFile file(static_cast<std::size_t>(state.range(0)));
    const SettingsFile settings(file.path());
    std::int32_t value = 0;
    for (auto _ : state) {
        value = 3 - value;
        if (settings.writeint("Background", "Color", value)) {
            state.SkipWithError("the settings file cannot be written");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(writeKeyChangedValue)->Apply(sizeArguments)->Unit(benchmark::kMillisecond)->UseRealTime();

// Copies of the game, each a process, writing one key of their own each at the same moment, and
// ending as the game ends. `keys lost`: copies told that their change was made whose key is not
// in the file at the end; `writes failed`: copies told that their write failed. Both must be 0.
void manyCopiesOneKeyEach(benchmark::State& state) {
    const auto copies = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const BenchFile file(0);
        std::filesystem::remove(file.path());
        int start[2];
        if (::pipe(start) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        std::vector<pid_t> children;
        for (int copy = 0; copy < copies; ++copy) {
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(start[1]);
                char go = 0;
                (void)!::read(start[0], &go, 1);
                const SettingsFile settings(file.path());
                const bool told = !settings.writeint("Copies", "copy" + std::to_string(copy), copy);
                ::_exit(told && !settings.finish() ? 0 : 1);
            }
            children.push_back(child);
        }
        ::close(start[0]);
        ::close(start[1]); // every copy starts now
        std::vector<bool> told;
        for (const pid_t child : children) {
            int status = 0;
            told.push_back(::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                           WEXITSTATUS(status) == 0);
        }
        const SettingsFile settings(file.path());
        int lost = 0;
        int failed = 0;
        for (int copy = 0; copy < copies; ++copy) {
            const bool present =
                settings.readint("Copies", "copy" + std::to_string(copy), -1) == copy;
            failed += told[static_cast<std::size_t>(copy)] ? 0 : 1;
            lost += told[static_cast<std::size_t>(copy)] && !present ? 1 : 0;
        }
        state.counters["keys lost"] = lost;
        state.counters["writes failed"] = failed;
    }
}
BENCHMARK(manyCopiesOneKeyEach)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->ArgName("copies")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The lookup alone, in the text that the file of each size holds.
void parseText(benchmark::State& state) {
    const std::string text = settingsText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const IniText parsed(text);
        benchmark::DoNotOptimize(parsed.value("Card", "back"));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(parseText)->Apply(sizeArguments)->Unit(benchmark::kMicrosecond);

} // namespace
