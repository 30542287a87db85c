// The fast rater against the game's scorer: every pattern of ranks that seven cards can have,
// and every seven cards that hold a flush.

#include "chances/hand_rater.h"
#include "opponents/hand_rating.h"
#include "showdown/winners.h"
#include "tests/table_under_test.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Seven = std::array<CardIndex, 7>;

// The scorer's score and kicker of seven real cards, as the showdown gets them.
ScoreAndKicker scorerRating(const Seven& seven) {
    SevenCards cards{};
    std::transform(seven.begin(), seven.end(), cards.begin(), Card::fromPictureIndex);
    const HandRating rating = rateSevenCards(cards);
    return {rating.score, rating.kicker};
}

ScoreAndKicker raterRating(const Seven& seven) {
    CardSet set;
    for (const CardIndex card : seven) {
        set += cardSet(card);
    }
    return HandRater::instance().rate(set);
}

std::string text(const Seven& seven) {
    std::string words;
    for (const CardIndex card : seven) {
        words += Card::fromPictureIndex(card).text() + " ";
    }
    return words;
}

// Seven cards with the given count of each rank, laid out otherwise than the rater's tables
// were built: each card takes the suit that holds most cards already, short of four, among
// those its rank does not have yet, so that up to four share a suit (a flush draw), and the
// view holds them from the highest rank down.
Seven pileIntoSuits(const std::array<std::int32_t, 13>& counts) {
    Seven seven{};
    std::array<std::int32_t, 4> inSuit{};
    std::size_t next = 0;
    for (std::int32_t rank = 12; rank >= 0; --rank) {
        std::array<bool, 4> taken{};
        for (std::int32_t copy = 0; copy < counts[static_cast<std::size_t>(rank)]; ++copy) {
            std::int32_t suit = -1;
            for (std::int32_t s = 3; s >= 0; --s) {
                const auto at = static_cast<std::size_t>(s);
                if (!taken[at] && inSuit[at] < 4 &&
                    (suit < 0 || inSuit[at] > inSuit[static_cast<std::size_t>(suit)])) {
                    suit = s;
                }
            }
            taken[static_cast<std::size_t>(suit)] = true;
            inSuit[static_cast<std::size_t>(suit)] += 1;
            seven[next++] = Card{suit, rank}.pictureIndex();
        }
    }
    return seven;
}

void everyRankPattern(std::array<std::int32_t, 13>& counts, std::int32_t rank, std::int32_t left,
                      std::vector<std::array<std::int32_t, 13>>& patterns) {
    if (rank == 13) {
        if (left == 0) {
            patterns.push_back(counts);
        }
        return;
    }
    for (std::int32_t times = 0; times <= std::min(4, left); ++times) {
        counts[static_cast<std::size_t>(rank)] = times;
        everyRankPattern(counts, rank + 1, left - times, patterns);
    }
    counts[static_cast<std::size_t>(rank)] = 0;
}

TEST(HandRaterTest, EveryPatternOfRanksRatesAsTheScorerRatesIt) {
    std::vector<std::array<std::int32_t, 13>> patterns;
    std::array<std::int32_t, 13> counts{};
    everyRankPattern(counts, 0, 7, patterns);
    ASSERT_EQ(patterns.size(), HandRater::rankPatternCount);
    std::size_t agreed = 0;
    for (const std::array<std::int32_t, 13>& pattern : patterns) {
        const Seven seven = pileIntoSuits(pattern);
        const ScoreAndKicker expected = scorerRating(seven);
        const ScoreAndKicker rated = raterRating(seven);
        ASSERT_EQ(rated, expected) << text(seven) << "rated " << rated.score << "/" << rated.kicker
                                   << ", scorer " << expected.score << "/" << expected.kicker;
        ++agreed;
    }
    EXPECT_EQ(agreed, 49205u);
}

