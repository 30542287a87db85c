#include "core/deck.h"

#include "core/seat_table.h"

namespace {
constexpr int shufflePasses = 20001;

struct DealTarget {
    std::int32_t deckPosition;
    std::int32_t slotNumber;
};

// Positions 12..14 and 20..51 are not dealt.
// clang-format off
constexpr std::array<DealTarget, 17> dealTable = {{
    {0, 0},   {1, 1},   // Freak
    {2, 9},   {3, 10},  // you
    {4, 46},  {5, 47},  // Geek
    {6, 55},  {7, 56},  // Master
    {8, 27},  {9, 28},  // Champ
    {10, 18}, {11, 19}, // Pinhead
    {15, 64}, {16, 65}, {17, 66}, {18, 67}, {19, 68}, // the board
}};
// clang-format on
} // namespace

void builddeck(TableState& state) {
    for (std::int32_t i = 0; i < 52; ++i) {
        state.deck[static_cast<std::size_t>(i)] = Card::fromPictureIndex(i);
    }
}

void shuffledeal(TableState& state) {
    auto& deck = state.deck;
    // The generator is worked on as a copy, so that its state stays in a register through the
    // passes instead of being stored beside the deck at every one; the draws are the same.
    RandomSource random = state.random;
    for (int pass = 0; pass < shufflePasses; ++pass) {
        // Both positions are next() modulo 52, a drawn before b.
        const auto [a, b] = random.twoBelow(52);
        const Card remembered = deck[a];
        deck[a] = deck[b];
        deck[b] = remembered;
    }
    state.random = random;
    for (const DealTarget& target : dealTable) {
        state.card(target.slotNumber) = deck[static_cast<std::size_t>(target.deckPosition)];
    }
}
