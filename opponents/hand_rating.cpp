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

// The searches below are worked out without branches: which way a branch on the cards goes is
// hard to foresee, and a wrong guess costs more than the search.

std::int32_t highest(RankSet ranks) {
    const std::int32_t top = 31 - __builtin_clz(ranks | 1u); // 0 when ranks is empty
    return top + noSideCard * static_cast<std::int32_t>(ranks == 0);
}

std::int32_t lowest(RankSet ranks) {
    constexpr RankSet stop = RankSet{1} << 31;
    const std::int32_t bottom = __builtin_ctz(ranks | stop); // 31 when ranks is empty
    return bottom + (noSideCard - 31) * static_cast<std::int32_t>(ranks == 0);
}

// The highest rank left in `ranks`, taken out of it so that the next search skips it.
std::int32_t takeHighest(RankSet& ranks) {
    const std::int32_t top = 31 - __builtin_clz(ranks | 1u);
    const bool any = ranks != 0;
    ranks &= ~(RankSet{any} << top);
    return top + noSideCard * static_cast<std::int32_t>(!any);
}

// What the seven cards hold. Placeholders are left out of every count: they never pair, never
// share a suit and never continue a run, so each would only ever count itself. The counts are
// worked in registers: kept in arrays indexed by suit, each card would wait for the store of the
// one before. The ranks of a suit are not counted here: only a flush asks for them.
struct CardCounts {
    std::uint32_t suitCounts = 0; // the cards of each suit, a byte per suit from clubs up
    RankSet held = 0;             // ranks held by at least one card
    RankSet pairs = 0;            // ... by two or more
    RankSet threes = 0;           // ... by three or more
    RankSet fours = 0;            // ... by four
    // The highest rank among the seven, placeholders included.
    std::int32_t top = std::numeric_limits<std::int32_t>::min();

    std::int32_t suitCount(std::int32_t suit) const {
        return static_cast<std::int32_t>((suitCounts >> (8 * suit)) & 0xFFu);
    }
};

bool isReal(const Card& card) {
    return (static_cast<std::uint32_t>(card.suit) < 4u) &
           (static_cast<std::uint32_t>(card.rank) < 13u);
}

CardCounts countSeven(const SevenCards& cards) {
    CardCounts counts;
    for (const Card& card : cards) {
        counts.top = std::max(counts.top, card.rank);
        // A placeholder adds an empty bit and no card, in whichever suit.
        const bool real = isReal(card);
        const RankSet bit = RankSet{real} << (card.rank & -std::int32_t{real});
        counts.fours |= counts.threes & bit;
        counts.threes |= counts.pairs & bit;
        counts.pairs |= counts.held & bit;
        counts.held |= bit;
        const auto suit = static_cast<std::uint32_t>(card.suit) & 3u;
        counts.suitCounts += std::uint32_t{real} << (8 * suit);
    }
    return counts;
}

// The ranks that the real cards of `suit` hold.
RankSet ranksOfSuit(const SevenCards& cards, std::int32_t suit) {
    RankSet ranks = 0;
    for (const Card& card : cards) {
        if (isReal(card) && card.suit == suit) {
            ranks |= rankBit(card.rank);
        }
    }
    return ranks;
}

// Whether one of the four bytes equals `count`: a byte of the difference is zero.
bool anySuitCounts(std::uint32_t suitCounts, std::uint32_t count) {
    const std::uint32_t difference = suitCounts ^ (count * 0x01010101u);
    return ((difference - 0x01010101u) & ~difference & 0x80808080u) != 0;
}

bool holdsFiveInARow(RankSet ranks) {
    return (ranks & (ranks >> 1) & (ranks >> 2) & (ranks >> 3) & (ranks >> 4)) != 0;
}

// Steps of the chain that climbs one rank at a time from `start` (0..11), in any suit, seven at
// most: the held ranks right above it, counted as the low ones of the shifted set.
std::int32_t chainSteps(RankSet held, std::int32_t start) {
    return std::min(__builtin_ctz(~(held >> (start + 1))), 7);
}

// One attempt at a straight from `start`: true when it found one and wrote the score.
bool straightFrom(HandRating& rating, RankSet held, std::int32_t start) {
    const std::int32_t steps = chainSteps(held, start);
    if (steps > 3) {
        rating.score = handscore::straight + start + steps;
        return true;
    }
    rating.straightdraw |= steps == 3;
    return false;
}

// One function per hand category, strongest first. Each writes the score (and kicker) of its
// category and answers true when the seven cards hold it.

// A straight flush and a flush need five cards of one suit, which seven cards hold in one suit
// at most. Writes the flush and suit-pair flags too, flush or not.
// Seven cards with five or more of one suit: a straight flush or a flush. Apart from the rest of
// the rating, and never inlined into it, as it is rare: the cards it reads again need not be kept
// for it while the common hands are rated.
[[gnu::noinline]] bool rateFlush(HandRating& rating, const CardCounts& counts,
                                 const SevenCards& cards, std::uint32_t fiveOrMore) {
    // The one suit of five or more, and the only one that can hold five in a row.
    const RankSet suited = ranksOfSuit(cards, __builtin_ctz(fiveOrMore) / 8);
    if (holdsFiveInARow(suited)) {
        rating.score = handscore::straightFlush;
        return true;
    }
    // The flags show only what the cards before the first card of the flush suit showed.
    bool flushdraw = false;
    bool suitpair = false;
    for (const Card& card : cards) {
        const std::int32_t sameSuit = isReal(card) ? counts.suitCount(card.suit) : 0;
        if (sameSuit >= 5) {
            rating.flushdraw = flushdraw;
            rating.suitpair = suitpair;
            rating.score = handscore::flush + highest(suited);
            return true;
        }
        flushdraw |= sameSuit == 4;
        suitpair |= sameSuit == 2;
    }
    return false; // not reached: a suit holds five
}

bool rateSuited(HandRating& rating, const CardCounts& counts, const SevenCards& cards) {
    // A suit of five or more sets its byte's top bit: no count exceeds seven, so nothing carries.
    const std::uint32_t fiveOrMore = (counts.suitCounts + 0x7B7B7B7Bu) & 0x80808080u;
    if (fiveOrMore != 0) {
        return rateFlush(rating, counts, cards, fiveOrMore);
    }
    rating.flushdraw = anySuitCounts(counts.suitCounts, 4);
    rating.suitpair = anySuitCounts(counts.suitCounts, 2);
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
void rateSeven(HandRating& rating, const CardCounts& counts, const SevenCards& cards) {
    const bool rated = rateSuited(rating, counts, cards) || rateStraight(rating, counts) ||
                       rateFourOfAKind(rating, counts) || rateFullHouse(rating, counts) ||
                       rateThreeOfAKind(rating, counts) || rateTwoPairs(rating, counts) ||
                       rateOnePair(rating, counts);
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
    rateSeven(rating, countSeven(cards), cards);
    return rating;
}
