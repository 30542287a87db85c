// The scorer against a second, plainly written rating of the same cards: count the ranks and
// suits, then test the categories from the top down the way a poker book lists them.

#include "core/random_source.h"
#include "core/seat_table.h"
#include "opponents/hand_rating.h"
#include "opponents/street_view.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

// Runs from weakest to strongest. The order matters: the values index scoreBase and the tallies
// below, and the last test compares each category with the one before it.
enum Category {
    highCard,
    onePair,
    twoPairs,
    threeOfAKind,
    straight,
    flush,
    fullHouse,
    fourOfAKind,
    straightFlush,
    categoryCount
};

// The scorer's number for each category begins at its base.
constexpr std::array<int, categoryCount> scoreBase = {0, 100, 200, 300, 400, 450, 500, 800, 1000};

// Keeps the last category whose base the score reaches, which works because the bases ascend. A
// score of 457 passes 450 but not 500, so it is a flush. A score below 0 stays highCard.
Category categoryOf(int score) {
    Category category = highCard;
    for (int c = 0; c < categoryCount; ++c) {
        if (score >= scoreBase[static_cast<std::size_t>(c)]) {
            category = static_cast<Category>(c);
        }
    }
    return category;
}

// The score is the category's base plus a deciding rank, except for the straight flush; the kicker
// separates hands of equal score.
struct Rating {
    Category category;
    int score;
    int kicker;
};

// The game plays the ace only high: A-2-3-4-5 is no straight. The textbook reading, with the
// wheel, is kept to show that this is the only place where the two disagree.
enum class Wheel { none, counts };

// Enters the kicker sums as an ordinary number, so it must agree with what the scorer yields for
// absent cards. Two unpaired hole cards of ranks 12 and 7 have the kicker 5 * 7 - 5 = 30.
constexpr int missing = -5; // a side card that the cards do not have

// Top of the highest run of five ranks among `ranks`, or -1.
int topOfStraight(const std::vector<int>& ranks, Wheel wheel) {
    // Marking ranks as held makes duplicates harmless, so pairs inside a run do not break it.
    std::array<bool, 13> held{};
    for (const int rank : ranks) {
        held[static_cast<std::size_t>(rank)] = true;
    }
    // Searches downwards, so the first run found is the highest: ranks 4 to 9 give 9. It stops at
    // 4 because a lower top would need ranks below 0.
    for (int top = 12; top >= 4; --top) {
        bool run = true;
        for (int rank = top - 4; rank <= top; ++rank) {
            run = run && held[static_cast<std::size_t>(rank)];
        }
        if (run) {
            return top;
        }
    }
    // Reached only when there is no ordinary straight, so 12, 0, 1, 2, 3, 4 gives 4 and not 3. The
    // ace counts as the low end here, and rank 3 is the top.
    if (wheel == Wheel::counts && held[12] && held[0] && held[1] && held[2] && held[3]) {
        return 3;
    }
    return -1;
}

