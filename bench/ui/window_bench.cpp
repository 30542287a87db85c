#include "ui/main_window.h"
#include "ui/table_widget.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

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

void waitForPaint(PaintWatcher& watcher) {
    watcher.painted = false;
    QElapsedTimer waited;
    waited.start();
    // The paint event is handled inside the processing that delivers it.
    while (!watcher.painted && waited.elapsed() < 1000) {
        QApplication::processEvents();
    }
}

// From the construction of the window (settings read and written, first hand dealt) to its
// first painted frame.
void StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<MainWindow>([] { return 12345u; });
        PaintWatcher watcher;
        window->tableWidget().installEventFilter(&watcher);
        window->show();
        waitForPaint(watcher);
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond);

// Closes the message boxes of the game (results of a match) with their first answer.
void answerMessageBoxes() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        QAbstractButton* button = box->button(QMessageBox::Yes);
        (button != nullptr ? button : box->buttons().value(0))->click();
    }
}

// From a click on Check/Call to the repainted table. Between hands the next one is dealt, and
// after a match a new one is started, outside the measurement.
void CallToRepaintedTable(benchmark::State& state) {
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, answerMessageBoxes);
    answerer.start(20);
    MainWindow window([] { return 777u; });
    PaintWatcher watcher;
    window.tableWidget().installEventFilter(&watcher);
    window.show();
    waitForPaint(watcher);
    QPushButton* call = window.findChild<QPushButton*>(QStringLiteral("btnstay"));
    QPushButton* deal = window.findChild<QPushButton*>(QStringLiteral("btnnew"));
    for (auto _ : state) {
        if (!call->isEnabled()) {
            state.PauseTiming();
            if (deal->isEnabled()) {
                deal->click();
            } else {
                window.findChild<QAction*>(QStringLiteral("Pokervariant1"))->trigger();
            }
            waitForPaint(watcher);
            state.ResumeTiming();
        }
        call->click();
        waitForPaint(watcher);
    }
}
BENCHMARK(CallToRepaintedTable)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
