#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A whole number as the settings file stores it: an optional sign and decimal digits that fit
// in 32 bits, blanks around them allowed. Nothing for any other text.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);
