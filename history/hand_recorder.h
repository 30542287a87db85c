#pragma once

#include "core/table_listener.h"
#include "core/table_state.h"
#include "history/hand_record.h"
#include "history/statistics.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Where finished hands go: the history's writer, or a test's list.
class HandSink {
public:
    virtual ~HandSink() = default;
    virtual void handFinished(const HandRecord& hand) = 0;
    // The match of that number (the run's own count) has ended: matchresult or the winner.
    virtual void matchDecided(std::int32_t match, std::int32_t result) = 0;
};

// Where the hands go when the game keeps no history: nowhere.
HandSink& discardedHands();

// Listens to the table as the hand log does and makes one record of every hand that ends or is
// dropped by New game, with what happened before its deal since the last hand. It reads the
// cards and the bankrolls from the table state, which the listener's calls do not carry. It also
// keeps the figures of this run. A hand still in play when the run ends is not recorded.
class HandRecorder : public TableListener {
public:
    using Clock = std::function<std::int64_t()>;

    HandRecorder(const TableState& state, HandSink& sink, Clock clock = wallClock);

    // The figures of the hands and matches recorded since the run began or was reset.
    Statistics runStatistics() const;
    // Forgets this run's figures; the hand in play is recorded when it ends, as before.
    void forgetRun();

    static std::int64_t wallClock();

    void handDealt(std::int32_t smallblind, std::int32_t bigblind) override;
    void seatActs(std::int32_t seat, SeatAction action, std::int32_t amount,
                  std::int32_t pot) override;
    void boardShown(std::int32_t street, const Card* cards, std::int32_t count) override;
    void handShown(std::int32_t seat, Card first, Card second, std::int32_t score) override;
    void potWon(std::int32_t seat, std::int32_t share, std::int32_t pot,
                std::int32_t winners) override;
    void potTaken(std::int32_t pot) override;
    void matchEnds(std::int32_t winner) override;
    void newMatch(std::int32_t cash) override;
    void betsChanged(std::int32_t smallbet, std::int32_t bigbet) override;
    void optionChanged(GameOption option, std::int32_t value) override;

private:
    void note(const HandRecord::Event& event);
    void finish(HandRecord::Ending ending);

    const TableState& state;
    HandSink& sink;
    Clock clock;
    std::optional<HandRecord> inPlay;
    std::vector<HandRecord::Event> beforeDeal;
    std::int32_t winnersPaid = 0;
    std::int32_t level = 0; // every run starts at Amateur
    std::int32_t match = 1;
    std::int32_t handsInMatch = 0;
    std::int32_t matchResult = matchresult::undecided;
    std::int32_t matchLevel = 0;

    Statistics run;          // the hands, and the matches that are over
    bool matchInRun = false; // the current match has a hand recorded in `run`
};
