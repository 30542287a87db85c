/*
 * Shares a job's numbered parts between the calling thread and waiting helpers. Under one mutex,
 * run() publishes a round, wakes the helpers and draws parts from the same counter as they do. It
 * returns once the last helper has checked out of the round.
 */
#include "chances/worker_pool.h"

WorkerPool::WorkerPool(unsigned threads) {
    for (unsigned i = 1; i < threads; ++i) {
        helpers.emplace_back([this] { help(); });
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard<std::mutex> hold(guard);
        quitting = true;
    }
    wake.notify_all();
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

// With `guard` held on entry and exit: takes parts until none is left.
void WorkerPool::takeParts() {
    std::unique_lock<std::mutex> hold(guard, std::adopt_lock);
    while (nextPart < partCount) {
        const std::uint64_t part = nextPart++;
        hold.unlock();
        (*job)(part);
        hold.lock();
    }
    // Gives up ownership without unlocking, since the caller's own lock still holds the mutex.
    hold.release();
}

void WorkerPool::run(std::uint64_t parts, const std::function<void(std::uint64_t)>& work) {
    std::unique_lock<std::mutex> hold(guard);
    job = &work;
    partCount = parts;
    nextPart = 0;
    ++round;
    // Counts every helper, even one that finds no part left, so none still reads job when run()
    // returns.
    helping = static_cast<unsigned>(helpers.size());
    hold.unlock();
    wake.notify_all();
    hold.lock();
    takeParts();
    done.wait(hold, [this] { return helping == 0; });
    job = nullptr;
}

void WorkerPool::help() {
    std::unique_lock<std::mutex> hold(guard);
    std::uint64_t seen = 0;
    while (true) {
        wake.wait(hold, [&] { return quitting || round != seen; });
        if (quitting) {
            return;
        }
        seen = round;
        takeParts();
        if (--helping == 0) {
            done.notify_one();
        }
    }
}
