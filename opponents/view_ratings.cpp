#include "opponents/view_ratings.h"

#include "core/seat_table.h"
#include "opponents/street_view.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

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

// A card's suit and rank as the one word they fill, so that two cards compare in one step.
std::uint64_t cardBits(const Card& card) {
    static_assert(sizeof(Card) == sizeof(std::uint64_t), "a card is its suit and rank");
    std::uint64_t bits = 0;
    std::memcpy(&bits, &card, sizeof bits);
    return bits;
}

std::uint64_t differs(const Card& a, const Card& b) {
    return cardBits(a) ^ cardBits(b);
}

// Rates the view anew and keeps it in its place. Never inlined into the look-up below, so that a
// view found in its place, most of them, costs the comparison and little else: no registers
// saved for the rating, no stack made for the view.
[[gnu::noinline]] HandRating rateAndKeep(Remembered& place, const TableState& state,
                                         std::int32_t viewStreet, const Card& first,
                                         const Card& second) {
    place.viewStreet = viewStreet;
    place.first = first;
    place.second = second;
    for (std::int32_t j = 0; j < slot::boardCount; ++j) {
        place.board[static_cast<std::size_t>(j)] = state.board(j);
    }
    place.rating = rateSevenCards(viewOn(state, viewStreet, first, second));
    return place.rating;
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

    std::uint64_t difference = static_cast<std::uint32_t>(place.viewStreet ^ viewStreet) |
                               differs(place.first, first) | differs(place.second, second);
    for (std::int32_t j = 0; j < slot::boardCount; ++j) {
        difference |= differs(place.board[static_cast<std::size_t>(j)], state.board(j));
    }
    if (difference != 0) {
        return rateAndKeep(place, state, viewStreet, first, second);
    }
    return place.rating;
}

// Before the flop a seat's view holds its two hole cards and placeholders, nothing else: it is
// rated once for every two cards, when first asked for, by the same rating of the same seven
// cards. Every hand deals new hole cards, so the views before the flop are the ones a remembered
// rating would have to make anew each hand.
constexpr std::int32_t cardCount = 52;

HandRating preflopRating(const Card& first, const Card& second) {
    static const std::vector<HandRating> ratings = [] {
        const TableState noBoard; // a view before the flop reads no board card
        std::vector<HandRating> made(std::size_t{cardCount * cardCount});
        for (std::int32_t a = 0; a < cardCount; ++a) {
            for (std::int32_t b = 0; b < cardCount; ++b) {
                made[static_cast<std::size_t>(a * cardCount + b)] =
                    rateSevenCards(viewOn(noBoard, streetcode::preflop, Card::fromPictureIndex(a),
                                          Card::fromPictureIndex(b)));
            }
        }
        return made;
    }();
    return ratings[static_cast<std::size_t>(first.pictureIndex() * cardCount +
                                            second.pictureIndex())];
}
} // namespace

HandRating boardViewRating(const TableState& state) {
    return rememberedRating(state, viewStreetOf(state), firstHolePlaceholder,
                            secondHolePlaceholder);
}

HandRating seatViewRating(const TableState& state, std::int32_t seatcode) {
    const SeatInfo& seat = seatInfo(seatcode);
    const Card& first = state.card(seat.holeslots[0]);
    const Card& second = state.card(seat.holeslots[1]);
    const std::int32_t viewStreet = viewStreetOf(state);
    if (viewStreet == streetcode::preflop && first.isReal() && second.isReal()) {
        return preflopRating(first, second);
    }
    return rememberedRating(state, viewStreet, first, second);
}

HandRating wholeHandRating(const TableState& state, std::int32_t seatcode) {
    const SeatInfo& seat = seatInfo(seatcode);
    return rememberedRating(state, streetcode::river, state.card(seat.holeslots[0]),
                            state.card(seat.holeslots[1]));
}
