#pragma once

#include "core/table_listener.h"
#include "core/table_state.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// The moments the game has a sound for, in the order they are played when one action leads to
// several: the cards, a raise, the pot, the match, and last that the human is to act.
enum class SoundEvent : std::uint8_t {
    cardsDealt, // the hand is dealt, or the board turns up new cards
    raise,      // an opponent raises
    potTaken,   // the human takes the pot, or a share of it
    potLost,    // the human showed down and others took the pot
    matchOver,
    yourTurn,
    count
};
inline constexpr std::size_t soundEventCount = static_cast<std::size_t>(SoundEvent::count);

struct SoundName {
    SoundEvent event;
    // The event's name in a desktop sound theme, which may give it a sound of its own.
    std::string_view themeName;
    // The game's own sound for it, a file of the sounds folder.
    std::string_view file;
};

// clang-format off
inline constexpr std::array<SoundName, soundEventCount> soundNames = {{
    {SoundEvent::cardsDealt, "quillane-cards-dealt", "cards-dealt.wav"},
    {SoundEvent::raise,      "quillane-raise",       "raise.wav"},
    {SoundEvent::potTaken,   "quillane-pot-taken",   "pot-taken.wav"},
    {SoundEvent::potLost,    "quillane-pot-lost",    "pot-lost.wav"},
    {SoundEvent::matchOver,  "quillane-match-over",  "match-over.wav"},
    {SoundEvent::yourTurn,   "quillane-your-turn",   "your-turn.wav"},
}};
// clang-format on

const SoundName& soundName(SoundEvent event);

// Hears the table and tells which sounds what happened since the last time calls for: each
// moment once, in the order of SoundEvent, closed by the human's turn when it is the human's
// to act. It reads the table state only for whose turn it is.
class TableSounds : public TableListener {
public:
    // Runs after every event of the table that may call for a sound.
    std::function<void()> heard;

    // The sounds since the last call; empty when nothing happened at the table.
    std::vector<SoundEvent> take(const TableState& state);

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
    void mark(SoundEvent event);
    void happened();

    std::array<bool, soundEventCount> marked{};
    bool anything = false;
    // The human's hand is shown at this showdown; an opponent took (a share of) the pot.
    bool youShowed = false;
    bool othersWon = false;
};
