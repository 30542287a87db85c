#pragma once

#include "core/table_listener.h"

#include <vector>

// Passes everything the table tells to each of several listeners, in the order they were added:
// the hand log and the history hear the same game.
class ListenerList final : public TableListener {
public:
    ListenerList() = default;
    ListenerList(std::initializer_list<TableListener*> listeners) : members(listeners) {}
    void add(TableListener& listener) { members.push_back(&listener); }

    void handDealt(std::int32_t smallblind, std::int32_t bigblind) override;
    void yourCardsDealt(Card first, Card second) override;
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
    std::vector<TableListener*> members;
};
