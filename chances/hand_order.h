#pragma once

#include <cstdint>

// The showdown's order of a hand: score first, kicker between equal scores.
struct ScoreAndKicker {
    std::int32_t score = 0;
    std::int32_t kicker = 0;

    friend constexpr bool operator==(ScoreAndKicker a, ScoreAndKicker b) {
        return a.score == b.score && a.kicker == b.kicker;
    }
    friend constexpr bool operator!=(ScoreAndKicker a, ScoreAndKicker b) { return !(a == b); }
    friend constexpr bool operator<(ScoreAndKicker a, ScoreAndKicker b) {
        return a.score < b.score || (a.score == b.score && a.kicker < b.kicker);
    }
};
