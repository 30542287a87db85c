#include "core/whole_number.h"

#include <limits>

namespace {
// The value of a run of decimal digits, when there is one and it is at most `limit`.
std::optional<std::int64_t> digitsValue(std::string_view digits, std::int64_t limit) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Gathered in 64 bits: the value is checked before it could grow past them.
        value = value * 10 + (c - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}
} // namespace

std::optional<std::int32_t> parseWholeNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    const std::optional<std::int64_t> magnitude = digitsValue(text, negative ? most + 1 : most);
    if (!magnitude) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -*magnitude : *magnitude);
}

std::optional<std::uint32_t> parseUnsignedNumber(std::string_view text) {
    const std::optional<std::int64_t> value =
        digitsValue(text, std::numeric_limits<std::uint32_t>::max());
    if (!value) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*value);
}
