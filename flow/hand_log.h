#pragma once

#include "core/table_listener.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// The log of the match: one line per thing that happened at the table, grouped by hand, for the
// last thousand hands. It listens to the table and keeps compact entries; the text of a line is
// made when it is read.
class HandLog : public TableListener {
public:
    static constexpr std::size_t keptHands = 1000;

    enum class Kind : std::uint8_t {
        dealt,    // amount: small blind, other: big blind
        acts,     // detail: the SeatAction; amount: paid into the pot, other: the pot after
        board,    // detail: the street; cards
        shown,    // cards: the two hole cards; other: the hand's score
        won,      // detail: how many share the pot; amount: the share, other: the pot
        taken,    // amount: the pot
        matchEnd, // seat: the winner, 0 when the human lost
        newMatch, // amount: every seat's cash
        bets,     // amount: small bet, other: big bet
        option,   // detail: the GameOption; amount: its value
        chance,   // amount: the human's chance of taking the pot, in thousandths
    };

    // One line, in 16 bytes.
    struct Entry {
        Kind kind = Kind::dealt;
        std::uint8_t seat = 0;
        std::uint8_t detail = 0;
        std::uint8_t count = 0;              // cards held
        std::array<std::uint8_t, 3> cards{}; // picture indexes
        std::int32_t amount = 0;
        std::int32_t other = 0;
    };

    struct Hand {
        std::int32_t number = 0; // 1 for the first hand dealt since the log began
        std::vector<Entry> entries;
    };

    // Oldest first; the last one is the hand being played.
    const std::deque<Hand>& hands() const { return kept; }

    static std::string lineText(const Entry& entry);
    static std::vector<std::string> lines(const Hand& hand);
    // The whole log: each hand's lines, a blank line between hands.
    std::string text() const;

    // Runs after every line the log takes.
    std::function<void()> lineAdded;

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

    // The human's chance of taking the pot at the human's turn, in thousandths, while the player
    // has it shown.
    void chanceShown(std::int32_t thousandths);

private:
    void openHand();
    void add(const Entry& entry);

    std::deque<Hand> kept;
    std::int32_t handsDealt = 0;
    // New game opens the hand that its deal goes on.
    bool awaitingDeal = false;
};
