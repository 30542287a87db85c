/*
 * Rates rows by building an example hand and passing it to rateSevenCards. Both public functions
 * fill seven slots in ascending rank, then share scorerRating, which keeps only score and kicker.
 */
#include "chances/scorer_rows.h"

#include "opponents/hand_rating.h"

#include <cassert>

namespace {

using Seven = SevenCards;

ScoreAndKicker scorerRating(const Seven& seven) {
    const HandRating rating = rateSevenCards(seven);
    return {rating.score, rating.kicker};
}

constexpr std::int32_t hearts = 2;

} // namespace

ScoreAndKicker rateRankPattern(const RankCounts& counts) {
    Seven seven{};
    std::size_t next = 0;
    for (std::int32_t rank = 0; rank < 13; ++rank) {
        // The cards take the suits in turn, so the cards of one rank have different suits.
        for (std::int32_t copy = 0; copy < counts[static_cast<std::size_t>(rank)]; ++copy) {
            assert(next < seven.size());
            // Seven cards dealt over four suits fall 2, 2, 2 and 1, so no flush can arise.
            seven[next] = Card{static_cast<std::int32_t>(next % 4), rank};
            ++next;
        }
    }
    assert(next == seven.size());
    return scorerRating(seven);
}

ScoreAndKicker rateSuitedRanks(std::uint32_t suitedRanks) {
    Seven seven{};
    std::size_t next = 0;
    for (std::int32_t rank = 0; rank < 13; ++rank) {
        if ((suitedRanks >> rank) & 1u) {
            assert(next < seven.size());
            seven[next++] = Card{hearts, rank};
        }
    }
    // Clubs beside them, from the deuce up.
    for (std::int32_t rank = 0; next < seven.size(); ++rank) {
        // At most two clubs are added. They may repeat a heart's rank but never the same card:
        // five hearts are joined by 2c and 3c.
        seven[next++] = Card{0, rank};
    }
    return scorerRating(seven);
}
