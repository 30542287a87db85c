#include "opponents/street_view.h"

#include "core/branch_free.h"
#include "core/seat_table.h"
#include "opponents/view_ratings.h"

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

// The placeholders of the table above, made once.
constexpr std::array<std::array<Card, 5>, 4> placeholdersByStreet = [] {
    std::array<std::array<Card, 5>, 4> rows{};
    for (std::size_t street = 0; street < rows.size(); ++street) {
        for (std::size_t j = 0; j < rows[street].size(); ++j) {
            rows[street][j] = Card::placeholder(boardViewByStreet[street][j]);
        }
    }
    return rows;
}();

} // namespace

SevenCards viewOn(const TableState& state, std::int32_t viewStreet, const Card& first,
                  const Card& second) {
    SevenCards view;
    view[0] = first;
    view[1] = second;
    const auto& row = boardViewByStreet[static_cast<std::size_t>(viewStreet - streetcode::preflop)];
    const auto& placeholders =
        placeholdersByStreet[static_cast<std::size_t>(viewStreet - streetcode::preflop)];
    for (std::size_t j = 0; j < row.size(); ++j) {
        // Read from a table of the two places, not chosen by a branch: which board cards a view
        // holds changes with the street from view to view.
        const std::int32_t stand = row[j];
        const bool onBoard = stand > 0;
        const Card* const places[2] = {&placeholders[j],
                                       &state.board(selected(onBoard, stand - 1, 0))};
        view[2 + j] = *places[onBoard];
    }
    return view;
}

SevenCards boardView(const TableState& state) {
    return viewOn(state, viewStreetOf(state), firstHolePlaceholder, secondHolePlaceholder);
}

SevenCards seatView(const TableState& state, std::int32_t seatcode) {
    const SeatInfo& seat = seatInfo(seatcode);
    return viewOn(state, viewStreetOf(state), state.card(seat.holeslots[0]),
                  state.card(seat.holeslots[1]));
}

namespace {
// How the opponents read a rating on `street`.
HandRating readOnStreet(HandRating rating, std::int32_t street) {
    rating.closecards = rating.closecards & (street == streetcode::preflop);
    if (street == streetcode::river) {
        rating.straightdraw = false;
        rating.flushdraw = false;
    }
    return rating;
}
} // namespace

HandRating rateOnStreet(const SevenCards& view, std::int32_t street) {
    return readOnStreet(rateSevenCards(view), street);
}

std::int32_t boardscore(const TableState& state) {
    return boardViewRating(state).score;
}

HandRating scoreopponent(const TableState& state, std::int32_t seatcode) {
    const std::int32_t board = boardViewRating(state).score;
    HandRating own = readOnStreet(seatViewRating(state, seatcode), state.street);
    if (own.score == board) {
        own.score = 0;
    }
    return own;
}
