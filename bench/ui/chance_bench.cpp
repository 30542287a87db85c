#include "ui/log/hand_log_window.h"
#include "ui/main_window.h"
#include "ui/widgets/named_child.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

// False when the header still waits for its figure after a second.
bool waitForFigure(const QLabel& header) {
    QElapsedTimer waited;
    waited.start();
    while (header.text().endsWith(QStringLiteral("…")) && waited.elapsed() < 1000) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
    }
    return !header.text().endsWith(QStringLiteral("…"));
}

// From a click on Check/Call, with "Show my chances" on, to the chance in the hand log's
// header: the click's whole chain of play, then the figure worked out on the worker's threads.
// Run under `taskset -c 0,1` for a machine of two cores. Hands that end are dealt anew outside
// the measurement.
void CallToChanceShown(benchmark::State& state) {
    MainWindow window([] { return 777u; });
    window.show();
    QApplication::processEvents();
    QAction* option = controlObject<QAction>(window, ControlId::showChancesItem);
    if (!option->isChecked()) {
        option->trigger();
    }
    const QLabel& header = *window.handLogWindow().chanceHeader();
    QPushButton* call = controlObject<QPushButton>(window, ControlId::checkCallButton);
    QPushButton* deal = controlObject<QPushButton>(window, ControlId::dealButton);
    QAction* newGame = controlObject<QAction>(window, ControlId::newGameItem);
    std::int64_t late = 0;
    for (auto _ : state) {
        if (!call->isEnabled()) {
            state.PauseTiming();
            for (int tries = 0; tries < 100 && !call->isEnabled(); ++tries) {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    box->buttons().value(0)->click();
                }
                if (deal->isEnabled()) {
                    deal->click();
                } else {
                    newGame->trigger();
                }
                QApplication::processEvents();
            }
            waitForFigure(header);
            state.ResumeTiming();
            if (!call->isEnabled()) {
                state.SkipWithError("no hand to call in after 100 deals");
                break;
            }
        }
        call->click();
        // A click that ends the hand shows "none" at once; the others wait for the figure.
        late += waitForFigure(header) ? 0 : 1;
    }
    state.counters["figures later than a second"] = benchmark::Counter(static_cast<double>(late));
    option->trigger(); // the next run starts with the option off again
}
BENCHMARK(CallToChanceShown)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
