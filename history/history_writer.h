#pragma once

#include "history/hand_recorder.h"
#include "history/history_database.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Writes the history on a thread of its own, so that the table never waits for the disk or for
// another copy of the game: every call queues its work and returns at once, and the work is done
// in the order it was queued. The thread starts with the first piece of work, and opens the
// database then.
class HistoryWriter final : public HandSink {
public:
    // `noticed` runs on the writer's thread with each text the player is to be told.
    HistoryWriter(std::filesystem::path path, std::function<void(const std::string&)> noticed);
    // How long the end of the program waits for a history that another program holds; the
    // writing of the journal comes after it, well within five seconds in all.
    static constexpr std::chrono::milliseconds quitPatience{4000};

    // Writes what is still queued, then stops the thread: at once, or within quitPatience and
    // the journal's writing when another program holds the file.
    ~HistoryWriter() override;
    HistoryWriter(const HistoryWriter&) = delete;
    HistoryWriter& operator=(const HistoryWriter&) = delete;

    void handFinished(const HandRecord& hand) override;
    void matchDecided(std::int32_t match, std::int32_t result) override;
    // Deletes everything the file holds.
    void reset();
    // Opens the file, so that what it has to tell comes at once; between the hands that come
    // after, the writer makes the figures of an upgraded file step by step.
    void open();
    // `answer` runs on the writer's thread with the totals, once everything queued before is
    // written.
    void readTotals(std::function<void(const HistoryTotals&)> answer);

    // Waits until everything queued so far is done; false when `limit` passed first.
    bool waitUntilDone(std::chrono::milliseconds limit);

private:
    using Work = std::function<void(HistoryDatabase&)>;
    void queue(Work work);
    void run();

    HistoryDatabase database;
    std::function<void(const std::string&)> noticed;
    std::mutex guard;
    std::condition_variable changed;
    std::deque<Work> waiting;
    bool working = false;
    bool stopping = false;
    std::thread worker;
};
