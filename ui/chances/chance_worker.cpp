#include "ui/chances/chance_worker.h"

#include "chances/table_chance.h"
#include "chances/worker_pool.h"
#include "ui/widgets/window_thread.h"

#include <algorithm>

namespace {
// The machines the game runs on have two cores at least; more than four gains little.
unsigned helperThreads() {
    return std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
}
} // namespace

ChanceWorker::ChanceWorker(Answered answered, QObject* parent)
    : QObject(parent), answered(std::move(answered)) {}

ChanceWorker::~ChanceWorker() {
    {
        const std::lock_guard<std::mutex> lock(guard);
        quitting = true;
        stopWorkLocked();
    }
    wake.notify_one();
    if (thread.joinable()) {
        thread.join();
    }
}

void ChanceWorker::stopWorkLocked() {
    ++asked;
    waiting.reset();
    if (working) {
        working->store(true);
    }
}

void ChanceWorker::ask(const ChanceQuestion& question) {
    {
        const std::lock_guard<std::mutex> lock(guard);
        stopWorkLocked();
        waiting = question;
        // Started by the first question: a game that never shows its chances needs no thread.
        if (!thread.joinable()) {
            thread = std::thread([this] { work(); });
        }
    }
    wake.notify_one();
}

void ChanceWorker::drop() {
    const std::lock_guard<std::mutex> lock(guard);
    stopWorkLocked();
}

void ChanceWorker::work() {
    // Kept for every question, from the first on: no question waits for threads to be made.
    WorkerPool pool(helperThreads());
    std::unique_lock<std::mutex> lock(guard);
    while (true) {
        wake.wait(lock, [this] { return quitting || waiting.has_value(); });
        if (quitting) {
            return;
        }
        const ChanceQuestion question = *waiting;
        waiting.reset();
        const std::uint64_t ticket = asked;
        working = std::make_shared<StopFlag>(false);
        const std::shared_ptr<StopFlag> stop = working;
        lock.unlock();
        const std::optional<ChanceAnswer> answer = potChance(question, stop.get(), &pool);
        lock.lock();
        working.reset();
        if (!answer || ticket != asked) {
            continue;
        }
        const std::int32_t figure = thousandths(answer->share);
        // Delivered on the user-interface thread, and only while no newer question was asked.
        runOnThreadOf(this, [this, ticket, figure] {
            std::unique_lock<std::mutex> current(guard);
            if (ticket != asked) {
                return;
            }
            current.unlock();
            answered(figure);
        });
    }
}