// Five, six or seven cards of one suit, with every choice of the other cards: 4 suits x
// (1,287 x 741 + 1,716 x 39 + 1,716) = 4,089,228 hands.
TEST(HandRaterTest, EverySevenCardsWithAFlushRateAsTheScorerRatesThem) {
    std::size_t agreed = 0;
    for (std::int32_t suit = 0; suit < 4; ++suit) {
        std::vector<CardIndex> others;
        for (CardIndex card = 0; card < cardCount; ++card) {
            if (Card::fromPictureIndex(card).suit != suit) {
                others.push_back(card);
            }
        }
        for (std::uint32_t ranks = 0; ranks < (1u << 13); ++ranks) {
            const int suited = __builtin_popcount(ranks);
            if (suited < 5 || suited > 7) {
                continue;
            }
            Seven seven{};
            std::size_t next = 0;
            for (std::int32_t rank = 0; rank < 13; ++rank) {
                if ((ranks >> rank) & 1u) {
                    seven[next++] = Card{suit, rank}.pictureIndex();
                }
            }
            const auto check = [&] {
                const ScoreAndKicker expected = scorerRating(seven);
                const ScoreAndKicker rated = raterRating(seven);
                ASSERT_EQ(rated, expected) << text(seven);
                ++agreed;
            };
            if (suited == 7) {
                check();
            } else if (suited == 6) {
                for (const CardIndex other : others) {
                    seven[6] = other;
                    check();
                }
            } else {
                for (std::size_t i = 0; i < others.size(); ++i) {
                    for (std::size_t j = i + 1; j < others.size(); ++j) {
                        seven[5] = others[i];
                        seven[6] = others[j];
                        check();
                    }
                }
            }
            if (testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
    EXPECT_EQ(agreed, 4u * (1287u * 741u + 1716u * 39u + 1716u));
}

// Two seats with a board in common: the stronger hand by the rater is the one the showdown
// picks, and hands of equal strength split the pot there.
TEST(HandRaterTest, OrdersHandsAsTheShowdownDoes) {
    RandomSource random;
    random.seed(424242);
    const HandRater& rater = HandRater::instance();
    std::array<CardIndex, cardCount> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    int ties = 0;
    for (int deal = 0; deal < 200000; ++deal) {
        for (std::int32_t i = 0; i < 9; ++i) {
            std::swap(deck[static_cast<std::size_t>(i)],
                      deck[static_cast<std::size_t>(i + random.below(cardCount - i))]);
        }
        const Seven you = {deck[0], deck[1], deck[4], deck[5], deck[6], deck[7], deck[8]};
        const Seven geek = {deck[2], deck[3], deck[4], deck[5], deck[6], deck[7], deck[8]};
        ShowHands hands{};
        for (const std::int32_t code : allSeats) {
            hands[static_cast<std::size_t>(code)] = ShowHand{-200 - code, 0}; // out of it
        }
        const ScoreAndKicker yours = scorerRating(you);
        const ScoreAndKicker geeks = scorerRating(geek);
        hands[seatcode::you] = ShowHand{yours.score, yours.kicker};
        hands[seatcode::geek] = ShowHand{geeks.score, geeks.kicker};
        const SeatSet best = bestHands(hands);
        CardSet yourCards;
        CardSet geekCards;
        for (std::size_t i = 0; i < 7; ++i) {
            yourCards += cardSet(you[i]);
            geekCards += cardSet(geek[i]);
        }
        const HandStrength yourStrength = rater.strength(yourCards);
        const HandStrength geekStrength = rater.strength(geekCards);
        ASSERT_EQ(contains(best, seatcode::you), yourStrength >= geekStrength) << text(you);
        ASSERT_EQ(contains(best, seatcode::geek), geekStrength >= yourStrength) << text(geek);
        ties += yourStrength == geekStrength;
    }
    EXPECT_GT(ties, 1000) << "too few split pots to tell";
}

// The game's own oddities, where a textbook evaluator would differ.
struct OddCase {
    const char* cards;
    std::int32_t score;
    std::int32_t kicker;
};

class HandRaterOddities : public testing::TestWithParam<OddCase> {};

TEST_P(HandRaterOddities, RateAsTheGameRatesThem) {
    const std::vector<Card> hand = cards(GetParam().cards);
    Seven seven{};
    std::transform(hand.begin(), hand.end(), seven.begin(),
                   [](Card card) { return card.pictureIndex(); });
    EXPECT_EQ(raterRating(seven), (ScoreAndKicker{GetParam().score, GetParam().kicker}));
}

INSTANTIATE_TEST_SUITE_P(HandRaterTest, HandRaterOddities,
                         testing::Values(
                             // No ace-low straight: ace high, king and nine beside it.
                             OddCase{"Ah 2d 3c 4s 5h 9d Kc", 12, 62},
                             // Nor an ace-low straight flush: a flush told by its ace.
                             OddCase{"Ah 2h 3h 4h 5h 9d Kc", 462, 0},
                             // A flush counts its top card only.
                             OddCase{"2h 3h 9h 5h Jh Kd Kc", 459, 0},
                             // Four of a kind has no kicker.
                             OddCase{"Ah Ad Ac As 7h 2d 9c", 812, 0},
                             // The side cards queen, seven and five weigh 5, 3 and 1.
                             OddCase{"2h 2d Qc 4s 3h 7d 5c", 100, 5 * 10 + 3 * 5 + 3},
                             // A six-card straight flush is one more straight flush.
                             OddCase{"2h 3h 4h 5h 6h 7h Kc", 1000, 0}));

} // namespace
