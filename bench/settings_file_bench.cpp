#include "settings/ini_text.h"
#include "settings/settings_file.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string firstRunText = "[Background]\nColor=0\n\n[Cash]\nfreak=1200\nplayer=1200\n"
                                 "geek=1200\nmaster=1200\nchamp=1200\npinhead=1200\nuntil=600\n"
                                 "initial=1200\n\n[Card]\nback=52\n";

// A settings file in a folder of its own, removed at the end of the benchmark.
class BenchFile {
public:
    BenchFile() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quillane-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        std::ofstream(folder / "quillane.ini", std::ios::binary) << firstRunText;
    }
    ~BenchFile() { std::filesystem::remove_all(folder); }
    BenchFile(const BenchFile&) = delete;
    BenchFile& operator=(const BenchFile&) = delete;

    SettingsFile settings() const { return SettingsFile(folder / "quillane.ini"); }

private:
    std::filesystem::path folder;
};

// One key read as start-up reads it: open, read, parse, close.
void readOneKey(benchmark::State& state) {
    const BenchFile file;
    const SettingsFile settings = file.settings();
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings.readint("Card", "back", 52));
    }
}
BENCHMARK(readOneKey);

// A key written with the value the file already holds, as nearly every deal writes the
// background: read and compared, and the file left alone.
void writeKeyAlreadyHeld(benchmark::State& state) {
    const BenchFile file;
    const SettingsFile settings = file.settings();
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings.writeint("Background", "Color", 0));
    }
}
BENCHMARK(writeKeyAlreadyHeld)->UseRealTime();

// A key written with a new value each time, as a change of an option writes it: lock, read,
// edit, write, flush to disk, rename.
void writeKeyChangedValue(benchmark::State& state) {
    const BenchFile file;
    const SettingsFile settings = file.settings();
    std::int32_t colour = 0;
    for (auto _ : state) {
        colour = colour == 1 ? 2 : 1;
        benchmark::DoNotOptimize(settings.writeint("Background", "Color", colour));
    }
}
BENCHMARK(writeKeyChangedValue)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The worst text the reader takes in: 1 MiB of short key lines.
void parseLargestText(benchmark::State& state) {
    std::string text = "[Cash]\n";
    while (text.size() + 4 <= (std::size_t{1} << 20)) {
        text += "k=1\n";
    }
    for (auto _ : state) {
        const IniText parsed(text);
        benchmark::DoNotOptimize(parsed.value("Cash", "player"));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(parseLargestText)->Unit(benchmark::kMillisecond);

} // namespace
