#pragma once

#include <cstdint>

// Money has no floor and no ceiling in the game's rules. At the limits of 32 bits it wraps
// around, as two's-complement arithmetic does, instead of meeting undefined behaviour.
constexpr std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// Integer division truncating toward zero; the one quotient that does not fit (the lowest
// number divided by -1) wraps like the others. The divisor must not be 0.
constexpr std::int32_t wrapDiv(std::int32_t a, std::int32_t b) {
    return b == -1 ? wrapSub(0, a) : a / b;
}
