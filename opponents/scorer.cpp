#include "opponents/scorer.h"

#include "core/seat_table.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// A set of ranks, bit r standing for rank r (deuce = bit 0 .. ace = bit 12).
using RankSet = std::uint32_t;

constexpr RankSet rankBit(std::int32_t rank) {
    return RankSet{1} << rank;
}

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
struct SevenCards {
    // The suit of each view position; placeholders stand in an extra suit that holds no card.
    static constexpr std::size_t noSuit = 4;
    std::array<std::size_t, 7> suitAt{};
    std::array<std::int32_t, 5> suitCount{};
    std::array<RankSet, 5> ranksOfSuit{};
    RankSet held = 0;   // ranks held by at least one card
    RankSet pairs = 0;  // ... by two or more
    RankSet threes = 0; // ... by three or more
    RankSet fours = 0;  // ... by four
    // The highest rank among the seven, placeholders included.
    std::int32_t top = std::numeric_limits<std::int32_t>::min();
};

SevenCards countSeven(const TableState& state) {
    SevenCards seven;
    for (std::size_t position = 0; position < seven.suitAt.size(); ++position) {
        const Card card = state.slots[slot::aiview + position];
        seven.top = std::max(seven.top, card.rank);
        if (!card.isReal()) {
            seven.suitAt[position] = SevenCards::noSuit;
            continue;
        }
        const RankSet bit = rankBit(card.rank);
        seven.fours |= seven.threes & bit;
        seven.threes |= seven.pairs & bit;
        seven.pairs |= seven.held & bit;
        seven.held |= bit;
        const auto suit = static_cast<std::size_t>(card.suit);
        seven.suitAt[position] = suit;
        seven.suitCount[suit] += 1;
        seven.ranksOfSuit[suit] |= bit;
    }
    return seven;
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
bool straightFrom(TableState& state, RankSet held, std::int32_t start) {
    const std::int32_t steps = chainSteps(held, start);
    if (steps > 3) {
        state.score = 400 + start + steps;
        return true;
    }
    if (steps == 3) {
        state.straightdraw = true;
    }
    return false;
}

// One function per hand category, strongest first. Each writes the score (and kicker) of its
// category and answers true when the seven cards hold it.

bool rateStraightFlush(TableState& state, const SevenCards& seven) {
    for (const RankSet suited : seven.ranksOfSuit) {
        if (holdsFiveInARow(suited)) {
            state.score = 1000;
            return true;
        }
    }
    return false;
}

// Writes the flush and suit-pair flags too, flush or not.
bool rateFlush(TableState& state, const SevenCards& seven) {
    // The flags show only what the cards before the first card of a flush suit showed.
    bool flushdraw = false;
    bool suitpair = false;
    for (const std::size_t suit : seven.suitAt) {
        const std::int32_t sameSuit = seven.suitCount[suit];
        if (sameSuit >= 5) {
            state.flushdraw = flushdraw;
            state.suitpair = suitpair;
            state.score = 450 + highest(seven.ranksOfSuit[suit]);
            return true;
        }
        flushdraw |= sameSuit == 4;
        suitpair |= sameSuit == 2;
    }
    state.flushdraw = flushdraw;
    state.suitpair = suitpair;
    return false;
}

// Writes the straight-draw flag too, when a try finds four in a row.
bool rateStraight(TableState& state, const SevenCards& seven) {
    // A rank has a successor when the rank one higher is held too.
    const RankSet starts = seven.held & (seven.held >> 1);
    if (starts == 0) {
        return false;
    }
    const std::int32_t firstStart = lowest(starts);
    if (straightFrom(state, seven.held, firstStart)) {
        return true;
    }
    const RankSet laterStarts = starts & ~rankBit(firstStart);
    return laterStarts != 0 && straightFrom(state, seven.held, lowest(laterStarts));
}

bool rateFourOfAKind(TableState& state, const SevenCards& seven) {
    if (seven.fours == 0) {
        return false;
    }
    state.score = 800 + lowest(seven.fours);
    return true;
}

bool rateFullHouse(TableState& state, const SevenCards& seven) {
    if (seven.threes == 0) {
        return false;
    }
    const std::int32_t three = highest(seven.threes);
    const std::int32_t pair = highest(seven.pairs & ~rankBit(three));
    if (pair < 0) {
        return false;
    }
    state.score = 500 + three;
    state.kicker = 5 * pair;
    return true;
}

bool rateThreeOfAKind(TableState& state, const SevenCards& seven) {
    if (seven.threes == 0) {
        return false;
    }
    const std::int32_t three = lowest(seven.threes);
    RankSet others = seven.held & ~rankBit(three);
    const std::int32_t k1 = takeHighest(others);
    const std::int32_t k2 = takeHighest(others);
    state.score = 300 + three;
    state.kicker = 5 * k1 + k2;
    return true;
}

bool rateTwoPairs(TableState& state, const SevenCards& seven) {
    RankSet pairs = seven.pairs;
    const std::int32_t higherPair = takeHighest(pairs);
    const std::int32_t lowerPair = takeHighest(pairs);
    if (lowerPair < 0) {
        return false;
    }
    RankSet others = seven.held & ~rankBit(higherPair) & ~rankBit(lowerPair);
    const std::int32_t k1 = takeHighest(others);
    state.score = 200 + higherPair;
    state.kicker = 5 * lowerPair + k1;
    return true;
}

bool rateOnePair(TableState& state, const SevenCards& seven) {
    if (seven.pairs == 0) {
        return false;
    }
    const std::int32_t pair = lowest(seven.pairs);
    RankSet others = seven.held & ~rankBit(pair);
    const std::int32_t k1 = takeHighest(others);
    const std::int32_t k2 = takeHighest(others);
    const std::int32_t k3 = takeHighest(others);
    state.score = 100 + pair;
    state.kicker = 5 * k1 + 3 * k2 + k3;
    return true;
}

// Only here do placeholders count: a view without real cards scores its highest one.
void rateHighCard(TableState& state, const SevenCards& seven) {
    state.score = seven.top;
    RankSet others = seven.held;
    if (highest(others) == seven.top) {
        takeHighest(others);
    }
    const std::int32_t k1 = takeHighest(others);
    const std::int32_t k2 = takeHighest(others);
    state.kicker = 5 * k1 + k2;
}

// Writes score, kicker and the flags of the hand: the first category that holds decides.
void rateSeven(TableState& state, const SevenCards& seven) {
    const bool rated = rateStraightFlush(state, seven) || rateFlush(state, seven) ||
                       rateStraight(state, seven) || rateFourOfAKind(state, seven) ||
                       rateFullHouse(state, seven) || rateThreeOfAKind(state, seven) ||
                       rateTwoPairs(state, seven) || rateOnePair(state, seven);
    if (!rated) {
        rateHighCard(state, seven);
    }
}

// What stands in view positions 2..6 on each street: a number from 1 to 5 is that board card,
// a negative number a placeholder of that suit and rank.
constexpr std::array<std::array<std::int32_t, 5>, 4> boardViewByStreet = {{
    {-12, -33, -27, -23, -17}, // street 1: no board yet
    {1, 2, 3, -23, -17},       // street 2: the flop
    {1, 2, 3, 4, -10},         // street 3: the turn
    {1, 2, 3, 4, 5},           // street 4: the river
}};

constexpr std::int32_t firstHolePlaceholder = -45;
constexpr std::int32_t secondHolePlaceholder = -55;

} // namespace

