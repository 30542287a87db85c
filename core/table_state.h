#pragma once

#include "core/card.h"
#include "core/random_source.h"

#include <array>
#include <cassert>
#include <cstdint>

// Seats are numbered by seatcode; the play order runs by falling seatcode:
// Freak, Geek, Master, Champ, Pinhead, you, then Freak again.
namespace seatcode {
inline constexpr std::int32_t pinhead = 1;
inline constexpr std::int32_t champ = 2;
inline constexpr std::int32_t master = 3;
inline constexpr std::int32_t geek = 4;
inline constexpr std::int32_t freak = 5;
inline constexpr std::int32_t you = 6;
} // namespace seatcode

constexpr bool isSeatCode(std::int32_t code) {
    return code >= seatcode::pinhead && code <= seatcode::you;
}

struct Seat {
    std::int32_t bankroll = 0;
    bool folded = false;
    // Opponents only: this seat made the raise the human has not answered yet (or posted the
    // big blind of this hand). At most one seat has it set.
    bool raised = false;
};

// The betting rounds of a hand by their number in `street`, then the end of the hand.
namespace streetcode {
inline constexpr std::int32_t preflop = 1; // the two hole cards, before any board card
inline constexpr std::int32_t flop = 2;    // three board cards
inline constexpr std::int32_t turn = 3;    // the fourth
inline constexpr std::int32_t river = 4;   // the fifth
inline constexpr std::int32_t handOver = 5;
} // namespace streetcode

// Card slot numbers used by the table.
namespace slot {
inline constexpr std::int32_t board = 64; // five cards, 64..68
inline constexpr std::int32_t boardCount = 5;
inline constexpr std::int32_t count = 69;
} // namespace slot

// Everything the game knows between two actions of the user. A plain, copyable record.
struct TableState {
    std::array<Seat, 7> seats{}; // indexed by seatcode 1..6; entry 0 is unused

    std::array<Card, 52> deck{};
    std::array<Card, slot::count> slots{};
    RandomSource random{};

    // Match settings and bet sizes.
    std::int32_t initialcash = 0;
    std::int32_t untilcash = 0;
    std::int32_t smallbet = 0;
    std::int32_t bigbet = 0;
    std::int32_t smallblind = 0;
    std::int32_t bigblind = 0;

    // The current hand.
    std::int32_t street = 0; // a streetcode; 0 before the first hand
    std::int32_t pot = 0;
    std::int32_t bigBlindSeat = 0;
    std::int32_t leadseat = 0;
    std::int32_t tocall = 0;
    std::int32_t raiseamount = 0;
    std::int32_t opponentsOut = 0;
    bool quietwin = false;

    // What the opponents go by: the AI level of this hand and the human's betting style.
    std::int32_t levelfactor = 0;
    std::int32_t handsDealt = 0;
    std::int32_t betsum = 0;
    bool aggressive = false;

    // Display choices.
    std::int32_t backgroundindex = 0;
    std::int32_t cardBack = 0;

    Seat& seat(std::int32_t code) {
        assert(isSeatCode(code));
        return seats[static_cast<std::size_t>(code)];
    }
    const Seat& seat(std::int32_t code) const {
        assert(isSeatCode(code));
        return seats[static_cast<std::size_t>(code)];
    }
    Card& card(std::int32_t slotNumber) {
        assert(slotNumber >= 0 && slotNumber < slot::count);
        return slots[static_cast<std::size_t>(slotNumber)];
    }
    const Card& card(std::int32_t slotNumber) const {
        assert(slotNumber >= 0 && slotNumber < slot::count);
        return slots[static_cast<std::size_t>(slotNumber)];
    }
    const Card& board(std::int32_t index) const {
        assert(index >= 0 && index < slot::boardCount);
        return card(slot::board + index);
    }

    bool hasMoney(std::int32_t code) const { return seat(code).bankroll > 0; }
    // A seat is in the hand when it has money and has not folded. Both are read, with no
    // branch between them: which seats have folded follows the play.
    bool inHand(std::int32_t code) const { return hasMoney(code) & !seat(code).folded; }
};
