#pragma once

#include <cstdint>
#include <string_view>

// The name of a seven-card score ("One pair Aces", "Straight Six High"); empty for a score that
// has no name.
std::string_view handname(std::int32_t score);
