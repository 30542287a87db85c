#include "opponents/hand_rating.h"

#include "opponents/score_scale.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// A set of ranks, bit r standing for rank r (deuce = bit 0 .. ace = bit 12).
using RankSet = std::uint32_t;

constexpr RankSet rankBit(std::int32_t rank) {
    return RankSet{1} << rank;
}

// Hole cards closer in rank than this are close cards.
constexpr std::int64_t closeRanks = 5;

// Side-card searches start below every real rank; a search that finds nothing yields this.
constexpr std::int32_t noSideCard = -5;

std::int32_t highest(RankSet ranks) {
    return ranks == 0 ? noSideCard : 31 - __builtin_clz(ranks);
}

std::int32_t lowest(RankSet ranks) {
    return ranks == 0 ? noSideCard : __builtin_ctz(ranks);
}

// The highest rank left in `ranks`, taken out of it so that the next search skips it.
std::int32_t takeHighest(RankSet& ranks) {
    const std::int32_t rank = highest(ranks);
    if (rank >= 0) {
        ranks &= ~rankBit(rank);
    }
    return rank;
}

// What the seven cards hold. Placeholders are left out of every count: they never pair, never
// share a suit and never continue a run, so each would only ever count itself.
struct CardCounts {
    // The suit of each view position; placeholders stand in an extra suit that holds no card.
    static constexpr std::uint8_t noSuit = 4;
    std::array<std::uint8_t, 7> suitAt{};
    std::array<std::int32_t, 5> suitCount{};
    std::array<RankSet, 5> ranksOfSuit{};
    RankSet held = 0;   // ranks held by at least one card
    RankSet pairs = 0;  // ... by two or more
    RankSet threes = 0; // ... by three or more
    RankSet fours = 0;  // ... by four
    // The highest rank among the seven, placeholders included.
    std::int32_t top = std::numeric_limits<std::int32_t>::min();
};

CardCounts countSeven(const SevenCards& cards) {
    CardCounts counts;
    for (std::size_t position = 0; position < counts.suitAt.size(); ++position) {
        const Card card = cards[position];
        counts.top = std::max(counts.top, card.rank);
        if (!card.isReal()) {
            counts.suitAt[position] = CardCounts::noSuit;
            continue;
        }
        const RankSet bit = rankBit(card.rank);
        counts.fours |= counts.threes & bit;
        counts.threes |= counts.pairs & bit;
        counts.pairs |= counts.held & bit;
        counts.held |= bit;
        const auto suit = static_cast<std::size_t>(card.suit);
        counts.suitAt[position] = static_cast<std::uint8_t>(suit);
        counts.suitCount[suit] += 1;
        counts.ranksOfSuit[suit] |= bit;
    }
    return counts;
}

bool holdsFiveInARow(RankSet ranks) {
    return (ranks & (ranks >> 1) & (ranks >> 2) & (ranks >> 3) & (ranks >> 4)) != 0;
}

// Steps of the chain that climbs one rank at a time from `start`, in any suit.
std::int32_t chainSteps(RankSet held, std::int32_t start) {
    std::int32_t steps = 0;
    while (steps < 7 && (held & rankBit(start + steps + 1)) != 0) {
        ++steps;
    }
    return steps;
}

// One attempt at a straight from `start`: true when it found one and wrote the score.
bool straightFrom(HandRating& rating, RankSet held, std::int32_t start) {
    const std::int32_t steps = chainSteps(held, start);
    if (steps > 3) {
        rating.score = handscore::straight + start + steps;
        return true;
    }
    if (steps == 3) {
        rating.straightdraw = true;
    }
    return false;
}

// One function per hand category, strongest first. Each writes the score (and kicker) of its
// category and answers true when the seven cards hold it.

bool rateStraightFlush(HandRating& rating, const CardCounts& counts) {
    for (const RankSet suited : counts.ranksOfSuit) {
        if (holdsFiveInARow(suited)) {
            rating.score = handscore::straightFlush;
            return true;
        }
    }
    return false;
}

// Writes the flush and suit-pair flags too, flush or not.
bool rateFlush(HandRating& rating, const CardCounts& counts) {
    // The flags show only what the cards before the first card of a flush suit showed.
    bool flushdraw = false;
    bool suitpair = false;
    for (const std::size_t suit : counts.suitAt) {
        const std::int32_t sameSuit = counts.suitCount[suit];
        if (sameSuit >= 5) {
            rating.flushdraw = flushdraw;
            rating.suitpair = suitpair;
            rating.score = handscore::flush + highest(counts.ranksOfSuit[suit]);
            return true;
        }
        flushdraw |= sameSuit == 4;
        suitpair |= sameSuit == 2;
    }
    rating.flushdraw = flushdraw;
    rating.suitpair = suitpair;
    return false;
}

