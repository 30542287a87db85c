// A 300-line table script played without a window and through the real window (offscreen, at
// the density the environment sets), with every line written and the card places read.
#include "tools/script/script_runner.h"
#include "tools/script/script_session.h"
#include "tools/script_window/window_session.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sstream>
#include <string>

namespace {
// Fifteen rounds of hands played with every kind of command between them: 300 lines.
std::string threeHundredLines() {
    const char* const round[] = {
        "call",         "call",       "call",         "call",       "deal",
        "raise",        "call",       "fold",         "deal",       "options",
        "spin up",      "level 2",    "background 1", "cardback 1", "close",
        "background 0", "cardback 0", "spin down",    "money 1200", "state",
    };
    std::string script;
    for (int i = 0; i < 15; ++i) {
        for (const char* line : round) {
            script += line;
            script += '\n';
        }
    }
    return script;
}

// Starts the game and plays the script, writing every line with the painted card places.
void play(ScriptDriver& driver, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    benchmark::DoNotOptimize(runScript(driver, in, out, ScriptOptions{true, true}));
    benchmark::DoNotOptimize(out.str().size());
}

std::string settingsPath(const QTemporaryDir& folder) {
    return folder.filePath(QStringLiteral("quillane.ini")).toStdString();
}

void ScriptWithoutWindow(benchmark::State& state) {
    const std::string script = threeHundredLines();
    for (auto _ : state) {
        const QTemporaryDir folder;
        RecordingView view;
        ScriptSession session(view, settingsPath(folder), 4242);
        play(session, script);
    }
}
BENCHMARK(ScriptWithoutWindow)->Unit(benchmark::kMillisecond);

void ScriptThroughWindow(benchmark::State& state) {
    const std::string script = threeHundredLines();
    for (auto _ : state) {
        const QTemporaryDir folder;
        WindowSession session(settingsPath(folder), 4242);
        play(session, script);
    }
}
BENCHMARK(ScriptThroughWindow)->Unit(benchmark::kMillisecond);
} // namespace