// Takes any number of cards, but they must be real ones, because rank and suit are used as array
// indexes. The categories are tested from the top down and the first match returns, so later steps
// can rely on the earlier ones having failed.
Rating textbookRating(const std::vector<Card>& cards, Wheel wheel) {
    std::array<int, 13> ofRank{};
    std::array<std::vector<int>, 4> ranksOfSuit;
    std::vector<int> ranks;
    for (const Card& card : cards) {
        ofRank[static_cast<std::size_t>(card.rank)] += 1;
        ranksOfSuit[static_cast<std::size_t>(card.suit)].push_back(card.rank);
        ranks.push_back(card.rank);
    }
    // Distinct ranks, highest first, and those held at least n times.
    const auto ranksHeld = [&ofRank](int times) {
        std::vector<int> result;
        for (int rank = 12; rank >= 0; --rank) {
            if (ofRank[static_cast<std::size_t>(rank)] >= times) {
                result.push_back(rank);
            }
        }
        return result;
    };
    // The n highest ranks other than `used`, padded with `missing`.
    const auto sideCards = [&ranksHeld](std::vector<int> used, std::size_t n) {
        std::vector<int> result;
        for (const int rank : ranksHeld(1)) {
            if (std::find(used.begin(), used.end(), rank) == used.end() && result.size() < n) {
                result.push_back(rank);
            }
        }
        // At most n ranks were collected, so this only ever lengthens the list.
        result.resize(n, missing);
        return result;
    };

    // Only the cards of one suit go into the search, so a flush beside a straight of mixed suits
    // does not count. The score is 1000 whatever the top card is.
    for (const auto& suited : ranksOfSuit) {
        if (suited.size() >= 5 && topOfStraight(suited, wheel) >= 0) {
            return {straightFlush, 1000, 0};
        }
    }
    const std::vector<int> fours = ranksHeld(4);
    if (!fours.empty()) {
        return {fourOfAKind, 800 + fours[0], 0};
    }
    const std::vector<int> threes = ranksHeld(3);
    const std::vector<int> pairs = ranksHeld(2);
    // A rank held three times is also in pairs, so a second entry there means another rank to fill
    // the house.
    if (!threes.empty() && pairs.size() >= 2) {
        // With triples of 9 and 4 the lower one serves as the pair: 509 with kicker 20. With a
        // triple of 4 and a pair of 9 it is 504 with kicker 45.
        const int pair = pairs[0] == threes[0] ? pairs[1] : pairs[0];
        return {fullHouse, 500 + threes[0], 5 * pair};
    }
    for (const auto& suited : ranksOfSuit) {
        if (suited.size() >= 5) {
            // Only the highest card of the suit counts; the other four do not reach the kicker.
            return {flush, 450 + *std::max_element(suited.begin(), suited.end()), 0};
        }
    }
    if (const int top = topOfStraight(ranks, wheel); top >= 0) {
        return {straight, 400 + top, 0};
    }
    if (!threes.empty()) {
        const std::vector<int> side = sideCards({threes[0]}, 2);
        return {threeOfAKind, 300 + threes[0], 5 * side[0] + side[1]};
    }
    if (pairs.size() >= 2) {
        // Of three pairs the lowest may still supply the side card: pairs of 10, 7 and 5 with a
        // single 2 give 210 and 5 * 7 + 5 = 40.
        const std::vector<int> side = sideCards({pairs[0], pairs[1]}, 1);
        return {twoPairs, 200 + pairs[0], 5 * pairs[1] + side[0]};
    }
    if (!pairs.empty()) {
        const std::vector<int> side = sideCards({pairs[0]}, 3);
        // A pair of 8 with 12, 6 and 3 gives 108 and the kicker 60 + 18 + 3 = 81. A bare pair in
        // the hole has three missing side cards and the kicker -45.
        return {onePair, 100 + pairs[0], 5 * side[0] + 3 * side[1] + side[2]};
    }
    const std::vector<int> side = sideCards({}, 3);
    // The highest card is the score itself, so only the second and third go into the kicker.
    return {highCard, side[0], 5 * side[1] + side[2]};
}

// Seven different cards drawn from a fixed seed.
class Hands {
public:
    explicit Hands(std::uint32_t seed) { random.seed(seed); }

    // Restores the deck, then shuffles only its first seven places. Each pick comes from place i
    // or later, so a card already dealt cannot come again.
    std::array<Card, 7> next() {
        for (std::int32_t i = 0; i < 52; ++i) {
            deck[static_cast<std::size_t>(i)] = Card::fromPictureIndex(i);
        }
        std::array<Card, 7> seven{};
        for (std::int32_t i = 0; i < 7; ++i) {
            const std::int32_t pick = i + random.below(52 - i);
            std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(pick)]);
            seven[static_cast<std::size_t>(i)] = deck[static_cast<std::size_t>(i)];
        }
        return seven;
    }

private:
    RandomSource random;
    std::array<Card, 52> deck{};
};

std::string text(const std::vector<Card>& cards) {
    std::string result;
    for (const Card& card : cards) {
        result += card.text() + " ";
    }
    return result;
}

