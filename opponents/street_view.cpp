#include "opponents/street_view.h"

#include "core/seat_table.h"
#include "opponents/remembered_ratings.h"

#include <algorithm>
#include <array>

namespace {
// What stands in view positions 2..6 on each street: a number from 1 to 5 is that board card,
// a negative number a placeholder of that suit and rank.
constexpr std::array<std::array<std::int32_t, 5>, 4> boardViewByStreet = {{
    {-12, -33, -27, -23, -17}, // street 1: no board yet
    {1, 2, 3, -23, -17},       // street 2: the flop
    {1, 2, 3, 4, -10},         // street 3: the turn
    {1, 2, 3, 4, 5},           // street 4: the river
}};

constexpr std::int32_t firstHolePlaceholder = -45;
constexpr std::int32_t secondHolePlaceholder = -55;

void putHoleCards(SevenCards& view, const TableState& state, std::int32_t seatcode) {
    const SeatInfo& seat = seatInfo(seatcode);
    view[0] = state.card(seat.holeslots[0]);
    view[1] = state.card(seat.holeslots[1]);
}
} // namespace

SevenCards boardView(const TableState& state) {
    SevenCards view;
    view[0] = Card::placeholder(firstHolePlaceholder);
    view[1] = Card::placeholder(secondHolePlaceholder);
    // Before the deal's first street and after the last one the view is that of the nearest
    // street: nothing dealt, or the whole board.
    const std::int32_t street = std::clamp(state.street, streetcode::preflop, streetcode::river);
    const auto& row = boardViewByStreet[static_cast<std::size_t>(street - streetcode::preflop)];
    for (std::size_t j = 0; j < row.size(); ++j) {
        const std::int32_t stand = row[j];
        view[2 + j] = stand > 0 ? state.board(stand - 1) : Card::placeholder(stand);
    }
    return view;
}

SevenCards seatView(const TableState& state, std::int32_t seatcode) {
    SevenCards view = boardView(state);
    putHoleCards(view, state, seatcode);
    return view;
}

HandRating rateOnStreet(const SevenCards& view, std::int32_t street) {
    HandRating rating = rememberedRating(view);
    rating.closecards = rating.closecards && street == streetcode::preflop;
    if (street == streetcode::river) {
        rating.straightdraw = false;
        rating.flushdraw = false;
    }
    return rating;
}

std::int32_t boardscore(const TableState& state) {
    return rememberedRating(boardView(state)).score;
}

HandRating scoreopponent(const TableState& state, std::int32_t seatcode) {
    SevenCards view = boardView(state);
    const std::int32_t board = rememberedRating(view).score;
    putHoleCards(view, state, seatcode);
    HandRating own = rateOnStreet(view, state.street);
    if (own.score == board) {
        own.score = 0;
    }
    return own;
}
