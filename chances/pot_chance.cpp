#include "chances/pot_chance.h"

#include "chances/estimate_bound.h"
#include "chances/hand_rater.h"
#include "chances/starting_hands.h"
#include "chances/worker_pool.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Shares are summed in sixtieths, which every split among one to six seats is a whole number
// of, so that sums are exact and do not depend on the order of adding.
constexpr std::int64_t wholePot = 60;

// Each division is exact, because after step i the result is itself a binomial coefficient. For 2
// out of 5 it goes 4, then 4 x 5 / 2 = 10. The early return keeps n - k from wrapping below zero.
std::uint64_t choose(std::uint64_t n, std::uint64_t k) {
    if (k > n) {
        return 0;
    }
    std::uint64_t result = 1;
    for (std::uint64_t i = 1; i <= k; ++i) {
        result = result * (n - k + i) / i;
    }
    return result;
}

// How many sets of `pairs` pairs, no card in two, can be taken from `cards` cards.
std::uint64_t pairSets(std::uint64_t cards, std::uint64_t pairs) {
    // The product counts the pairs in order, and dividing by 2, 3 and so on takes the order out
    // again. Four cards and two pairs give 6 x 1 = 6, halved to 3. No pairs at all give 1.
    std::uint64_t result = 1;
    for (std::uint64_t i = 0; i < pairs; ++i) {
        result *= choose(cards - 2 * i, 2);
    }
    for (std::uint64_t i = 2; i <= pairs; ++i) {
        result /= i;
    }
    return result;
}

// Needs boardShown in 0..5; the result is 0 once the whole board lies open.
std::uint64_t runoutCards(const ChanceQuestion& question) {
    return static_cast<std::uint64_t>(5 - question.boardShown);
}

// The cards come in rising index order. countingCost() reckons with 50 less the board shown, which
// agrees with this list only when the question's cards all differ.
std::vector<CardIndex> unseenCards(const ChanceQuestion& question) {
    std::array<bool, cardCount> seen{};
    for (const CardIndex card : question.hole) {
        seen[static_cast<std::size_t>(card)] = true;
    }
    for (std::int32_t i = 0; i < question.boardShown; ++i) {
        seen[static_cast<std::size_t>(question.board[static_cast<std::size_t>(i)])] = true;
    }
    std::vector<CardIndex> unseen;
    for (CardIndex card = 0; card < cardCount; ++card) {
        if (!seen[static_cast<std::size_t>(card)]) {
            unseen.push_back(card);
        }
    }
    return unseen;
}

CardSet shownBoard(const ChanceQuestion& question) {
    CardSet board;
    for (std::int32_t i = 0; i < question.boardShown; ++i) {
        board += cardSet(question.board[static_cast<std::size_t>(i)]);
    }
    return board;
}

CardSet holeOf(const ChanceQuestion& question) {
    return cardSet(question.hole[0]) + cardSet(question.hole[1]);
}

// Below this many ratings a question is answered sooner on the asking thread alone than with
// helpers woken for it.
constexpr std::uint64_t sharedFromCost = 100000;

// Runs `work(part)` for parts 0..parts-1, on the pool's threads too when there is one and the
// work is large enough.
void shareOut(std::uint64_t parts, WorkerPool* pool, std::uint64_t cost,
              const std::function<void(std::uint64_t)>& work) {
    if (pool == nullptr || pool->threads() == 1 || cost < sharedFromCost) {
        for (std::uint64_t part = 0; part < parts; ++part) {
            work(part);
        }
        return;
    }
    pool->run(parts, work);
}

// Relaxed order is enough, as no other data is handed over through the flag. A null pointer means
// the work cannot be stopped.
bool stopped(const StopFlag* stop) {
    return stop != nullptr && stop->load(std::memory_order_relaxed);
}

// One runout of the board counted: the human's strength against every set of opponents'
// pairs from the cards left. `against[i][j]` tells the pair of the i-th and j-th card left:
// 1 when it beats the human, 0 when it ties, -1 when it loses.
class RunoutCounter {
public:
    // Each part makes its own counter, since `against` and `used` change during a count. `used`
    // has one bit per card left, which limits the cards to 64; at most 45 are left here.
    RunoutCounter(std::size_t cards, std::int32_t opponents)
        : cardsLeft(cards), opponents(opponents), against(cards * cards) {}

