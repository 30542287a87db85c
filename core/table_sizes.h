#pragma once

#include <array>
#include <cstdint>

// The sizes the player can show the table at, in percent of its own pixels. The whole window
// grows with it, text and cards together; what the game does and shows stays the same.
inline constexpr std::array<std::int32_t, 5> tableSizes = {100, 150, 200, 250, 300};
inline constexpr std::int32_t normalTableSize = 100;

constexpr bool isTableSize(std::int32_t percent) {
    for (const std::int32_t size : tableSizes) {
        if (size == percent) {
            return true;
        }
    }
    return false;
}

// A kept value the game does not offer (a hand-edited file) shows the table at its own size.
constexpr std::int32_t tableSizeOrNormal(std::int32_t percent) {
    return isTableSize(percent) ? percent : normalTableSize;
}

// One step up or down the list; the ends stay where they are.
constexpr std::int32_t largerTableSize(std::int32_t percent) {
    for (const std::int32_t size : tableSizes) {
        if (size > percent) {
            return size;
        }
    }
    return tableSizes.back();
}

constexpr std::int32_t smallerTableSize(std::int32_t percent) {
    for (auto size = tableSizes.rbegin(); size != tableSizes.rend(); ++size) {
        if (*size < percent) {
            return *size;
        }
    }
    return tableSizes.front();
}
