/*
 * Converts cards to and from two-letter text, using a letter's position in its string as the rank
 * or suit number.
 */
#include "core/card.h"

namespace {
constexpr std::string_view rankLetters = "23456789TJQKA";
constexpr std::string_view suitLetters = "cdhs";
} // namespace

std::string Card::text() const {
    if (!isReal()) {
        return "??";
    }
    return {rankLetters[static_cast<std::size_t>(rank)],
            suitLetters[static_cast<std::size_t>(suit)]};
}

std::optional<Card> Card::fromText(std::string_view text) {
    if (text.size() != 2) {
        return std::nullopt;
    }
    // Matching is case-sensitive: "Td" gives rank 8, suit 1, while "td" gives nothing.
    const auto rank = rankLetters.find(text[0]);
    const auto suit = suitLetters.find(text[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos) {
        return std::nullopt;
    }
    return Card{static_cast<std::int32_t>(suit), static_cast<std::int32_t>(rank)};
}
