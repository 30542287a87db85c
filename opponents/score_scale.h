#pragma once

#include <cstdint>

// The scorer's scale. A hand's score is the base of its category plus a rank (0 = deuce ..
// 12 = ace), and the bases lie far enough apart that every score of a category is above all
// scores of the categories below it.
namespace handscore {
inline constexpr std::int32_t highCard = 0;         // + the highest rank
inline constexpr std::int32_t onePair = 100;        // + the rank of the pair
inline constexpr std::int32_t twoPairs = 200;       // + the rank of the higher pair
inline constexpr std::int32_t threeOfAKind = 300;   // + the rank of the three
inline constexpr std::int32_t straight = 400;       // + the top rank of the run
inline constexpr std::int32_t flush = 450;          // + the highest rank of the suit
inline constexpr std::int32_t fullHouse = 500;      // + the rank of the three
inline constexpr std::int32_t fourOfAKind = 800;    // + the rank of the four
inline constexpr std::int32_t straightFlush = 1000; // one value, whatever its height
} // namespace handscore
