#pragma once

#include "core/card.h"
#include "core/table_listener.h"
#include "core/table_state.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The game in short spoken sentences, for a player who hears the table instead of seeing it:
// what happened since the last time the news were taken ("Your cards: ace of spades, king of
// hearts. Champ small blind 1, Pinhead big blind 2, Freak calls 2.") closed by what the human
// may do now, and the whole table on demand. It listens to the table and reads the table state
// only for the money, the pot and whose turn it is.
class SpokenPlay : public TableListener {
public:
    // Runs after every sentence it takes.
    std::function<void()> sentenceAdded;

    // The sentences since the last call, then, on the human's turn, the pot and what a call
    // costs; after a hand, the money of the human and of the winners. Empty when nothing
    // happened.
    std::string takeNews(const TableState& state);
    // Your cards, the board, the pot, every seat's money and what to call.
    std::string wholeTable(const TableState& state) const;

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

private:
    // A sentence of its own; it closes the chain of actions before it.
    void say(std::string sentence);
    // One action of a chain: the actions that follow one another make one sentence.
    void sayInChain(std::string action);

    // News nobody takes for a long time (a replay played before the window shows) are kept only
    // as far back as a reader is ever told them: the reader hears the last thousand characters.
    static constexpr std::size_t keptCharacters = 4096;
    void keepLatest();

    std::vector<std::string> sentences;
    std::size_t sentenceCharacters = 0;
    bool chainOpen = false;
    // The hand ended since the news were last taken: they close with the new money.
    bool handEnded = false;
    std::vector<std::int32_t> winners;
    std::optional<std::pair<Card, Card>> yourCards;
    std::vector<Card> board;
};

// What the human's Check/Call costs now: a pending raise costs the whole amount to call (before
// the flop the small bet), and with none pending the click checks.
std::int32_t costToCall(const TableState& state);
// The hand is still being played and the next action is the human's.
bool humansTurn(const TableState& state);
