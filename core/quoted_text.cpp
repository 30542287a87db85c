#include "core/quoted_text.h"

#include <cstddef>
#include <cstdio>

namespace {
constexpr std::size_t longestQuote = 40;

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
} // namespace

std::string_view leadingCharacters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (continuesCharacter(text[at])) {
            continue;
        }
        if (characters == count) {
            return text.substr(0, at);
        }
        ++characters;
    }
    return text;
}

std::string quotedPlayerText(std::string_view text) {
    const std::string_view shown = leadingCharacters(text, longestQuote);
    return "'" + std::string(shown) + (shown.size() < text.size() ? "\u2026'" : "'");
}

std::string quotedFileText(std::string_view text) {
    std::string quoted = "'";
    std::size_t characters = 0;
    for (const char byte : text) {
        if (!continuesCharacter(byte)) {
            if (characters == longestQuote) {
                return quoted + "\u2026'";
            }
            ++characters;
        }
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
            quoted += escaped;
        } else {
            quoted += byte;
        }
    }
    return quoted + "'";
}