// Writes the straight-draw flag too, when a try finds four in a row.
bool rateStraight(HandRating& rating, const CardCounts& counts) {
    // A rank has a successor when the rank one higher is held too.
    const RankSet starts = counts.held & (counts.held >> 1);
    if (starts == 0) {
        return false;
    }
    const std::int32_t firstStart = lowest(starts);
    if (straightFrom(rating, counts.held, firstStart)) {
        return true;
    }
    const RankSet laterStarts = starts & ~rankBit(firstStart);
    return laterStarts != 0 && straightFrom(rating, counts.held, lowest(laterStarts));
}

bool rateFourOfAKind(HandRating& rating, const CardCounts& counts) {
    if (counts.fours == 0) {
        return false;
    }
    rating.score = handscore::fourOfAKind + lowest(counts.fours);
    return true;
}

bool rateFullHouse(HandRating& rating, const CardCounts& counts) {
    if (counts.threes == 0) {
        return false;
    }
    const std::int32_t three = highest(counts.threes);
    const std::int32_t pair = highest(counts.pairs & ~rankBit(three));
    if (pair < 0) {
        return false;
    }
    rating.score = handscore::fullHouse + three;
    rating.kicker = 5 * pair;
    return true;
}

bool rateThreeOfAKind(HandRating& rating, const CardCounts& counts) {
    if (counts.threes == 0) {
        return false;
    }
    const std::int32_t three = lowest(counts.threes);
    RankSet others = counts.held & ~rankBit(three);
    const std::int32_t k1 = takeHighest(others);
    const std::int32_t k2 = takeHighest(others);
    rating.score = handscore::threeOfAKind + three;
    rating.kicker = 5 * k1 + k2;
    return true;
}

bool rateTwoPairs(HandRating& rating, const CardCounts& counts) {
    RankSet pairs = counts.pairs;
    const std::int32_t higherPair = takeHighest(pairs);
    const std::int32_t lowerPair = takeHighest(pairs);
    if (lowerPair < 0) {
        return false;
    }
    RankSet others = counts.held & ~rankBit(higherPair) & ~rankBit(lowerPair);
    const std::int32_t k1 = takeHighest(others);
    rating.score = handscore::twoPairs + higherPair;
    rating.kicker = 5 * lowerPair + k1;
    return true;
}

bool rateOnePair(HandRating& rating, const CardCounts& counts) {
    if (counts.pairs == 0) {
        return false;
    }
    const std::int32_t pair = lowest(counts.pairs);
    RankSet others = counts.held & ~rankBit(pair);
    const std::int32_t k1 = takeHighest(others);
    const std::int32_t k2 = takeHighest(others);
    const std::int32_t k3 = takeHighest(others);
    rating.score = handscore::onePair + pair;
    rating.kicker = 5 * k1 + 3 * k2 + k3;
    return true;
}

// Only here do placeholders count: a view without real cards scores its highest one.
void rateHighCard(HandRating& rating, const CardCounts& counts) {
    rating.score = handscore::highCard + counts.top;
    RankSet others = counts.held;
    if (highest(others) == counts.top) {
        takeHighest(others);
    }
    const std::int32_t k1 = takeHighest(others);
    const std::int32_t k2 = takeHighest(others);
    rating.kicker = 5 * k1 + k2;
}

// Writes score, kicker and the flags of the hand: the first category that holds decides.
void rateSeven(HandRating& rating, const CardCounts& counts) {
    const bool rated = rateStraightFlush(rating, counts) || rateFlush(rating, counts) ||
                       rateStraight(rating, counts) || rateFourOfAKind(rating, counts) ||
                       rateFullHouse(rating, counts) || rateThreeOfAKind(rating, counts) ||
                       rateTwoPairs(rating, counts) || rateOnePair(rating, counts);
    if (!rated) {
        rateHighCard(rating, counts);
    }
}

} // namespace

HandRating rateSevenCards(const SevenCards& cards) {
    HandRating rating;
    // Wide enough for any two ranks, placeholders included.
    const std::int64_t apart = std::int64_t{cards[0].rank} - std::int64_t{cards[1].rank};
    rating.closecards = apart > -closeRanks && apart < closeRanks;
    rateSeven(rating, countSeven(cards));
    return rating;
}
