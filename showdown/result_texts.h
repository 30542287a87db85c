#pragma once

#include "core/table_state.h"

#include <cassert>
#include <cstdint>
#include <string_view>

// A set of seats, one bit per seat: bit seatcode - 1.
using SeatSet = std::uint8_t;

constexpr SeatSet seatBit(std::int32_t seatcode) {
    assert(isSeatCode(seatcode));
    return static_cast<SeatSet>(1u << (seatcode - 1));
}

constexpr bool contains(SeatSet seats, std::int32_t seatcode) {
    return (seats & seatBit(seatcode)) != 0;
}

// The result line for a non-empty set of winners ("you and freak win", "it's a tie ").
std::string_view resulttext(SeatSet winners);

// The message that ends the match when the seat has reached the target ("You win!").
std::string_view matchendtext(std::int32_t seatcode);
