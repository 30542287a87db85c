#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The pauses between tries for the settings file's lock: short at first, as a write takes
// milliseconds, and never so long that a freed lock waits noticeably.
inline constexpr std::chrono::microseconds firstRetryPause{200};
inline constexpr std::chrono::microseconds longestRetryPause{20000};

// Writes what still waits for the lock on a thread of its own: it tries again after each pause,
// the pauses doubling up to the longest, until nothing waits or it is stopped.
class RetryingWriter {
public:
    // `guard` is the owner's lock over what waits; `waits` is asked with it held. `writeOnce`
    // tries one write, with `guard` not held.
    RetryingWriter(std::mutex& guard, std::function<bool()> waits, std::function<void()> writeOnce);
    ~RetryingWriter();
    RetryingWriter(const RetryingWriter&) = delete;
    RetryingWriter& operator=(const RetryingWriter&) = delete;

    // Starts the thread, unless it runs already, the writer is stopped or nothing waits. Takes
    // `guard`.
    void start();
    // Wakes the thread, waits for it to end, and starts none after. Takes `guard`.
    void stop();

private:
    void retryUntilWritten();

    std::mutex& guard;
    std::function<bool()> waits;
    std::function<void()> writeOnce;
    // All three under `guard`.
    bool running = false;
    bool stopping = false;
    std::condition_variable wake;
    std::thread thread;
};
