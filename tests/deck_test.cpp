/*
 * Pins the random source, the deck and the card texts to fixed results. A seed written to
 * state.random decides what shuffledeal does: it draws from that source and rearranges state.deck
 * in place, and state.card and state.board read the outcome. Neither deck nor source is reset
 * between shuffles, so a test that runs several deals checks a chain in which each deal starts
 * from the deck and random state the last one left.
 */
#include "core/deck.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {
// Dereferences the parse result without a check, so the text must be a valid card such as "2c".
Card card(const char* text) {
    return *Card::fromText(text);
}
} // namespace

TEST(RandomSource, FirstDrawAfterSeedZeroIs346) {
    RandomSource random;
    random.seed(0);
    EXPECT_EQ(random.next(), 346);
}

TEST(RandomSource, TwoDrawsAtOnceAreTwoDrawsInTurn) {
    for (const std::uint32_t seed : {0u, 1u, 346u, 0xFFFFFFFFu}) {
        RandomSource together;
        together.seed(seed);
        // The copy is taken after seeding, so both sources start from the same state.
        RandomSource inTurn = together;
        for (int i = 0; i < 1000; ++i) {
            // Named locals fix the order of the two draws; two calls written as arguments of
            // make_pair could run in either order.
            const std::int32_t first = inTurn.next();
            const std::int32_t second = inTurn.next();
            ASSERT_EQ(together.nextTwo(), std::make_pair(first, second)) << "seed " << seed;
            ASSERT_EQ(together.state, inTurn.state) << "seed " << seed;
        }
    }
}

TEST(RandomSource, TwoNumbersBelowAreTwoDrawsBelowInTurn) {
    for (const std::uint32_t seed : {0u, 1u, 346u, 0xFFFFFFFFu}) {
        for (const std::int32_t n : {1, 2, 52, 100, 0x7FFFFFFF}) {
            RandomSource together;
            together.seed(seed);
            RandomSource inTurn = together;
            for (int i = 0; i < 1000; ++i) {
                const std::int32_t first = inTurn.below(n);
                const std::int32_t second = inTurn.below(n);
                const auto [a, b] = together.twoBelow(static_cast<std::uint32_t>(n));
                ASSERT_EQ(
                    std::make_pair(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b)),
                    std::make_pair(first, second))
                    << "seed " << seed << ", below " << n;
            }
            // With a small n the numbers can agree by chance; the state shows whether the same
            // draws were used up.
            ASSERT_EQ(together.state, inTurn.state) << "seed " << seed;
        }
    }
}

TEST(Deck, BuiltInSuitMajorOrder) {
    TableState state;
    builddeck(state);
    EXPECT_EQ(state.deck[0], card("2c"));
    // Thirteen cards to a suit: clubs fill 0 to 12, so 13 starts the diamonds and 51 ends the
    // spades.
    EXPECT_EQ(state.deck[12], card("Ac"));
    EXPECT_EQ(state.deck[13], card("2d"));
    EXPECT_EQ(state.deck[51], card("As"));
}

TEST(Deck, SeedZeroDealsThePinnedHand) {
    TableState state;
    builddeck(state);
    state.random.seed(0);
    shuffledeal(state);
    EXPECT_EQ(state.card(0), card("3c"));
    EXPECT_EQ(state.card(1), card("7c"));
    EXPECT_EQ(state.card(9), card("8c"));
    EXPECT_EQ(state.card(10), card("4s"));
    const char* board[] = {"Ts", "Kh", "8h", "Ah", "Td"};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(state.board(j), card(board[j])) << "board card " << j;
    }
}

TEST(Deck, StaysAPermutationOverManyShuffles) {
    TableState state;
    builddeck(state);
    state.random.seed(12345);
    for (int deal = 0; deal < 50; ++deal) {
        shuffledeal(state);
        // A set drops duplicates, so 52 distinct indexes mean that no card was lost or doubled.
        std::set<std::int32_t> pictures;
        for (const Card& c : state.deck) {
            pictures.insert(c.pictureIndex());
        }
        ASSERT_EQ(pictures.size(), 52u);
        std::set<std::int32_t> dealt;
        // Six pairs and a run of five, 12 + 5 = 17. These are position numbers, not deck indexes,
        // since they run past 51.
        for (const int s : {0, 1, 9, 10, 18, 19, 27, 28, 46, 47, 55, 56, 64, 65, 66, 67, 68}) {
            dealt.insert(state.card(s).pictureIndex());
        }
        ASSERT_EQ(dealt.size(), 17u);
    }
}

// A shuffle that leaves out every pass whose two draws hit the same position, but still draws
// them: it ends on the same deck only if such a pass changes nothing.
TEST(Deck, APassThatDrawsOnePositionTwiceChangesNothing) {
    TableState state;
    builddeck(state);
    state.random.seed(2024);
    std::array<Card, 52> expected = state.deck;
    // The copied deck and source replay the shuffle beside the real one, and both carry on from
    // deal to deal.
    RandomSource random = state.random;
    int samePositionPasses = 0;
    for (int deal = 0; deal < 5; ++deal) {
        for (int pass = 0; pass < 20001; ++pass) {
            const auto a = static_cast<std::size_t>(random.below(52));
            const auto b = static_cast<std::size_t>(random.below(52));
            if (a == b) {
                ++samePositionPasses;
            } else {
                std::swap(expected[a], expected[b]);
            }
        }
        shuffledeal(state);
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), state.deck.begin()))
            << "deal " << deal;
        ASSERT_EQ(state.random.state, random.state);
    }
    // Without at least one such pass the comparisons above would prove nothing about it.
    EXPECT_GT(samePositionPasses, 0);
}

TEST(Card, TextRoundTrip) {
    for (std::int32_t i = 0; i < 52; ++i) {
        const Card c = Card::fromPictureIndex(i);
        EXPECT_EQ(Card::fromText(c.text()), c);
    }
    EXPECT_EQ(card("2c").pictureIndex(), 0);
    EXPECT_EQ(card("As").pictureIndex(), 51);
    // Refused are an unknown rank, an unknown suit and an extra character after a valid card.
    EXPECT_FALSE(Card::fromText("1c"));
    EXPECT_FALSE(Card::fromText("Ax"));
    EXPECT_FALSE(Card::fromText("Asx"));
}
