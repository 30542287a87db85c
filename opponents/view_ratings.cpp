#include "opponents/view_ratings.h"

#include "core/seat_table.h"
#include "opponents/street_view.h"

#include <array>
#include <cstdint>

namespace {
// A view is told by the street whose board it shows, its first two cards and the board as
// dealt: the same three give the same seven cards.
struct Remembered {
    std::int32_t viewStreet = 0; // 0: nothing kept here yet
    Card first;
    Card second;
    std::array<Card, slot::boardCount> board{};
    HandRating rating;
};

// Places for the views of a hand, about thirty, and for some of the hand before; a view that
// finds its place taken by another is rated anew and takes it.
constexpr int placeBits = 7;
thread_local std::array<Remembered, std::size_t{1} << placeBits> remembered;

std::uint32_t cardNumber(const Card& card) {
    return static_cast<std::uint32_t>(card.suit) * 16u + static_cast<std::uint32_t>(card.rank);
}

std::uint32_t differs(const Card& a, const Card& b) {
    return static_cast<std::uint32_t>(a.suit ^ b.suit) |
           static_cast<std::uint32_t>(a.rank ^ b.rank);
}

// The view's cards are read from the table, not from a view built for the purpose: a view is
// built just before it is rated, and reading it back whole would wait for its stores.
HandRating rememberedRating(const TableState& state, std::int32_t viewStreet, const Card& first,
                            const Card& second) {
    // The place is found from the street and the first two cards alone, which tell the views of
    // one hand apart: they all show the same board.
    const std::uint32_t mixed = static_cast<std::uint32_t>(viewStreet) * 0xC2B2AE3Du +
                                cardNumber(first) * 0x9E3779B1u + cardNumber(second) * 0x85EBCA77u;
    Remembered& place = remembered[mixed >> (32 - placeBits)];

    std::uint32_t difference = static_cast<std::uint32_t>(place.viewStreet ^ viewStreet) |
                               differs(place.first, first) | differs(place.second, second);
    for (std::int32_t j = 0; j < slot::boardCount; ++j) {
        difference |= differs(place.board[static_cast<std::size_t>(j)], state.board(j));
    }
    if (difference != 0) {
        place.viewStreet = viewStreet;
        place.first = first;
        place.second = second;
        for (std::int32_t j = 0; j < slot::boardCount; ++j) {
            place.board[static_cast<std::size_t>(j)] = state.board(j);
        }
        place.rating = rateSevenCards(viewOn(state, viewStreet, first, second));
    }
    return place.rating;
}
} // namespace

HandRating boardViewRating(const TableState& state) {
    return rememberedRating(state, viewStreetOf(state), firstHolePlaceholder,
                            secondHolePlaceholder);
}

HandRating seatViewRating(const TableState& state, std::int32_t seatcode) {
    const SeatInfo& seat = seatInfo(seatcode);
    return rememberedRating(state, viewStreetOf(state), state.card(seat.holeslots[0]),
                            state.card(seat.holeslots[1]));
}

HandRating wholeHandRating(const TableState& state, std::int32_t seatcode) {
    const SeatInfo& seat = seatInfo(seatcode);
    return rememberedRating(state, streetcode::river, state.card(seat.holeslots[0]),
                            state.card(seat.holeslots[1]));
}
