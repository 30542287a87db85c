#pragma once

#include <cstdint>
#include <utility>

// The game's one pseudo-random generator: a 64-bit linear congruential state whose draws are
// bits 32..62. Every random choice of the game is next() modulo N, so the order of draws decides
// every later card and decision.
class RandomSource {
public:
    void seed(std::uint32_t x) { state = static_cast<std::uint32_t>(x * 22695477u + 1u); }

    std::int32_t next() {
        state = state * multiplier + 1u;
        return drawOf(state);
    }

    // The same two numbers as two calls of next(). The second state is reached from the first
    // one's predecessor in a single step, so the two multiplications need not wait on each other.
    std::pair<std::int32_t, std::int32_t> nextTwo() {
        const std::uint64_t first = state * multiplier + 1u;
        state = state * (multiplier * multiplier) + (multiplier + 1u);
        return {drawOf(first), drawOf(state)};
    }

    // The same as below(n) twice, worked unsigned: a draw is never negative, so the remainders
    // are the same, and they index a table without being sign-extended first.
    std::pair<std::uint32_t, std::uint32_t> twoBelow(std::uint32_t n) {
        const auto [first, second] = nextTwo();
        return {static_cast<std::uint32_t>(first) % n, static_cast<std::uint32_t>(second) % n};
    }

    // A number below n (n > 0).
    std::int32_t below(std::int32_t n) { return next() % n; }

    // A percentage draw with value chance: holds for chance - 1 of the 100 draws.
    bool percentage(std::int32_t chance) { return below(100) > 100 - std::int64_t{chance}; }

    std::uint64_t state = 0;

private:
    static constexpr std::uint64_t multiplier = 0x15A00004E35ull;

    static constexpr std::int32_t drawOf(std::uint64_t s) {
        return static_cast<std::int32_t>((s >> 32) & 0x7FFFFFFFu);
    }
};
