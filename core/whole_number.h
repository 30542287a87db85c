#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The one reader of whole numbers: the options' fields, the settings file, the table script and
// the replay all read their numbers through it.

// An optional sign, then decimal digits and nothing else (no blanks), within signed 32 bits:
// the text of an edit field, or a value of the settings file or of a replay's header. Nothing
// for any other text.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

// Decimal digits only, within unsigned 32 bits: a clock or an item number of a script or a
// replay. Nothing for any other text.
std::optional<std::uint32_t> parseUnsignedNumber(std::string_view text);
