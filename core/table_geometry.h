#pragma once

#include "core/view_ids.h"

#include <array>
#include <cstdint>

// Where things lie on the table, in client pixels of the main window.

struct Rect {
    std::int32_t left, top, right, bottom; // covers left <= x < right, top <= y < bottom
    constexpr std::int32_t width() const { return right - left; }
    constexpr std::int32_t height() const { return bottom - top; }
    constexpr bool contains(std::int32_t x, std::int32_t y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
};

inline constexpr std::int32_t cardWidth = 71;
inline constexpr std::int32_t cardHeight = 96;
inline constexpr std::int32_t holeCardSpacing = 75; // card i of a seat lies at base + 75 * i
inline constexpr std::int32_t boardBaseX = 310;
inline constexpr std::int32_t boardSpacing = 40; // board cards overlap, each 40 pixels further
inline constexpr std::int32_t boardY = 250;

inline constexpr Rect tableRect{0, 0, 800, 600};

// Indexed by AreaId.
inline constexpr std::array<Rect, areaCount> areaRects = {{
    {300, 200, 600, 430}, // board
    {10, 65, 210, 165},   // freak
    {200, 65, 400, 165},  // geek
    {400, 65, 600, 165},  // master
    {600, 65, 800, 165},  // champ
    {600, 275, 800, 400}, // pinhead
    {10, 275, 180, 395},  // you
}};

static_assert(areaRects.back().width() > 0, "a rectangle for every AreaId");

constexpr const Rect& areaRect(AreaId id) {
    return areaRects[indexOf(id)];
}
