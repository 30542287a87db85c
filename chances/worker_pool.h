#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads kept for the chances between questions, so that no question waits for threads to be
// made. One caller at a time: the thread that asks works too.
class WorkerPool {
public:
    // `threads` counts the asking thread: 1 keeps no helper.
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    unsigned threads() const { return static_cast<unsigned>(helpers.size()) + 1; }

    // Runs work(part) for every part 0..parts-1 and returns when all of them are done.
    void run(std::uint64_t parts, const std::function<void(std::uint64_t)>& work);

private:
    void help();
    void takeParts();

    std::mutex guard;
    std::condition_variable wake;
    std::condition_variable done;
    const std::function<void(std::uint64_t)>* job = nullptr;
    std::uint64_t partCount = 0;
    std::uint64_t nextPart = 0;
    std::uint64_t round = 0; // one more for every run
    unsigned helping = 0;    // helpers still at the parts of this round
    bool quitting = false;
    std::vector<std::thread> helpers;
};
