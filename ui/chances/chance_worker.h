#pragma once

#include "chances/pot_chance.h"

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// Works out the human's chance of taking the pot away from the user-interface thread, so that
// no click waits for it. Only the last question counts: asking again, or dropping, stops the
// work on an earlier one, and an answer that comes after a newer question is thrown away.
class ChanceWorker : public QObject {
public:
    // Runs on the user-interface thread with the answer to the last question, in thousandths.
    using Answered = std::function<void(std::int32_t thousandths)>;

    explicit ChanceWorker(Answered answered, QObject* parent = nullptr);
    ~ChanceWorker() override;

    void ask(const ChanceQuestion& question);
    // Nothing is wanted any more.
    void drop();

private:
    void work();
    // Under the lock: stops the question being worked on and forgets the one waiting.
    void stopWorkLocked();

    Answered answered;
    std::mutex guard;
    std::condition_variable wake;
    std::optional<ChanceQuestion> waiting;
    std::shared_ptr<StopFlag> working; // the stop flag of the question being worked on
    std::uint64_t asked = 0;           // how many questions have been asked or dropped
    bool quitting = false;
    std::thread thread; // from the first question on
};