void scorehand(TableState& state) {
    state.score = 0;
    state.kicker = 0;
    state.straightdraw = false;
    state.flushdraw = false;
    state.closecards = false;
    state.suitpair = false;

    if (state.street == 1) {
        // Wide enough for any two ranks, placeholders included.
        const std::int64_t apart =
            std::int64_t{state.aiview(0).rank} - std::int64_t{state.aiview(1).rank};
        state.closecards = apart > -5 && apart < 5;
    }

    rateSeven(state, countSeven(state));

    if (state.street == 4) {
        // No card is left to come, so nothing is a draw any more.
        state.straightdraw = false;
        state.flushdraw = false;
    }
}

void prepareview(TableState& state) {
    state.savedscore = state.score;
    state.aiview(0) = Card::placeholder(firstHolePlaceholder);
    state.aiview(1) = Card::placeholder(secondHolePlaceholder);
    // Before the deal's first street and after the last one the view is that of the nearest
    // street: nothing dealt, or the whole board.
    const std::int32_t street = std::clamp(state.street, 1, 4);
    const auto& row = boardViewByStreet[static_cast<std::size_t>(street - 1)];
    for (std::size_t j = 0; j < row.size(); ++j) {
        const std::int32_t stand = row[j];
        state.aiview(2 + static_cast<std::int32_t>(j)) =
            stand > 0 ? state.board(stand - 1) : Card::placeholder(stand);
    }
    scorehand(state);
    state.boardscore = state.score;
    state.score = state.savedscore;
}

void scoreopponent(TableState& state, std::int32_t seatcode) {
    prepareview(state);
    const SeatInfo& seat = seatInfo(seatcode);
    state.aiview(0) = state.card(seat.holeslots[0]);
    state.aiview(1) = state.card(seat.holeslots[1]);
    scorehand(state);
    // Hole cards that only repeat the board's own hand add nothing.
    if (state.score == state.boardscore) {
        state.score = 0;
    }
}
