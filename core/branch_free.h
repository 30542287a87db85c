#pragma once

#include <cstdint>

// `ifTrue` when `condition` holds, else `ifFalse`, taken by a mask rather than a branch: for
// choices that follow the cards or the play, which a branch predictor cannot foresee, and which
// the compiler would otherwise often make branches.
constexpr std::int32_t selected(bool condition, std::int32_t ifTrue, std::int32_t ifFalse) {
    return ifFalse ^ ((ifFalse ^ ifTrue) & -std::int32_t{condition});
}
