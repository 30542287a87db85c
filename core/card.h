#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A playing card: suit 0..3 (clubs, diamonds, hearts, spades), rank 0..12 (deuce .. ace).
// The scorer's view may also hold placeholders whose suit and rank are one negative number.
struct Card {
    std::int32_t suit = 0;
    std::int32_t rank = 0;

    static constexpr Card placeholder(std::int32_t value) { return Card{value, value}; }

    // Index of the card's picture in the card picture list.
    constexpr std::int32_t pictureIndex() const { return suit * 13 + rank; }
    static constexpr Card fromPictureIndex(std::int32_t index) {
        return Card{index / 13, index % 13};
    }

    constexpr bool isReal() const { return suit >= 0 && suit < 4 && rank >= 0 && rank < 13; }

    // Two letters, rank then suit: "2c", "Td", "As". Placeholders print as "??".
    std::string text() const;
    // Parses the two-letter text; nothing for anything else.
    static std::optional<Card> fromText(std::string_view text);

    friend constexpr bool operator==(const Card& a, const Card& b) {
        return a.suit == b.suit && a.rank == b.rank;
    }
    friend constexpr bool operator!=(const Card& a, const Card& b) { return !(a == b); }
};

// The two card backs, the pictures after the 52 faces of pictureIndex().
inline constexpr std::int32_t backEgypt = 52;
inline constexpr std::int32_t backPalmTree = 53;
