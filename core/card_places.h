#pragma once

#include "core/seat_table.h"
#include "core/table_geometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The seventeen places where the table shows a card, and which of their pixels tell what lies
// there. A board card covers the right part of the one before it, so only its left 40 columns
// belong to it alone (the last one shows whole); the columns that its left neighbour never
// reaches show the table tile when no card lies there.
struct CardPlace {
    std::string_view area; // the card area in the painted key: "you" .. "pinhead", "board"
    std::int32_t x;        // the card's top-left corner
    std::int32_t y;
    Rect face; // shows the card that was drawn here, when it was drawn after its neighbours
    Rect bare; // shows the tile when no card lies here
};

inline constexpr std::size_t cardPlaceCount = 17;
inline constexpr std::size_t boardPlaceCount = 5;
// The columns of a board card that the card drawn before it covers.
inline constexpr std::int32_t boardOverlap = cardWidth - boardSpacing;

namespace detail {
constexpr CardPlace holePlace(std::int32_t code, std::int32_t i) {
    const SeatInfo& info = seatInfo(code);
    const std::int32_t x = info.cardx + holeCardSpacing * i;
    const Rect card{x, info.cardy, x + cardWidth, info.cardy + cardHeight};
    return {info.name, x, info.cardy, card, card};
}

constexpr CardPlace boardPlace(std::int32_t j) {
    const std::int32_t x = boardBaseX + boardSpacing * j;
    const bool last = j + 1 == static_cast<std::int32_t>(boardPlaceCount);
    const std::int32_t faceRight = last ? x + cardWidth : x + boardSpacing;
    const std::int32_t bareLeft = j == 0 ? x : x + boardOverlap;
    return {"board", x, boardY, Rect{x, boardY, faceRight, boardY + cardHeight},
            Rect{bareLeft, boardY, faceRight, boardY + cardHeight}};
}

constexpr std::array<CardPlace, cardPlaceCount> makeCardPlaces() {
    std::array<CardPlace, cardPlaceCount> places{};
    std::size_t next = 0;
    for (const std::int32_t code : allSeats) {
        places[next++] = holePlace(code, 0);
        places[next++] = holePlace(code, 1);
    }
    for (std::int32_t j = 0; j < static_cast<std::int32_t>(boardPlaceCount); ++j) {
        places[next++] = boardPlace(j);
    }
    return places;
}
} // namespace detail

// In the painted key's order: you, Freak, Geek, Master, Champ, Pinhead, each in slot order, then
// the board from slot 64.
inline constexpr std::array<CardPlace, cardPlaceCount> cardPlaces = detail::makeCardPlaces();

// What a place holds: a card picture (0..51 a face, 52 and 53 the backs), no card, or pixels
// that match no card and no tile (a painting fault).
inline constexpr std::int32_t noCard = -1;
inline constexpr std::int32_t unreadable = -2;

// As the painted key writes it: a card's two letters, "back", "" where no card shows, and "?"
// for unreadable pixels.
std::string shownAs(std::int32_t picture);
