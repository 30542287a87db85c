/*
 * Repeats a write on a background thread until nothing waits. The loop sleeps first, checks under
 * the guard, then writes without it. After stop(), which the destructor also calls, start() does
 * nothing.
 */
#include "settings/retrying_writer.h"

#include <algorithm>
#include <utility>

RetryingWriter::RetryingWriter(std::mutex& guard, std::function<bool()> waits,
                               std::function<void()> writeOnce)
    : guard(guard), waits(std::move(waits)), writeOnce(std::move(writeOnce)) {}

RetryingWriter::~RetryingWriter() {
    stop();
}

void RetryingWriter::start() {
    const std::lock_guard<std::mutex> hold(guard);
    if (running || stopping || !waits()) {
        return;
    }
    if (thread.joinable()) {
        thread.join(); // it has ended: `running` is cleared as its last step
    }
    running = true;
    thread = std::thread([this] { retryUntilWritten(); });
}

void RetryingWriter::retryUntilWritten() {
    std::chrono::microseconds pause = firstRetryPause;
    for (;;) {
        {
            std::unique_lock<std::mutex> hold(guard);
            wake.wait_for(hold, pause, [this] { return stopping; });
            if (stopping || !waits()) {
                // Cleared in the same hold as the check, so a start() after a later change
                // launches a new thread.
                running = false;
                return;
            }
        }
        writeOnce();
        // 200, 400, 800 and so on to 12800 microseconds, then 20000.
        pause = std::min(pause * 2, longestRetryPause);
    }
}

void RetryingWriter::stop() {
    {
        const std::lock_guard<std::mutex> hold(guard);
        stopping = true;
    }
    // The guard is released before the join because the thread needs it to end.
    wake.notify_all();
    if (thread.joinable()) {
        thread.join();
    }
}
