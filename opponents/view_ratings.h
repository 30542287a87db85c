#pragma once

#include "core/table_state.h"
#include "opponents/hand_rating.h"

#include <cstdint>

// The ratings of the views of a table (street_view.h), each rateSevenCards of the view's seven
// cards. Most views of a hand are rated several times: on each street every opponent that acts
// rates the board alone, its own view and, for its peek, the human's view, and the showdown
// rates the river's views again. So the ratings this thread made lately are kept with the cards
// they were made from, and given again while the view's cards are those.

// The board alone on this street: the rating of boardView.
HandRating boardViewRating(const TableState& state);
// The seat's view on this street: the rating of seatView.
HandRating seatViewRating(const TableState& state, std::int32_t seatcode);
// The seat's two hole cards and the whole board, whatever the street, as the showdown rates them.
HandRating wholeHandRating(const TableState& state, std::int32_t seatcode);
