#include "bench/history_fixture.h"
#include "core/settings_keys.h"
#include "flow/controls.h"
#include "settings/settings_file.h"
#include "ui/main_window.h"
#include "ui/table/table_widget.h"
#include "ui/widgets/named_child.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Sees the table widget's paint events: the frame is on screen once one has been handled.
class PaintWatcher : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// False when no paint came within a second.
bool waitForPaint(PaintWatcher& watcher) {
    watcher.painted = false;
    QElapsedTimer waited;
    waited.start();
    // The paint event is handled inside the processing that delivers it.
    while (!watcher.painted && waited.elapsed() < 1000) {
        QApplication::processEvents();
    }
    return watcher.painted;
}

// From the construction of a window that `make` builds to its first painted frame; the window
// goes again outside the timing.
template <typename Make>
void timeToFirstFrame(benchmark::State& state, Make make) {
    for (auto _ : state) {
        auto [window, painted] = make();
        PaintWatcher watcher;
        painted->installEventFilter(&watcher);
        window->show();
        waitForPaint(watcher);
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// From the construction of the game's window (settings read and written, first hand dealt) to
// its first painted frame.
void StartupToFirstFrame(benchmark::State& state) {
    timeToFirstFrame(state, [] {
        auto window = std::make_unique<MainWindow>([] { return 12345u; });
        QWidget* table = &window->tableWidget();
        return std::pair<std::unique_ptr<QWidget>, QWidget*>(std::move(window), table);
    });
}
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond);

// From the construction of the game's window to the table answering a click of Check/Call
// (the first hand's call run and the table painted again), without a history and with one of a
// million hands, which the history's thread opens and checks after the first frame: the table
// is usable as soon without it as with it.
void StartupToAnsweredCall(benchmark::State& state) {
    const QTemporaryDir folder;
    std::optional<std::filesystem::path> history;
    if (state.range(0) != 0) {
        history = std::filesystem::path(folder.path().toStdString()) / "history.sqlite3";
        std::filesystem::copy_file(benchhistory::millionHands(), *history);
    }
    for (auto _ : state) {
        auto window = std::make_unique<MainWindow>([] { return 12345u; },
                                                   SettingsFile::defaultPath(), history);
        PaintWatcher watcher;
        window->tableWidget().installEventFilter(&watcher);
        window->show();
        waitForPaint(watcher);
        QPushButton* call = controlObject<QPushButton>(*window, ControlId::checkCallButton);
        if (!call->isEnabled()) {
            state.SkipWithError("the first hand has no call");
            break;
        }
        call->click();
        waitForPaint(watcher);
        state.PauseTiming();
        window.reset(); // waits for the history's thread
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(StartupToAnsweredCall)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same at a kept table size in percent: the window, its widgets and the surface grow, and
// the cards are made for the ratio. At 200 % on a screen of normal density the surface holds
// four times the pixels and the cards are the twice-as-large artwork.
void StartupToFirstFrameAtTableSize(benchmark::State& state) {
    const DisplaySettingsKey& size = settingsKey(DisplaySetting::tableSize);
    const SettingsFile settings(SettingsFile::defaultPath());
    if (settings.writeint(size.section, size.key, static_cast<std::int32_t>(state.range(0)))) {
        state.SkipWithError("the settings file cannot be written");
        return;
    }
    timeToFirstFrame(state, [] {
        auto window = std::make_unique<MainWindow>([] { return 12345u; });
        QWidget* table = &window->tableWidget();
        return std::pair<std::unique_ptr<QWidget>, QWidget*>(std::move(window), table);
    });
    (void)settings.writeint(size.section, size.key, size.fallback);
}
BENCHMARK(StartupToFirstFrameAtTableSize)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// One resize of the window at 3840 x 2160 to its repainted table: the table scaled to the new
// size (every widget on it placed and its fonts set again, the surface made anew at the new ratio
// and the whole table with its cards painted into it) and the frame drawn. Each step changes the
// size, and with it the table's factor, so that every one is a whole repaint.
void ResizeRepaintAt3840x2160(benchmark::State& state) {
    MainWindow window([] { return 12345u; });
    PaintWatcher watcher;
    window.tableWidget().installEventFilter(&watcher);
    window.show();
    waitForPaint(watcher);
    const int menu = window.menuBar()->height();
    const QSize sizes[] = {QSize(3840, 2160 + menu), QSize(3800, 2140 + menu)};
    std::int64_t unpainted = 0;
    std::size_t step = 0;
    for (auto _ : state) {
        window.resize(sizes[step++ % 2]);
        unpainted += waitForPaint(watcher) ? 0 : 1;
    }
    state.counters["resizes without a paint"] = benchmark::Counter(static_cast<double>(unpainted));
}
BENCHMARK(ResizeRepaintAt3840x2160)->Unit(benchmark::kMillisecond);

// Beside StartupToFirstFrame: a bare window of the same client size, from its construction to
// its first painted frame, inside the same running program. What the toolkit's start (fonts,
// libraries) costs a whole process is in neither figure.
void BareWindowToFirstFrame(benchmark::State& state) {
    timeToFirstFrame(state, [] {
        auto window = std::make_unique<QWidget>();
        window->setFixedSize(TableWidget::clientWidth, TableWidget::clientHeight);
        QWidget* painted = window.get();
        return std::pair<std::unique_ptr<QWidget>, QWidget*>(std::move(window), painted);
    });
}
BENCHMARK(BareWindowToFirstFrame)->Unit(benchmark::kMillisecond);

// Closes the message boxes of the game (results of a match) with their first answer.
void answerMessageBoxes() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        QAbstractButton* button = box->button(QMessageBox::Yes);
        (button != nullptr ? button : box->buttons().value(0))->click();
    }
}

// From a click on Check/Call to the repainted table. Between hands the next one is dealt, and
// after a match a new one is started, outside the measurement. A hand can end inside its Deal
// (every opponent folds to the blinds), so the dealing goes on until Call can be clicked.
// With a history file, every hand that ends inside a click is recorded too.
void callToRepaintedTable(benchmark::State& state, std::optional<std::filesystem::path> history) {
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, answerMessageBoxes);
    answerer.start(20);
    MainWindow window([] { return 777u; }, SettingsFile::defaultPath(), std::move(history));
    PaintWatcher watcher;
    window.tableWidget().installEventFilter(&watcher);
    window.show();
    waitForPaint(watcher);
    QPushButton* call = controlObject<QPushButton>(window, ControlId::checkCallButton);
    QPushButton* deal = controlObject<QPushButton>(window, ControlId::dealButton);
    QAction* newGame = controlObject<QAction>(window, ControlId::newGameItem);
    std::int64_t unpainted = 0;
    for (auto _ : state) {
        if (!call->isEnabled()) {
            state.PauseTiming();
            for (int tries = 0; tries < 100 && !call->isEnabled(); ++tries) {
                if (deal->isEnabled()) {
                    deal->click();
                } else {
                    newGame->trigger();
                }
                waitForPaint(watcher);
            }
            state.ResumeTiming();
            if (!call->isEnabled()) {
                state.SkipWithError("no hand to call in after 100 deals");
                break;
            }
        }
        call->click();
        unpainted += waitForPaint(watcher) ? 0 : 1;
    }
    // Each of these counted a whole second of waiting: the figure is only sound at zero.
    state.counters["clicks without a paint"] = benchmark::Counter(static_cast<double>(unpainted));
}

void CallToRepaintedTable(benchmark::State& state) {
    callToRepaintedTable(state, std::nullopt);
}
BENCHMARK(CallToRepaintedTable)->Unit(benchmark::kMicrosecond);

void CallToRepaintedTableRecording(benchmark::State& state) {
    const QTemporaryDir folder;
    callToRepaintedTable(state, folder.filePath(QStringLiteral("history.sqlite3")).toStdString());
}
BENCHMARK(CallToRepaintedTableRecording)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