    // Rates each pair once, so that the recursion only looks results up: 45 cards make 990 ratings
    // however many opponents there are. `left` must hold `cardsLeft` cards, and `human` must be
    // rated on the same full board. Only entries with i < j are written and read.
    std::int64_t count(const std::vector<CardIndex>& left, CardSet board, HandStrength human) {
        const HandRater& rater = HandRater::instance();
        for (std::size_t i = 0; i < cardsLeft; ++i) {
            const CardSet withFirst = board + cardSet(left[i]);
            for (std::size_t j = i + 1; j < cardsLeft; ++j) {
                const HandStrength theirs = rater.strength(withFirst + cardSet(left[j]));
                against[i * cardsLeft + j] = theirs > human ? 1 : theirs == human ? 0 : -1;
            }
        }
        used = 0;
        return shares(0, 0, 0);
    }

private:
    // The sets of pairs are taken with their lower cards rising, so that each is met once.
    std::int64_t shares(std::int32_t placed, std::size_t lowestFirst, std::int32_t ties) {
        // Every opponent has a pair and none beats the human, who splits with those who tie: two
        // ties leave 60 / 3 = 20.
        if (placed == opponents) {
            return wholePot / (ties + 1);
        }
        std::int64_t sum = 0;
        for (std::size_t i = lowestFirst; i < cardsLeft; ++i) {
            // This card is already the higher card of an earlier pair.
            if ((used >> i) & 1u) {
                continue;
            }
            used |= std::uint64_t{1} << i;
            for (std::size_t j = i + 1; j < cardsLeft; ++j) {
                const std::int8_t pair = against[i * cardsLeft + j];
                if (((used >> j) & 1u) || pair > 0) {
                    continue; // a pair that beats the human takes every share
                }
                used |= std::uint64_t{1} << j;
                // Starting the next pair above i is what prevents repeats. Cards 0 to 3 and two
                // opponents give 01 with 23, 02 with 13 and 03 with 12, the same three sets that
                // pairSets(4, 2) counts.
                sum += shares(placed + 1, i + 1, ties + (pair == 0));
                used &= ~(std::uint64_t{1} << j);
            }
            used &= ~(std::uint64_t{1} << i);
        }
        return sum;
    }

    std::size_t cardsLeft;
    std::int32_t opponents;
    std::vector<std::int8_t> against;
    std::uint64_t used = 0;
};

// The runout with this number, in the order of the combinations of `unseen`.
std::vector<std::size_t> nthCombination(std::uint64_t number, std::size_t from, std::size_t take) {
    // Skips whole blocks of combinations that share their next card. Number 5 of 2 out of 5: card
    // 0 begins four, leaving 1; card 1 begins three, so it is chosen; then card 2 is skipped and
    // card 3 taken, giving 1 and 3. `number` must be below choose(from, take), or the search would
    // run past the last card.
    std::vector<std::size_t> chosen;
    std::size_t next = 0;
    for (std::size_t left = take; left > 0; --left) {
        while (true) {
            const std::uint64_t withNext = choose(from - next - 1, left - 1);
            if (number < withNext) {
                break;
            }
            number -= withNext;
            ++next;
        }
        chosen.push_back(next++);
    }
    return chosen;
}

// Steps `chosen` on to the next combination of as many of `from`, in the order nthCombination
// numbers them; the last one stays as it is.
void stepCombination(std::vector<std::size_t>& chosen, std::size_t from) {
    const std::size_t take = chosen.size();
    std::size_t k = take;
    while (k > 0 && chosen[k - 1] == from - take + (k - 1)) {
        --k;
    }
    if (k > 0) {
        ++chosen[k - 1];
        for (std::size_t i = k; i < take; ++i) {
            chosen[i] = chosen[i - 1] + 1;
        }
    }
}

