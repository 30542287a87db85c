#pragma once

#include "showdown/result_texts.h"

#include <array>
#include <cstdint>

// A seat's final hand as the showdown orders it: by score, then by kicker between equal scores.
struct ShowHand {
    std::int32_t showscore = 0;
    std::int32_t showkicker = 0;
};

// Indexed by seatcode; entry 0 is unused.
using ShowHands = std::array<ShowHand, 7>;

// The seats whose hand ranks highest among all six; several when they are equal.
SeatSet bestHands(const ShowHands& hands);

// How many seats the set holds.
std::int32_t seatCount(SeatSet seats);
