#pragma once

#include "chances/card_set.h"
#include "chances/hand_order.h"

#include <array>
#include <cstdint>
#include <vector>

// A hand's place in the showdown's order: of two hands the stronger has the greater number, and
// two hands have the same number exactly when their score and kicker are both equal.
using HandStrength = std::uint16_t;

// The fast rater of seven real cards: the game's own score and kicker, by table. Seven cards of
// which five or more share a suit hold a flush or a straight flush, which the ranks of that suit
// tell alone (8,192 rows); all others are rated by the pattern of their ranks alone (49,205
// patterns), found through a perfect hash of the rank counts. Every row is rated once by the
// game's scorer when the tables are built, at the first use; they take about 200 KiB. Both give
// a HandStrength, and one more table turns it back into score and kicker.
class HandRater {
public:
    static const HandRater& instance();

    // `seven` must hold seven different real cards.
    HandStrength strength(CardSet seven) const noexcept {
        // Three more in a suit's count sets that count's top bit at five cards or more.
        const std::uint64_t flushSuits = (seven.counts + suitBias) & suitTopBits;
        if (flushSuits != 0) {
            const int suit = (__builtin_ctzll(flushSuits) - CardSet::suitCountShift - 3) / 4;
            return suitStrengths[(seven.cards >> (CardSet::suitBits * suit)) & suitRanksMask];
        }
        return patternStrengths[patternSlot(seven.counts & rankCountsMask)];
    }

    ScoreAndKicker rating(HandStrength strength) const { return ratings[strength]; }
    ScoreAndKicker rate(CardSet seven) const { return rating(strength(seven)); }

    // How many different scores and kickers seven cards can have.
    std::size_t strengthCount() const { return ratings.size(); }

    static constexpr std::size_t rankPatternCount = 49205;

private:
    HandRater();

    static constexpr std::uint64_t suitBias = std::uint64_t{0x3333} << CardSet::suitCountShift;
    static constexpr std::uint64_t suitTopBits = std::uint64_t{0x8888} << CardSet::suitCountShift;
    static constexpr std::uint64_t suitRanksMask = 0x1fff;
    static constexpr std::uint64_t rankCountsMask = (std::uint64_t{1} << 39) - 1;

    // The perfect hash: the rank counts pick a bucket and a first slot; the bucket's
    // displacement, chosen when the table is built, moves all its keys to free slots at once.
    static constexpr int bucketBits = 14;
    static constexpr int slotBits = 16;
    static constexpr std::uint64_t bucketMultiplier = 0x91b7584a2265b1f5;
    static constexpr std::uint64_t slotMultiplier = 0xcd613e30d8f16adf;

    static std::uint32_t bucketOf(std::uint64_t rankCounts) {
        return static_cast<std::uint32_t>((rankCounts * bucketMultiplier) >> (64 - bucketBits));
    }
    static std::uint32_t firstSlotOf(std::uint64_t rankCounts) {
        return static_cast<std::uint32_t>((rankCounts * slotMultiplier) >> (64 - slotBits));
    }
    std::uint32_t patternSlot(std::uint64_t rankCounts) const {
        return firstSlotOf(rankCounts) ^ displacements[bucketOf(rankCounts)];
    }

    std::array<HandStrength, 1 << 13> suitStrengths{};
    std::array<HandStrength, 1 << slotBits> patternStrengths{};
    std::array<std::uint16_t, 1 << bucketBits> displacements{};
    std::vector<ScoreAndKicker> ratings;
};
