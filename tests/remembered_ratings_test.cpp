// The remembered rating against the scorer itself, on views rated one after another as play
// rates them: each view again and again, among others that share all cards but one, or all
// cards in another order.

#include "core/random_source.h"
#include "opponents/hand_rating.h"
#include "opponents/remembered_ratings.h"

#include <array>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

void expectSameRating(const HandRating& remembered, const HandRating& rated) {
    EXPECT_EQ(remembered.score, rated.score);
    EXPECT_EQ(remembered.kicker, rated.kicker);
    EXPECT_EQ(remembered.straightdraw, rated.straightdraw);
    EXPECT_EQ(remembered.flushdraw, rated.flushdraw);
    EXPECT_EQ(remembered.closecards, rated.closecards);
    EXPECT_EQ(remembered.suitpair, rated.suitpair);
}

// Seven cards off a shuffled deck, with the street's placeholders where the board is not dealt
// yet (and, for the board alone, in the hole-card places too).
SevenCards dealtView(RandomSource& random) {
    std::array<Card, 52> deck{};
    for (std::int32_t i = 0; i < 52; ++i) {
        deck[static_cast<std::size_t>(i)] = Card::fromPictureIndex(i);
    }
    SevenCards view;
    for (std::size_t i = 0; i < view.size(); ++i) {
        const auto pick =
            i + static_cast<std::size_t>(random.below(52 - static_cast<std::int32_t>(i)));
        std::swap(deck[i], deck[pick]);
        view[i] = deck[i];
    }
    constexpr std::array<std::int32_t, 7> placeholders = {-45, -55, -12, -33, -27, -23, -17};
    const std::int32_t boardShown = std::array<std::int32_t, 4>{0, 3, 4, 5}[random.below(4)];
    for (std::size_t i = 2 + static_cast<std::size_t>(boardShown); i < view.size(); ++i) {
        view[i] = Card::placeholder(placeholders[i]);
    }
    if (random.below(4) == 0) {
        view[0] = Card::placeholder(placeholders[0]);
        view[1] = Card::placeholder(placeholders[1]);
    }
    return view;
}

// Views that differ from `view` by little: a card of another suit, two places swapped (the hole
// cards' order and the flags depend on places), a placeholder for a card.
std::vector<SevenCards> neighbours(const SevenCards& view, RandomSource& random) {
    std::vector<SevenCards> near;
    SevenCards otherSuit = view;
    Card& changed = otherSuit[static_cast<std::size_t>(random.below(7))];
    changed.suit = changed.isReal() ? (changed.suit + 1) % 4 : changed.suit;
    near.push_back(otherSuit);
    SevenCards swapped = view;
    std::swap(swapped[static_cast<std::size_t>(random.below(7))],
              swapped[static_cast<std::size_t>(random.below(7))]);
    near.push_back(swapped);
    SevenCards holesSwapped = view;
    std::swap(holesSwapped[0], holesSwapped[1]);
    near.push_back(holesSwapped);
    SevenCards lessDealt = view;
    lessDealt[6] = Card::placeholder(-17);
    near.push_back(lessDealt);
    return near;
}

void rateLikePlay(std::uint32_t seed) {
    RandomSource random;
    random.seed(seed);
    std::vector<SevenCards> rated;
    for (int round = 0; round < 20000; ++round) {
        const SevenCards view = rated.empty() || random.below(3) == 0
                                    ? dealtView(random)
                                    : rated[static_cast<std::size_t>(
                                          random.below(static_cast<std::int32_t>(rated.size())))];
        rated.push_back(view);
        for (const SevenCards& near : neighbours(view, random)) {
            rated.push_back(near);
        }
        if (rated.size() > 200) {
            rated.erase(rated.begin(), rated.begin() + 100);
        }
        for (std::size_t i = rated.size() - 5; i < rated.size(); ++i) {
            expectSameRating(rememberedRating(rated[i]), rateSevenCards(rated[i]));
        }
        if (testing::Test::HasFailure()) {
            return;
        }
    }
}

TEST(RememberedRating, IsTheScorersRatingWhateverWasRatedBefore) {
    rateLikePlay(1);
}

TEST(RememberedRating, KeepsEachThreadsRatingsApart) {
    std::thread other([] { rateLikePlay(2); });
    rateLikePlay(3);
    other.join();
}

} // namespace
