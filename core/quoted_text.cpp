/*
 * Shortens and quotes UTF-8 text for messages without splitting a character. Both cutting
 * functions find where characters start by skipping continuation bytes. The two quoting functions
 * shorten through elidedInMiddle first, so an escape is never cut.
 */
#include "core/quoted_text.h"

#include <cstdio>
#include <vector>

namespace {
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
} // namespace

std::string elidedInMiddle(std::string_view text, std::size_t most) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!continuesCharacter(text[at])) {
            starts.push_back(at);
        }
    }
    if (starts.size() <= most) {
        return std::string(text);
    }
    if (most == 0) {
        return {};
    }
    // The ellipsis is one of the characters; the beginning gets the odd one.
    const std::size_t kept = most - 1;
    // With most at 80, 79 characters are kept: 40 from the start and 39 from the end.
    const std::size_t head = (kept + 1) / 2;
    const std::size_t tail = kept - head;
    const std::size_t headEnd = starts[head];
    // A tail of 0 (most 1 or 2) would index one past the last start.
    const std::size_t tailStart = tail == 0 ? text.size() : starts[starts.size() - tail];
    return std::string(text.substr(0, headEnd)) + "\u2026" + std::string(text.substr(tailStart));
}

std::string quotedPlayerText(std::string_view text) {
    return "'" + elidedInMiddle(text) + "'";
}

std::string_view leadingCharacters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (continuesCharacter(text[at])) {
            continue;
        }
        // Tested only where a character starts, so the last one counted keeps all its bytes.
        if (characters == count) {
            return text.substr(0, at);
        }
        ++characters;
    }
    return text;
}

std::string quotedFileText(std::string_view text) {
    std::string quoted = "'";
    for (const char byte : elidedInMiddle(text)) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test for control
        // characters.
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
