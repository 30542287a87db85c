#pragma once

#include "core/card.h"

#include <array>
#include <cstdint>

// Cards gathered for the fast rater, kept so that adding a card is one addition: `counts` holds
// three bits per rank (how many cards of it, at most four) in bits 0..38 and four bits per suit
// (how many cards of it, at most seven) from bit 40 on; `cards` one bit per card, sixteen bits
// per suit, so that a suit's ranks are one shift away.
struct CardSet {
    std::uint64_t counts = 0;
    std::uint64_t cards = 0;

    static constexpr int suitCountShift = 40;
    static constexpr int suitBits = 16;

    friend constexpr CardSet operator+(CardSet a, CardSet b) {
        return CardSet{a.counts + b.counts, a.cards | b.cards};
    }
    constexpr CardSet& operator+=(CardSet other) { return *this = *this + other; }
};

// A card by its picture index (suit x 13 + rank), 0..51.
using CardIndex = std::int32_t;
inline constexpr CardIndex cardCount = 52;

constexpr CardSet singleCard(CardIndex index) {
    const Card card = Card::fromPictureIndex(index);
    return CardSet{(std::uint64_t{1} << (3 * card.rank)) |
                       (std::uint64_t{1} << (CardSet::suitCountShift + 4 * card.suit)),
                   std::uint64_t{1} << (CardSet::suitBits * card.suit + card.rank)};
}

inline constexpr std::array<CardSet, cardCount> cardSets = [] {
    std::array<CardSet, cardCount> sets{};
    for (CardIndex index = 0; index < cardCount; ++index) {
        sets[static_cast<std::size_t>(index)] = singleCard(index);
    }
    return sets;
}();

constexpr CardSet cardSet(CardIndex index) {
    return cardSets[static_cast<std::size_t>(index)];
}
