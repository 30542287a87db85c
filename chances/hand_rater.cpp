/*
 * Fills the tables that strength() and rating() read. The constructor lists every pattern of ranks
 * and every set of five to seven suited ranks, rates each once, and sorts the different ratings so
 * that a rating's position becomes its strength. Only then can the strengths be written, first by
 * suited ranks, then into slots of the perfect hash. Nothing changes the tables afterwards, so
 * threads can share the one instance.
 */
#include "chances/hand_rater.h"

#include "chances/scorer_rows.h"

#include <algorithm>
#include <stdexcept>

namespace {

struct RankPattern {
    std::uint64_t rankCounts = 0; // as CardSet::counts holds them
    ScoreAndKicker rating;
};

// Every way seven cards can share out among the thirteen ranks, four of a rank at most.
void addPatterns(RankCounts& counts, std::int32_t rank, std::int32_t left,
                 std::vector<RankPattern>& patterns) {
    // One call settles one rank, and a full row of thirteen becomes a key. Four cards of rank 0
    // and three of rank 1 give 4 + (3 << 3) = 28. Rows with cards left over are dropped.
    if (rank == 13) {
        if (left == 0) {
            std::uint64_t key = 0;
            for (std::int32_t r = 0; r < 13; ++r) {
                key += static_cast<std::uint64_t>(counts[static_cast<std::size_t>(r)]) << (3 * r);
            }
            patterns.push_back(RankPattern{key, rateRankPattern(counts)});
        }
        return;
    }
    for (std::int32_t times = 0; times <= std::min(4, left); ++times) {
        counts[static_cast<std::size_t>(rank)] = times;
        addPatterns(counts, rank + 1, left - times, patterns);
    }
    counts[static_cast<std::size_t>(rank)] = 0;
}

// Five to seven cards of one suit; eight or more are not among seven.
bool isFlushOfSeven(std::uint32_t suitedRanks) {
    // Rows outside five to seven keep strength 0; strength() does not look them up for seven
    // different cards.
    const int suited = __builtin_popcount(suitedRanks);
    return suited >= 5 && suited <= 7;
}

} // namespace

const HandRater& HandRater::instance() {
    // Built by the first caller while other threads wait. If the constructor throws, the next call
    // tries again.
    static const HandRater rater;
    return rater;
}

HandRater::HandRater() {
    std::vector<RankPattern> patterns;
    RankCounts counts{};
    addPatterns(counts, 0, 7, patterns);
    if (patterns.size() != rankPatternCount) {
        throw std::logic_error("the rank patterns of seven cards are miscounted");
    }
    std::array<ScoreAndKicker, 1 << 13> suitRatings{};
    for (std::uint32_t ranks = 0; ranks < suitRatings.size(); ++ranks) {
        if (isFlushOfSeven(ranks)) {
            suitRatings[ranks] = rateSuitedRanks(ranks);
        }
    }

    // The strengths: every rating that occurs, in the showdown's order.
    for (const RankPattern& pattern : patterns) {
        ratings.push_back(pattern.rating);
    }
    for (std::uint32_t ranks = 0; ranks < suitRatings.size(); ++ranks) {
        if (isFlushOfSeven(ranks)) {
            ratings.push_back(suitRatings[ranks]);
        }
    }
    // Equal ratings must fall together to share a strength. At most 49,205 patterns and 4,719
    // suited sets come in, 53,924 ratings, so a position fits the 16 bits of HandStrength.
    std::sort(ratings.begin(), ratings.end());
    ratings.erase(std::unique(ratings.begin(), ratings.end()), ratings.end());
    const auto strengthOf = [this](ScoreAndKicker rating) {
        return static_cast<HandStrength>(std::lower_bound(ratings.begin(), ratings.end(), rating) -
                                         ratings.begin());
    };
    for (std::uint32_t ranks = 0; ranks < suitRatings.size(); ++ranks) {
        if (isFlushOfSeven(ranks)) {
            suitStrengths[ranks] = strengthOf(suitRatings[ranks]);
        }
    }

    // The perfect hash, built the usual way: the fullest buckets first, each with the first
    // displacement that puts all its keys into free slots.
    std::vector<std::vector<const RankPattern*>> buckets(displacements.size());
    for (const RankPattern& pattern : patterns) {
        buckets[bucketOf(pattern.rankCounts)].push_back(&pattern);
    }
    std::vector<std::uint32_t> order(buckets.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Full buckets are the hardest to place, so they go while most slots are free. In the end
    // 49,205 of 65,536 slots are taken.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return buckets[a].size() > buckets[b].size();
    });
    std::vector<bool> taken(patternStrengths.size(), false);
    for (const std::uint32_t bucket : order) {
        const std::vector<const RankPattern*>& keys = buckets[bucket];
        // Sizes only fall from here on, so the remaining buckets are empty too.
        if (keys.empty()) {
            break;
        }
        // Two keys of a bucket in one first slot stay together whatever the displacement.
        bool placed = true;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            for (std::size_t j = i + 1; j < keys.size(); ++j) {
                placed =
                    placed && firstSlotOf(keys[i]->rankCounts) != firstSlotOf(keys[j]->rankCounts);
            }
        }
        std::uint32_t shift = 0;
        const auto fits = [&](std::uint32_t candidate) {
            // The exclusive or of two 16-bit numbers stays inside the table: first slot 5 with
            // displacement 3 gives slot 6.
            return std::all_of(keys.begin(), keys.end(), [&](const RankPattern* key) {
                return !taken[firstSlotOf(key->rankCounts) ^ candidate];
            });
        };
        while (placed && !fits(shift)) {
            ++shift;
            placed = shift < patternStrengths.size();
        }
        if (placed) {
            displacements[bucket] = static_cast<std::uint16_t>(shift);
            for (const RankPattern* key : keys) {
                // Must match patternSlot(), or lookups would read other slots.
                const std::uint32_t slot = firstSlotOf(key->rankCounts) ^ shift;
                taken[slot] = true;
                patternStrengths[slot] = strengthOf(key->rating);
            }
        }
        if (!placed) {
            throw std::logic_error("the rank patterns found no perfect hash");
        }
    }
}
