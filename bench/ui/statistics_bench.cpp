#include "bench/history_fixture.h"
#include "flow/controls.h"
#include "ui/main_window.h"
#include "ui/statistics/statistics_window.h"
#include "ui/widgets/named_child.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

// From Game > Statistics to the window shown with every figure of a million recorded hands in
// it: the all-time figures are read on the history's thread, from a connection it opens then.
// Each time a new game window is made first, outside the timing, so that no connection is open.
void StatisticsWindowOfAMillionHands(benchmark::State& state) {
    const std::filesystem::path file = benchhistory::millionHands();
    for (auto _ : state) {
        state.PauseTiming();
        auto window =
            std::make_unique<MainWindow>([] { return 99u; }, SettingsFile::defaultPath(), file);
        QAction* statistics = controlObject<QAction>(*window, ControlId::statisticsItem);
        StatisticsWindow& shown = window->statisticsWindow();
        const int before = shown.allTimeAnswers();
        state.ResumeTiming();
        statistics->trigger();
        QElapsedTimer waited;
        waited.start();
        while (shown.allTimeAnswers() == before && waited.elapsed() < 10000) {
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        QApplication::processEvents();
        state.PauseTiming();
        if (shown.allTimeAnswers() == before) {
            state.SkipWithError("the figures did not come within ten seconds");
        }
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(StatisticsWindowOfAMillionHands)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
