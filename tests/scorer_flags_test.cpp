// The scorer's pattern flags against a plain card-by-card reading of the same view: the suit
// count walks the view in order and stops at the first card of a flush suit, and a straight
// draw is a chain of exactly three steps from the lowest or the second lowest rank that has a
// successor.

#include "core/random_source.h"
#include "opponents/street_view.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

using SevenView = SevenCards;

struct Flags {
    bool straightdraw = false;
    bool flushdraw = false;
    bool suitpair = false;
};

bool holdsRank(const SevenView& view, std::int32_t rank) {
    return std::any_of(view.begin(), view.end(), [rank](const Card& c) { return c.rank == rank; });
}

bool holdsSuitedRun(const SevenView& view) {
    for (std::int32_t suit = 0; suit < 4; ++suit) {
        for (std::int32_t low = 0; low + 4 <= 12; ++low) {
            bool run = true;
            for (std::int32_t rank = low; rank <= low + 4; ++rank) {
                run = run && std::any_of(view.begin(), view.end(), [&](const Card& c) {
                          return c.suit == suit && c.rank == rank;
                      });
            }
            if (run) {
                return true;
            }
        }
    }
    return false;
}

// Steps of the chain from `start`, one rank up at a time, in any suit.
std::int32_t chainFrom(const SevenView& view, std::int32_t start) {
    std::int32_t steps = 0;
    while (steps < 7 && holdsRank(view, start + steps + 1)) {
        ++steps;
    }
    return steps;
}

// The lowest rank of the view, other than `skip`, that has a successor; -100 when none has.
std::int32_t lowestStart(const SevenView& view, std::int32_t skip) {
    std::int32_t start = 100;
    for (const Card& c : view) {
        if (c.rank != skip && c.rank < 12 && holdsRank(view, c.rank + 1)) {
            start = std::min(start, c.rank);
        }
    }
    return start == 100 ? -100 : start;
}

// The flags up to the step that decides the hand.
Flags flagsUntilDecided(const SevenView& view) {
    Flags flags;
    if (holdsSuitedRun(view)) {
        return flags;
    }
    for (const Card& c : view) {
        const auto sameSuit = std::count_if(view.begin(), view.end(),
                                            [&](const Card& d) { return d.suit == c.suit; });
        if (sameSuit >= 5) {
            return flags;
        }
        flags.flushdraw = flags.flushdraw || sameSuit == 4;
        flags.suitpair = flags.suitpair || sameSuit == 2;
    }
    const std::int32_t first = lowestStart(view, -100);
    if (first != -100) {
        const std::int32_t steps = chainFrom(view, first);
        if (steps > 3) {
            return flags;
        }
        flags.straightdraw = steps == 3;
        const std::int32_t second = lowestStart(view, first);
        if (second != -100) {
            flags.straightdraw = flags.straightdraw || chainFrom(view, second) == 3;
        }
    }
    return flags;
}

Flags plainFlags(const SevenView& view, std::int32_t street) {
    Flags flags = flagsUntilDecided(view);
    // Nothing is left to draw on the river.
    if (street == 4) {
        flags.straightdraw = false;
        flags.flushdraw = false;
    }
    return flags;
}

std::string text(const SevenView& view) {
    std::string result;
    for (const Card& c : view) {
        result += c.text() + " ";
    }
    return result;
}

// Placeholders of the positions not dealt yet on each street; 0 stands for a real card.
constexpr std::array<std::array<std::int32_t, 5>, 5> placeholdersByStreet = {{
    {-12, -33, -27, -23, -17},
    {0, 0, 0, -23, -17},
    {0, 0, 0, 0, -10},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
}};

TEST(ScorerFlags, AgreeWithACardByCardReadingOnEveryStreet) {
    constexpr int viewCount = 100000;
    RandomSource random;
    random.seed(424242);
    for (int n = 0; n < viewCount; ++n) {
        const std::int32_t street = 1 + n % 5;
        std::array<bool, 52> used{};
        SevenView view;
        for (Card& c : view) {
            std::int32_t index = random.below(52);
            while (used[static_cast<std::size_t>(index)]) {
                index = random.below(52);
            }
            used[static_cast<std::size_t>(index)] = true;
            c = Card::fromPictureIndex(index);
        }
        const auto& placeholders = placeholdersByStreet[static_cast<std::size_t>(street - 1)];
        for (std::size_t j = 0; j < placeholders.size(); ++j) {
            if (placeholders[j] != 0) {
                view[2 + j] = Card::placeholder(placeholders[j]);
            }
        }
        // Every third view before the showdown is the board alone.
        if (street < 5 && n % 3 == 0) {
            view[0] = Card::placeholder(-45);
            view[1] = Card::placeholder(-55);
        }
        const HandRating rating = rateOnStreet(view, street);

        const Flags expected = plainFlags(view, street);
        ASSERT_EQ(rating.straightdraw, expected.straightdraw)
            << "street " << street << ": " << text(view);
        ASSERT_EQ(rating.flushdraw, expected.flushdraw)
            << "street " << street << ": " << text(view);
        ASSERT_EQ(rating.suitpair, expected.suitpair) << "street " << street << ": " << text(view);
    }
}

} // namespace