// A small, fast generator for the samples: SplitMix64.
class SampleRandom {
public:
    explicit SampleRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    // Uniform in 0..n-1 without bias (Lemire's method, with its rejection), from 32 random
    // bits: one half of a draw of next().
    std::uint32_t below(std::uint32_t n, std::uint32_t bits) {
        std::uint64_t product = std::uint64_t{bits} * n;
        auto low = static_cast<std::uint32_t>(product);
        if (low < n) {
            const std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;
            while (low < threshold) {
                product = (next() >> 32) * n;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<std::uint32_t>(product >> 32);
    }

private:
    std::uint64_t state;
};

// The seed depends on the question alone, so asking the same question again gives the same sampled
// answer. Board cards not yet shown stay out of it.
std::uint64_t questionSeed(const ChanceQuestion& question) {
    std::uint64_t seed = 0x5eed;
    const auto mix = [&seed](std::uint64_t value) {
        seed = (seed ^ value) * 0x100000001b3;
        seed ^= seed >> 29;
    };
    mix(static_cast<std::uint64_t>(question.hole[0]));
    mix(static_cast<std::uint64_t>(question.hole[1]));
    for (std::int32_t i = 0; i < question.boardShown; ++i) {
        mix(static_cast<std::uint64_t>(question.board[static_cast<std::size_t>(i)]));
    }
    mix(static_cast<std::uint64_t>(question.boardShown));
    mix(static_cast<std::uint64_t>(question.opponents));
    return seed;
}

// The answers that need no cards dealt: out of it, or nobody left to beat.
std::optional<ChanceAnswer> plainAnswer(const ChanceQuestion& question) {
    // Comes first, so a hand that is out gets nothing even when no opponents remain.
    if (!question.takesPart) {
        return ChanceAnswer{0.0, true, 1};
    }
    if (question.opponents == 0) {
        return ChanceAnswer{1.0, true, 1};
    }
    return std::nullopt;
}

// The human's share against one opponent, counted in halves of the pot (a win 2, a tie 1).
constexpr std::int32_t halves(HandStrength human, HandStrength theirs) {
    return std::int32_t{human > theirs} + std::int32_t{human >= theirs};
}

// Against one opponent: the opponent's cards are the board shown, the runout and the two hole
// cards, so that one rating serves every way of splitting a set of unseen cards into runout and
// hole cards. The human's strength depends on the runout alone: rated once for each. Each part
// is the sets whose first card is unseen[part].
class OneOpponentCounter {
public:
    OneOpponentCounter(const ChanceQuestion& question, const std::vector<CardIndex>& unseen)
        : cards(unseen.size()), take(runoutCards(question)), board(shownBoard(question)) {
        const HandRater& rater = HandRater::instance();
        const CardSet withHole = board + holeOf(question);
        for (const CardIndex card : unseen) {
            sets.push_back(cardSet(card));
        }
        human.assign(take == 2 ? cards * cards : take == 1 ? cards : 1, 0);
        if (take == 0) {
            human[0] = rater.strength(withHole);
        }
        for (std::size_t i = 0; i < cards && take > 0; ++i) {
            if (take == 1) {
                human[i] = rater.strength(withHole + sets[i]);
            }
            for (std::size_t j = i + 1; j < cards && take == 2; ++j) {
                human[i * cards + j] = rater.strength(withHole + sets[i] + sets[j]);
            }
        }
    }

    std::size_t parts() const { return cards; }

    std::int64_t count(std::size_t i) const {
        return take == 0 ? countFrom<0>(i) : take == 1 ? countFrom<1>(i) : countFrom<2>(i);
    }

private:
    // With the runout's size known to the compiler, each size gets a loop of its own.
    template <std::size_t runout>
    std::int64_t countFrom(std::size_t i) const {
        const HandRater& rater = HandRater::instance();
        const CardSet first = board + sets[i];
        std::int64_t sum = 0;
        for (std::size_t j = i + 1; j < cards; ++j) {
            const CardSet two = first + sets[j];
            if constexpr (runout == 0) {
                sum += halves(human[0], rater.strength(two));
            } else {
                for (std::size_t k = j + 1; k < cards; ++k) {
                    const CardSet three = two + sets[k];
                    if constexpr (runout == 1) {
                        const HandStrength theirs = rater.strength(three);
                        sum += halves(human[i], theirs) + halves(human[j], theirs) +
                               halves(human[k], theirs);
                    } else {
                        sum += countFourth(i, j, k, three);
                    }
                }
            }
        }
        return sum;
    }

    // The flop's sets i, j, k and each fourth card: the three runouts within i, j and k stay the
    // same for every fourth card.
    std::int64_t countFourth(std::size_t i, std::size_t j, std::size_t k, CardSet three) const {
        const HandRater& rater = HandRater::instance();
        const HandStrength ij = human[i * cards + j];
        const HandStrength ik = human[i * cards + k];
        const HandStrength jk = human[j * cards + k];
        const HandStrength* withI = &human[i * cards];
        const HandStrength* withJ = &human[j * cards];
        const HandStrength* withK = &human[k * cards];
        // Rated first, then compared in a loop of its own, which the compiler can vectorise.
        std::array<HandStrength, cardCount> theirs;
        for (std::size_t l = k + 1; l < cards; ++l) {
            theirs[l] = rater.strength(three + sets[l]);
        }
        std::int32_t sum = 0;
        for (std::size_t l = k + 1; l < cards; ++l) {
            const HandStrength t = theirs[l];
            sum += halves(ij, t) + halves(ik, t) + halves(jk, t) + halves(withI[l], t) +
                   halves(withJ[l], t) + halves(withK[l], t);
        }
        return sum;
    }

    std::size_t cards;
    std::size_t take;
    CardSet board;
    std::vector<CardSet> sets;
    std::vector<HandStrength> human; // by the runout's cards: none, i, or i * cards + j
};

std::optional<ChanceAnswer> countedAgainstOne(const ChanceQuestion& question, const StopFlag* stop,
                                              WorkerPool* pool) {
    const std::vector<CardIndex> unseen = unseenCards(question);
    const OneOpponentCounter counter(question, unseen);
    std::vector<std::int64_t> partSums(counter.parts(), 0);
    shareOut(counter.parts(), pool, countingCost(question), [&](std::uint64_t part) {
        if (!stopped(stop)) {
            partSums[part] = counter.count(part);
        }
    });
    if (stopped(stop)) {
        return std::nullopt;
    }
    std::int64_t sum = 0;
    for (const std::int64_t partSum : partSums) {
        sum += partSum;
    }
    const std::uint64_t take = runoutCards(question);
    const std::uint64_t cases = choose(unseen.size(), take) * choose(unseen.size() - take, 2);
    return ChanceAnswer{static_cast<double>(sum) / (2.0 * static_cast<double>(cases)), true, cases};
}

// Against one opponent, runout by runout: the human rated once for each, against every pair of
// the cards left. Each part is the runouts from one number up to the next.
std::int64_t halvesOverRunouts(const ChanceQuestion& question, const std::vector<CardIndex>& unseen,
                               std::uint64_t from, std::uint64_t to) {
    const HandRater& rater = HandRater::instance();
    const std::size_t take = runoutCards(question);
    const CardSet board = shownBoard(question);
    const CardSet hole = holeOf(question);
    std::vector<std::size_t> chosen = nthCombination(from, unseen.size(), take);
    std::vector<CardSet> left;
    std::array<HandStrength, cardCount> theirs{};
    std::int64_t sum = 0;
    for (std::uint64_t runout = from; runout < to; ++runout) {
        CardSet fullBoard = board;
        left.clear();
        for (std::size_t i = 0, c = 0; i < unseen.size(); ++i) {
            if (c < take && chosen[c] == i) {
                fullBoard += cardSet(unseen[i]);
                ++c;
            } else {
                left.push_back(cardSet(unseen[i]));
            }
        }
        const HandStrength human = rater.strength(fullBoard + hole);
        for (std::size_t i = 0; i < left.size(); ++i) {
            const CardSet withFirst = fullBoard + left[i];
            for (std::size_t j = i + 1; j < left.size(); ++j) {
                theirs[j] = rater.strength(withFirst + left[j]);
            }
            std::int32_t halvesWon = 0;
            for (std::size_t j = i + 1; j < left.size(); ++j) {
                halvesWon += (human > theirs[j]) + (human >= theirs[j]);
            }
            sum += halvesWon;
        }
        stepCombination(chosen, unseen.size());
    }
    return sum;
}

// What the samples of one block add up to, in sixtieths of the pot, and their squares.
struct BlockSums {
    std::int64_t sum = 0;
    std::int64_t squares = 0;
};

// The pot's share of a seat that ties with `ties` others and is beaten by nobody.
constexpr std::array<std::int64_t, 6> tiedShare = {wholePot,     wholePot / 2, wholePot / 3,
                                                   wholePot / 4, wholePot / 5, wholePot / 6};

// The cards a sample deals: the runout, then each opponent's two.
class Sampler {
public:
    explicit Sampler(const ChanceQuestion& question)
        : unseen(unseenCards(question)), take(static_cast<std::uint32_t>(runoutCards(question))),
          opponents(static_cast<std::uint32_t>(question.opponents)), board(shownBoard(question)),
          hole(holeOf(question)) {}

    BlockSums block(std::uint64_t seed) const {
        const HandRater& rater = HandRater::instance();
        SampleRandom random(seed);
        std::array<CardIndex, cardCount> deck{};
        std::copy(unseen.begin(), unseen.end(), deck.begin());
        const auto count = static_cast<std::uint32_t>(unseen.size());
        const std::uint32_t drawn = take + 2 * opponents;
        BlockSums sums;
        for (std::uint64_t sample = 0; sample < samplesPerBlock; ++sample) {
            // The first `drawn` cards of the deck, shuffled in place: a uniform draw whatever
            // order the earlier samples left it in. Each draw of the generator gives two.
            for (std::uint32_t i = 0; i < drawn; i += 2) {
                const std::uint64_t bits = random.next();
                std::swap(
                    deck[i],
                    deck[i + random.below(count - i, static_cast<std::uint32_t>(bits >> 32))]);
                if (i + 1 < drawn) {
                    std::swap(deck[i + 1],
                              deck[i + 1 +
                                   random.below(count - i - 1, static_cast<std::uint32_t>(bits))]);
                }
            }
            CardSet fullBoard = board;
            for (std::uint32_t i = 0; i < take; ++i) {
                fullBoard += cardSet(deck[i]);
            }
            const HandStrength human = rater.strength(fullBoard + hole);
            bool beaten = false;
            std::size_t ties = 0;
            for (std::uint32_t seat = 0; seat < opponents && !beaten; ++seat) {
                const HandStrength theirs =
                    rater.strength(fullBoard + cardSet(deck[take + 2 * seat]) +
                                   cardSet(deck[take + 2 * seat + 1]));
                beaten = theirs > human;
                ties += theirs == human;
            }
            const std::int64_t share = beaten ? 0 : tiedShare[ties];
            sums.sum += share;
            sums.squares += share * share;
        }
        return sums;
    }

private:
    std::vector<CardIndex> unseen;
    std::uint32_t take;
    std::uint32_t opponents;
    CardSet board;
    CardSet hole;
};

} // namespace

std::uint64_t countingCost(const ChanceQuestion& question) {
    const std::uint64_t unseen = 50 - static_cast<std::uint64_t>(question.boardShown);
    const std::uint64_t take = runoutCards(question);
    if (question.opponents <= 1 && question.boardShown == 0) {
        return 1; // the table of starting hands
    }
    if (question.opponents <= 1) {
        return choose(unseen, take + 2) + choose(unseen, take);
    }
    const std::uint64_t left = unseen - take;
    const std::uint64_t runouts = choose(unseen, take);
    return runouts *
           (choose(left, 2) + pairSets(left, static_cast<std::uint64_t>(question.opponents)));
}

std::optional<ChanceAnswer> countedChance(const ChanceQuestion& question, const StopFlag* stop,
                                          WorkerPool* pool) {
    if (const std::optional<ChanceAnswer> plain = plainAnswer(question)) {
        return plain;
    }
    if (question.opponents == 1 && question.boardShown == 0) {
        return startingHandChance(question.hole[0], question.hole[1]);
    }
    if (question.opponents == 1) {
        return countedAgainstOne(question, stop, pool);
    }
    const HandRater& rater = HandRater::instance();
    const std::vector<CardIndex> unseen = unseenCards(question);
    const std::size_t take = runoutCards(question);
    const std::uint64_t runouts = choose(unseen.size(), take);
    const std::size_t leftCount = unseen.size() - take;
    const CardSet board = shownBoard(question);
    const CardSet hole = holeOf(question);

    // The runouts in parts of consecutive combinations, each part summed on its own.
    const std::uint64_t parts = std::min<std::uint64_t>(runouts, 64);
    std::vector<std::int64_t> partSums(parts, 0);
    shareOut(parts, pool, countingCost(question), [&](std::uint64_t part) {
        RunoutCounter counter(leftCount, question.opponents);
        std::vector<std::size_t> chosen =
            nthCombination(runouts * part / parts, unseen.size(), take);
        std::vector<CardIndex> left;
        for (std::uint64_t runout = runouts * part / parts;
             runout < runouts * (part + 1) / parts && !stopped(stop); ++runout) {
            CardSet fullBoard = board;
            left.clear();
            std::size_t c = 0;
            for (std::size_t i = 0; i < unseen.size(); ++i) {
                if (c < take && chosen[c] == i) {
                    fullBoard += cardSet(unseen[i]);
                    ++c;
                } else {
                    left.push_back(unseen[i]);
                }
            }
            partSums[part] += counter.count(left, fullBoard, rater.strength(fullBoard + hole));
            stepCombination(chosen, unseen.size());
        }
    });
    if (stopped(stop)) {
        return std::nullopt;
    }
    std::int64_t sum = 0;
    for (const std::int64_t partSum : partSums) {
        sum += partSum;
    }
    const std::uint64_t cases =
        runouts * pairSets(leftCount, static_cast<std::uint64_t>(question.opponents));
    return ChanceAnswer{static_cast<double>(sum) / (static_cast<double>(cases) * wholePot), true,
                        cases};
}

std::optional<ChanceAnswer> countedByRunouts(const ChanceQuestion& question, const StopFlag* stop,
                                             WorkerPool* pool) {
    if (const std::optional<ChanceAnswer> plain = plainAnswer(question)) {
        return plain;
    }
    const std::vector<CardIndex> unseen = unseenCards(question);
    const std::uint64_t take = runoutCards(question);
    const std::uint64_t runouts = choose(unseen.size(), take);
    const std::uint64_t parts = std::min<std::uint64_t>(runouts, 256);
    std::vector<std::int64_t> partSums(parts, 0);
    shareOut(parts, pool, runouts * choose(unseen.size() - take, 2), [&](std::uint64_t part) {
        if (!stopped(stop)) {
            partSums[part] = halvesOverRunouts(question, unseen, runouts * part / parts,
                                               runouts * (part + 1) / parts);
        }
    });
    if (stopped(stop)) {
        return std::nullopt;
    }
    std::int64_t sum = 0;
    for (const std::int64_t partSum : partSums) {
        sum += partSum;
    }
    const std::uint64_t cases = runouts * choose(unseen.size() - take, 2);
    return ChanceAnswer{static_cast<double>(sum) / (2.0 * static_cast<double>(cases)), true, cases};
}

std::optional<ChanceAnswer> sampledChance(const ChanceQuestion& question, std::uint64_t seed,
                                          const StopFlag* stop, WorkerPool* pool) {
    if (const std::optional<ChanceAnswer> plain = plainAnswer(question)) {
        return plain;
    }
    const Sampler sampler(question);
    std::array<BlockSums, sampleBlocks> blocks{};
    std::uint64_t done = 0;
    BlockSums total;
    while (done < sampleBlocks) {
        // The blocks up to the next check, drawn on the threads there are; each block's seed is
        // its number's, so that its samples are the same whichever thread draws them.
        const std::uint64_t until = std::min(done + bernsteinEvery, sampleBlocks);
        shareOut(until - done, pool, sharedFromCost, [&](std::uint64_t part) {
            if (!stopped(stop)) {
                blocks[done + part] = sampler.block(seed + (done + part) * 0x632be59bd9b4e019);
            }
        });
        if (stopped(stop)) {
            return std::nullopt;
        }
        for (; done < until; ++done) {
            total.sum += blocks[done].sum;
            total.squares += blocks[done].squares;
        }
        if (done < sampleBlocks && bernsteinError(done * samplesPerBlock, total.sum, total.squares,
                                                  bernsteinFailure) <= sampledError) {
            break;
        }
    }
    const std::uint64_t samples = done * samplesPerBlock;
    return ChanceAnswer{static_cast<double>(total.sum) / (static_cast<double>(samples) * wholePot),
                        false, samples};
}

std::optional<ChanceAnswer> potChance(const ChanceQuestion& question, const StopFlag* stop,
                                      WorkerPool* pool) {
    if (countingCost(question) <= countingBudget) {
        return countedChance(question, stop, pool);
    }
    return sampledChance(question, questionSeed(question), stop, pool);
}

namespace {
// A pool for one question, or none for the calling thread alone.
std::unique_ptr<WorkerPool> poolOf(unsigned workers) {
    return workers > 1 ? std::make_unique<WorkerPool>(workers) : nullptr;
}
} // namespace

std::optional<ChanceAnswer> countedChance(const ChanceQuestion& question, const StopFlag* stop,
                                          unsigned workers) {
    return countedChance(question, stop, poolOf(workers).get());
}

std::optional<ChanceAnswer> sampledChance(const ChanceQuestion& question, std::uint64_t seed,
                                          const StopFlag* stop, unsigned workers) {
    return sampledChance(question, seed, stop, poolOf(workers).get());
}

std::optional<ChanceAnswer> potChance(const ChanceQuestion& question, const StopFlag* stop,
                                      unsigned workers) {
    return potChance(question, stop, poolOf(workers).get());
}
