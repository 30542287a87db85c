#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads the text of an edit field as a whole number: an optional sign, then decimal digits and
// nothing else (no blanks), within signed 32 bits. Nothing for any other text.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);
