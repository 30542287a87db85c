#include "opponents/remembered_ratings.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {
// A card's suit and rank in one word, so that seven cards are compared and hashed as seven words.
using CardWord = std::uint64_t;
using SevenWords = std::array<CardWord, 7>;
static_assert(sizeof(Card) == sizeof(CardWord), "a card is its suit and rank");

SevenWords wordsOf(const SevenCards& cards) {
    SevenWords words;
    std::memcpy(words.data(), cards.data(), sizeof(words));
    return words;
}

struct Remembered {
    SevenWords cards{};
    HandRating rating;
    bool filled = false;
};

// Enough places for the twenty or so different views of a hand; a view that finds its place
// taken by another is rated anew and takes it.
constexpr int placeBits = 6;
thread_local std::array<Remembered, std::size_t{1} << placeBits> remembered;

std::size_t placeOf(const SevenWords& words) {
    // Odd multipliers, one per position, so that the same cards in other places differ.
    constexpr std::array<std::uint64_t, 7> spread = {
        0x9E3779B97F4A7C15u, 0xC2B2AE3D27D4EB4Fu, 0x165667B19E3779F9u, 0xD6E8FEB86659FD93u,
        0xFF51AFD7ED558CCDu, 0xC4CEB9FE1A85EC53u, 0x94D049BB133111EBu};
    std::uint64_t mixed = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        mixed += words[i] * spread[i];
    }
    return static_cast<std::size_t>(mixed >> (64 - placeBits));
}

bool same(const SevenWords& a, const SevenWords& b) {
    CardWord differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        differ |= a[i] ^ b[i];
    }
    return differ == 0;
}
} // namespace

HandRating rememberedRating(const SevenCards& cards) {
    const SevenWords words = wordsOf(cards);
    Remembered& place = remembered[placeOf(words)];
    if (!place.filled || !same(place.cards, words)) {
        place.cards = words;
        place.rating = rateSevenCards(cards);
        place.filled = true;
    }
    return place.rating;
}
