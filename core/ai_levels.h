#pragma once

#include "core/translation.h"

#include <array>
#include <cstdint>
#include <string_view>

// The AI levels, in the order of the options panel's radio group, each with the threshold of
// its peek test: the lower it is, the more often an opponent looks at the odds before it calls.
struct AiLevel {
    std::string_view name;
    std::int32_t peekThreshold;
};

inline constexpr std::array<AiLevel, 4> aiLevels = {{
    {QUILLANE_TEXT("Options", "Amateur"), 100},
    {QUILLANE_TEXT("Options", "Expert"), 70},
    {QUILLANE_TEXT("Options", "Master"), 50},
    {QUILLANE_TEXT("Options", "Genius"), 20},
}};
