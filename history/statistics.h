#pragma once

#include "history/hand_record.h"

#include <array>
#include <cstdint>

// The figures kept for one seat over many hands. Sums are 64-bit: a million hands of money
// overflow 32 bits.
//
// What the figures mean in this game:
// - A seat is dealt in when it had money (a bankroll above 0) as the hand was dealt; a seat
//   without money sits the hand out and counts for nothing. A hand New game dropped counts as
//   dealt, and what the seat had paid into it is lost.
// - Hands won: a pot taken alone counts 1, a pot split between k seats counts 1/k each; the
//   count is kept in sixtieths so that every share of up to six seats is whole.
// - Net money: what the seat took from pots less what it paid into them. The initial cash that
//   the options hand out is no winning, so the money before and after a hand is not used.
// - Biggest pot won: the most the seat took from one pot (its share, when split).
// - Voluntarily put in (VPIP): the seat called or raised before the flop. Blinds are forced and
//   do not count, nor does the big blind's check when nobody raised; the pre-flop answers to
//   the big blind and the human's call of a pending raise do.
// - Pre-flop raise (PFR): the seat raised before the flop.
// - Went to showdown: the seat showed its cards at the showdown (it had not folded and had
//   money). The last opponent left when the human folds wins without showing and did not.
// - Won at showdown: of those hands, the share of pots it took, in sixtieths as above.
// The percentages are of the hands dealt in, won at showdown of the showdowns.
struct SeatFigures {
    std::int64_t dealt = 0;
    std::int64_t wonSixtieths = 0;
    std::int64_t net = 0;
    std::int64_t biggestPot = 0;
    std::int64_t voluntary = 0;
    std::int64_t preflopRaises = 0;
    std::int64_t showdowns = 0;
    std::int64_t showdownWonSixtieths = 0;

    friend bool operator==(const SeatFigures& a, const SeatFigures& b);
    friend bool operator!=(const SeatFigures& a, const SeatFigures& b) { return !(a == b); }
};

// The best hand the human showed: its score (the showdown's order of hands) and the seven cards
// it was made of, the two hole cards first.
struct BestHand {
    std::int32_t score = -1; // none shown yet
    std::array<Card, 7> cards{};

    friend bool operator==(const BestHand& a, const BestHand& b);
};

// The human's matches at one AI level: the level of the match's last hand.
struct MatchFigures {
    std::int64_t played = 0; // every match with a hand in it, over or not
    std::int64_t won = 0;
    std::int64_t lost = 0;

    friend bool operator==(const MatchFigures& a, const MatchFigures& b) {
        return a.played == b.played && a.won == b.won && a.lost == b.lost;
    }
};

// How a match ended, as the history keeps it.
namespace matchresult {
inline constexpr std::int32_t undecided = -1; // still running, or left for New game or Quit
inline constexpr std::int32_t lost = 0;       // the human lost it; else the winner's seatcode
} // namespace matchresult

struct Statistics {
    std::array<SeatFigures, 6> seats{}; // by seatcode - 1
    BestHand best;
    std::array<MatchFigures, 4> levels{}; // by the AI level's item

    SeatFigures& seat(std::int32_t code) { return seats[static_cast<std::size_t>(code - 1)]; }
    const SeatFigures& seat(std::int32_t code) const {
        return seats[static_cast<std::size_t>(code - 1)];
    }
};

// One hand's part in a seat's figures.
SeatFigures seatFigures(const HandRecord& hand, std::int32_t code);
// The best hand of this hand's showdown for the human, or none.
BestHand shownBest(const HandRecord& hand);

// Adds one hand to the seats' figures and the best hand.
void addHand(Statistics& statistics, const HandRecord& hand);
void addFigures(SeatFigures& total, const SeatFigures& part);

// A match's part in the figures of its level: played once, and won or lost by its result.
void addMatch(Statistics& statistics, std::int32_t level, std::int32_t result,
              std::int32_t count = 1);