TEST(ScorerAgainstTextbook, SevenRealCardsRateAlikeExceptTheAceLowStraight) {
    constexpr int handCount = 200000;
    Hands hands(20240611);
    std::array<int, categoryCount> seen{};
    std::array<int, categoryCount> lowest{};
    std::array<int, categoryCount> highest{};
    // Starting from the opposite extremes lets the first score of a category replace both values.
    lowest.fill(std::numeric_limits<int>::max());
    highest.fill(std::numeric_limits<int>::min());
    int wheelsOnly = 0;
    for (int hand = 0; hand < handCount; ++hand) {
        const std::array<Card, 7> seven = hands.next();
        const HandRating rating = rateSevenCards(seven);
        const std::vector<Card> real(seven.begin(), seven.end());
        const Rating expected = textbookRating(real, Wheel::none);
        ASSERT_EQ(categoryOf(rating.score), expected.category) << text(real);
        ASSERT_EQ(rating.score, expected.score) << text(real);
        ASSERT_EQ(rating.kicker, expected.kicker) << text(real);

        const Rating withWheel = textbookRating(real, Wheel::counts);
        // A wheel hidden under a better hand, such as a full house, changes nothing and is not
        // counted.
        if (withWheel.category != expected.category) {
            ++wheelsOnly;
            ASSERT_TRUE(withWheel.category == straight || withWheel.category == straightFlush)
                << text(real);
        }

        const auto c = static_cast<std::size_t>(expected.category);
        seen[c] += 1;
        lowest[c] = std::min(lowest[c], rating.score);
        highest[c] = std::max(highest[c], rating.score);
    }
    // Without this the claim about the wheel could pass on hands that never contained one.
    EXPECT_GT(wheelsOnly, 0);
    for (int c = 0; c < categoryCount; ++c) {
        EXPECT_GT(seen[static_cast<std::size_t>(c)], 0) << "category " << c;
    }
    // Every score of a category lies above all scores of the categories below it.
    for (std::size_t c = 1; c < categoryCount; ++c) {
        // Comparing neighbours is enough, because within a category the lowest score cannot exceed
        // the highest.
        EXPECT_GT(lowest[c], highest[c - 1]) << "category " << c;
    }
}

// During play the view holds placeholders for what is not dealt yet: they never combine, so
// the view rates as its real cards alone.
TEST(ScorerAgainstTextbook, ViewsDuringPlayRateAsTheirRealCards) {
    constexpr int dealCount = 20000;
    // Indexed by street; entry 0 is unused because streets start at 1.
    constexpr std::array<std::size_t, 5> dealtByStreet = {0, 0, 3, 4, 5};
    Hands hands(7);
    TableState state;
    for (int deal = 0; deal < dealCount; ++deal) {
        const std::array<Card, 7> seven = hands.next();
        const std::int32_t code = allSeats[static_cast<std::size_t>(deal) % allSeats.size()];
        const SeatInfo& seat = seatInfo(code);
        state.card(seat.holeslots[0]) = seven[0];
        state.card(seat.holeslots[1]) = seven[1];
        // All five board cards are put down at once. It is the street that must keep the later
        // ones out of the view, and that is what the comparisons below test.
        std::copy(seven.begin() + 2, seven.end(), state.slots.begin() + slot::board);
        for (std::int32_t street = 1; street <= 4; ++street) {
            // Must be set before the calls below: seatView and boardscore get the state alone and
            // are not told the street separately.
            state.street = street;
            const std::int32_t opponentscore = scoreopponent(state, code).score;
            const std::size_t dealt = dealtByStreet[static_cast<std::size_t>(street)];
            const std::vector<Card> board(seven.begin() + 2, seven.begin() + 2 + dealt);
            std::vector<Card> real(seven.begin(), seven.begin() + 2);
            real.insert(real.end(), board.begin(), board.end());

            const HandRating rating = rateOnStreet(seatView(state, code), street);
            const Rating expected = textbookRating(real, Wheel::none);
            ASSERT_EQ(rating.score, expected.score) << "street " << street << ": " << text(real);
            ASSERT_EQ(rating.kicker, expected.kicker) << "street " << street << ": " << text(real);
            // An empty board is expected to score -12, which textbookRating would not give: it
            // would make it a high card of -5.
            const std::int32_t expectedBoard =
                board.empty() ? -12 : textbookRating(board, Wheel::none).score;
            ASSERT_EQ(boardscore(state), expectedBoard)
                << "street " << street << ": " << text(real);
            // An opponent whose hand scores no more than the board alone counts as 0. If the
            // board's pair of 8 gives 108 and the hole cards leave it there, the result is 0,
            // whatever the kicker.
            ASSERT_EQ(opponentscore, rating.score == expectedBoard ? 0 : rating.score);
            if (street == 1) {
                // Ranks 9 and 5 are close and 9 and 4 are not; a pair is close too. An ace and a
                // two are 12 apart, in keeping with the ace being high only.
                ASSERT_EQ(rating.closecards, std::abs(seven[0].rank - seven[1].rank) < 5)
                    << text(real);
            }
            if (street == 4) {
                ASSERT_FALSE(rating.straightdraw || rating.flushdraw) << text(real);
            }
        }
    }
}

} // namespace
