#pragma once

#include "core/table_state.h"
#include "opponents/hand_rating.h"

#include <algorithm>
#include <cstdint>

// The seven cards as a seat sees them on the current street: the board dealt so far, with
// placeholders for the cards still to come.

// The board alone: placeholders stand in the two hole-card places too.
SevenCards boardView(const TableState& state);
// The board as `viewStreet` (preflop .. river) shows it, behind the two given cards.
SevenCards viewOn(const TableState& state, std::int32_t viewStreet, const Card& first,
                  const Card& second);
// The street whose board the views show now: before the deal's first street and after the last
// one, the nearest street (nothing dealt, or the whole board).
// Inline: every rating of a view asks for it.
inline std::int32_t viewStreetOf(const TableState& state) {
    return std::clamp(state.street, streetcode::preflop, streetcode::river);
}
// What stands in the two hole-card places of the board alone.
inline constexpr Card firstHolePlaceholder = Card::placeholder(-45);
inline constexpr Card secondHolePlaceholder = Card::placeholder(-55);

// The seat's two hole cards over the board of this street.
SevenCards seatView(const TableState& state, std::int32_t seatcode);

// The rating of a view as the opponents read it on `street`: hole cards close in rank count
// only before the flop, and on the river nothing is a draw any more.
HandRating rateOnStreet(const SevenCards& view, std::int32_t street);

// The score of the board alone on this street.
std::int32_t boardscore(const TableState& state);

// An opponent's own hand on this street. Its score is 0 when it only repeats the board's own
// score, however good the side cards: the hole cards add nothing.
HandRating scoreopponent(const TableState& state, std::int32_t seatcode);
