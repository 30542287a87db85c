/*
 * Rates seven cards from their ranks alone, held as bit sets in which bit r stands for rank r. The
 * caller chooses the entry: rateSuit when five or more cards share a suit, rateRanks otherwise.
 * rateRanks derives its sets from the counts, then tests patterns in turn and returns at the first
 * match, so later branches rely on what earlier ones ruled out.
 */
#include "chances/seven_rating.h"

namespace {

using RankSet = std::uint32_t;

// A side card that the cards do not have counts as -5, below every rank.
constexpr std::int32_t noSideCard = -5;

// The sets nest: a rank held three times is also among the pairs and the held ranks.
RankSet ranksHeldAtLeast(const RankCounts& counts, std::int32_t times) {
    RankSet ranks = 0;
    for (std::int32_t rank = 0; rank < 13; ++rank) {
        if (counts[static_cast<std::size_t>(rank)] >= times) {
            ranks |= RankSet{1} << rank;
        }
    }
    return ranks;
}

std::int32_t highest(RankSet ranks) {
    // The empty set is caught first because __builtin_clz is undefined for zero.
    return ranks == 0 ? noSideCard : 31 - __builtin_clz(ranks);
}

std::int32_t lowest(RankSet ranks) {
    return ranks == 0 ? noSideCard : __builtin_ctz(ranks);
}

RankSet without(RankSet ranks, std::int32_t rank) {
    // Passing noSideCard leaves the set as it is and avoids a shift by a negative count.
    return rank < 0 ? ranks : ranks & ~(RankSet{1} << rank);
}

// The top of the highest run of five ranks in a row; the ace counts high only.
std::int32_t runTop(RankSet ranks) {
    // A bit survives only if the four ranks below it are set too: ranks 3 to 8 leave 7 and 8, so
    // the top is 8.
    const RankSet tops = ranks & (ranks << 1) & (ranks << 2) & (ranks << 3) & (ranks << 4);
    return tops == 0 ? noSideCard : highest(tops);
}

} // namespace

ScoreAndKicker rateSuit(std::uint32_t suitedRanks) {
    if (runTop(suitedRanks) >= 0) {
        return {1000, 0};
    }
    return {450 + highest(suitedRanks), 0};
}

ScoreAndKicker rateRanks(const RankCounts& counts) {
    const RankSet held = ranksHeldAtLeast(counts, 1);
    const RankSet pairs = ranksHeldAtLeast(counts, 2);
    const RankSet threes = ranksHeldAtLeast(counts, 3);
    const RankSet fours = ranksHeldAtLeast(counts, 4);

    // Five ranks in a row leave two cards, so a straight excludes four of a kind and a full house,
    // but not three of a kind.
    if (const std::int32_t top = runTop(held); top >= 0) {
        return {400 + top, 0};
    }
    if (fours != 0) {
        return {800 + lowest(fours), 0};
    }
    if (threes != 0) {
        const std::int32_t three = highest(threes);
        // A second three serves as the pair: threes of ranks 9 and 3 give score 509, kicker 15.
        const std::int32_t pair = highest(without(pairs, three));
        if (pair >= 0) {
            return {500 + three, 5 * pair};
        }
        const std::int32_t lowThree = lowest(threes);
        const RankSet others = without(held, lowThree);
        const std::int32_t k1 = highest(others);
        const std::int32_t k2 = highest(without(others, k1));
        return {300 + lowThree, 5 * k1 + k2};
    }
    const std::int32_t higherPair = highest(pairs);
    const std::int32_t lowerPair = highest(without(pairs, higherPair));
    if (lowerPair >= 0) {
        // A third pair stays in the held ranks, so its rank can be the side card.
        const std::int32_t k1 = highest(without(without(held, higherPair), lowerPair));
        return {200 + higherPair, 5 * lowerPair + k1};
    }
    if (pairs != 0) {
        const std::int32_t pair = lowest(pairs);
        RankSet others = without(held, pair);
        const std::int32_t k1 = highest(others);
        others = without(others, k1);
        const std::int32_t k2 = highest(others);
        const std::int32_t k3 = highest(without(others, k2));
        return {100 + pair, 5 * k1 + 3 * k2 + k3};
    }
    const std::int32_t top = highest(held);
    const RankSet others = without(held, top);
    const std::int32_t k1 = highest(others);
    const std::int32_t k2 = highest(without(others, k1));
    return {top, 5 * k1 + k2};
}
