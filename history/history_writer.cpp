#include "history/history_writer.h"

HistoryWriter::HistoryWriter(std::filesystem::path path,
                             std::function<void(const std::string&)> noticed)
    : database(std::move(path)), noticed(std::move(noticed)) {}

HistoryWriter::~HistoryWriter() {
    // The program ends: no more waiting for another program's lock after a few seconds; what
    // cannot be written by then waits in the journal for the next copy.
    database.stopWaitingAt(std::chrono::steady_clock::now() + quitPatience);
    {
        std::lock_guard<std::mutex> lock(guard);
        stopping = true;
    }
    changed.notify_all();
    if (worker.joinable()) {
        worker.join();
    }
}

void HistoryWriter::queue(Work work) {
    {
        std::lock_guard<std::mutex> lock(guard);
        waiting.push_back(std::move(work));
        // Started by the first piece of work, which the game queues after its first frame.
        if (!worker.joinable()) {
            worker = std::thread([this] { run(); });
        }
    }
    changed.notify_all();
}

void HistoryWriter::handFinished(const HandRecord& hand) {
    // The hand is captured by value, because the caller's reference may be gone when the worker
    // gets to it.
    queue([hand](HistoryDatabase& database) { database.record(hand); });
}

void HistoryWriter::matchDecided(std::int32_t match, std::int32_t result) {
    queue([match, result](HistoryDatabase& database) { database.decideMatch(match, result); });
}

void HistoryWriter::reset() {
    queue([](HistoryDatabase& database) { database.reset(); });
}

void HistoryWriter::open() {
    queue([](HistoryDatabase& database) { database.open(); });
}

void HistoryWriter::readTotals(std::function<void(const HistoryTotals&)> answer) {
    queue([answer = std::move(answer)](HistoryDatabase& database) { answer(database.totals()); });
}

bool HistoryWriter::waitUntilDone(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(guard);
    // An empty queue is not enough: the piece taken last may still be running.
    return changed.wait_for(lock, limit, [this] { return waiting.empty() && !working; });
}

void HistoryWriter::run() {
    std::unique_lock<std::mutex> lock(guard);
    bool upgrading = false;
    for (;;) {
        if (upgrading && waiting.empty() && !stopping) {
            // Between hands: a step of an upgrade, after which other copies may write.
            lock.unlock();
            upgrading = database.workOnUpgrade();
            lock.lock();
            // Long enough for a copy waiting to record a hand to take the lock in between.
            changed.wait_for(lock, std::chrono::milliseconds(10),
                             [this] { return stopping || !waiting.empty(); });
            continue;
        }
        changed.wait(lock, [this] { return stopping || !waiting.empty(); });
        if (waiting.empty()) {
            return; // stopping, with nothing left to write
        }
        Work work = std::move(waiting.front());
        waiting.pop_front();
        working = true;
        lock.unlock();
        work(database);
        upgrading = true; // a step finds out whether there is anything to do
        for (const std::string& notice : database.takeNotices()) {
            if (noticed) {
                noticed(notice);
            }
        }
        lock.lock();
        working = false;
        changed.notify_all();
    }
}
