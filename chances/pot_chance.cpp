/*
 * Works out the share of the pot a hand can expect against opponents whose cards are unknown.
 * potChance() estimates the work and then either counts every runout with every set of opposing
 * pairs, or samples random deals. Both ways draw from the unseen cards, compare strengths from
 * HandRater and add up shares in whole sixtieths. The work is split into numbered parts for
 * several threads, each part writing only its own sum, and the sums are added after the threads
 * have joined. A raised stop flag ends either way without an answer.
 */
#include "chances/pot_chance.h"

#include "chances/hand_rater.h"

#include <algorithm>
#include <thread>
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

// Runs `work(part)` for parts 0..parts-1 on up to `workers` threads (this one among them).
template <typename Work>
void shareOut(std::uint64_t parts, unsigned workers, Work work) {
    // Threads fetch the next part number when they are free, so a slow part does not hold up the
    // rest. Which thread runs a part, and when, is open, so `work` must write nothing that another
    // part uses.
    std::atomic<std::uint64_t> next{0};
    const auto run = [&] {
        for (std::uint64_t part = next++; part < parts; part = next++) {
            work(part);
        }
    };
    std::vector<std::thread> helpers;
    // Needs at least one part. Zero workers count as one, and there are never more threads than
    // parts: 64 parts and 4 workers start 3 helpers.
    const unsigned extra =
        static_cast<unsigned>(std::min<std::uint64_t>(parts, std::max(1u, workers)) - 1);
    for (unsigned i = 0; i < extra; ++i) {
        helpers.emplace_back(run);
    }
    run();
    // The helpers use this call's locals by reference, so they must end before it returns. Joining
    // also makes their sums visible to the caller.
    for (std::thread& helper : helpers) {
        helper.join();
    }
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

    // Uniform in 0..n-1 without bias (Lemire's method, with its rejection).
    std::uint32_t below(std::uint32_t n) {
        // The high half of the product is the result, and the low half shows whether the draw
        // could be biased.
        std::uint64_t product = (next() >> 32) * n;
        auto low = static_cast<std::uint32_t>(product);
        if (low < n) {
            // This is 2^32 mod n, 46 for n = 50. Draws with a low half under it are repeated,
            // which leaves every result equally many draws. As it is smaller than n, the division
            // can be skipped whenever low >= n.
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

} // namespace

// Counts the pairs to rate and the sets to walk through over all runouts. On the flop 47 cards are
// unseen, which makes 1,081 runouts with 45 cards left; one opponent costs 1,081 x (990 + 990) =
// 2,140,380. Five opponents before the flop come to about 6.4 x 10^18, still within 64 bits.
std::uint64_t countingCost(const ChanceQuestion& question) {
    const std::uint64_t unseen = 50 - static_cast<std::uint64_t>(question.boardShown);
    const std::uint64_t left = unseen - runoutCards(question);
    const std::uint64_t runouts = choose(unseen, runoutCards(question));
    return runouts *
           (choose(left, 2) + pairSets(left, static_cast<std::uint64_t>(question.opponents)));
}

std::optional<ChanceAnswer> countedChance(const ChanceQuestion& question, const StopFlag* stop,
                                          unsigned workers) {
    if (const std::optional<ChanceAnswer> plain = plainAnswer(question)) {
        return plain;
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
    // The sums are whole numbers, so the total is the same whatever the number of threads.
    std::vector<std::int64_t> partSums(parts, 0);
    shareOut(parts, workers, [&](std::uint64_t part) {
        RunoutCounter counter(leftCount, question.opponents);
        // A part ends where the next begins, so none is missed or counted twice. With 1,081
        // runouts, part 0 takes numbers 0 to 15 and part 1 takes 16 to 32.
        std::vector<std::size_t> chosen =
            nthCombination(runouts * part / parts, unseen.size(), take);
        std::vector<CardIndex> left;
        for (std::uint64_t runout = runouts * part / parts;
             runout < runouts * (part + 1) / parts && !stopped(stop); ++runout) {
            CardSet fullBoard = board;
            left.clear();
            std::size_t c = 0;
            // `chosen` rises, so one pass splits the unseen cards into the runout and those left
            // for opponents. With a full board nothing is chosen and all of them are left.
            for (std::size_t i = 0; i < unseen.size(); ++i) {
                if (c < take && chosen[c] == i) {
                    fullBoard += cardSet(unseen[i]);
                    ++c;
                } else {
                    left.push_back(unseen[i]);
                }
            }
            partSums[part] += counter.count(left, fullBoard, rater.strength(fullBoard + hole));
            // The next combination in order.
            std::size_t k = take;
            // Passes over the places at the end that already hold their highest card. With 47
            // unseen, 0 and 46 becomes 1 and 2: 46 is the limit of the second place, so the first
            // moves up and the second follows it. After the last combination k reaches 0 and
            // nothing changes.
            while (k > 0 && chosen[k - 1] == unseen.size() - take + (k - 1)) {
                --k;
            }
            if (k > 0) {
                ++chosen[k - 1];
                for (std::size_t i = k; i < take; ++i) {
                    chosen[i] = chosen[i - 1] + 1;
                }
            }
        }
    });
    // Parts may have ended early, so their sums cannot be used.
    if (stopped(stop)) {
        return std::nullopt;
    }
    std::int64_t sum = 0;
    for (const std::int64_t partSum : partSums) {
        sum += partSum;
    }
    // Includes the sets in which the human is beaten; they add nothing to the sum but belong in
    // the average.
    const std::uint64_t cases =
        runouts * pairSets(leftCount, static_cast<std::uint64_t>(question.opponents));
    return ChanceAnswer{static_cast<double>(sum) / (static_cast<double>(cases) * wholePot), true,
                        cases};
}

std::optional<ChanceAnswer> sampledChance(const ChanceQuestion& question, std::uint64_t seed,
                                          const StopFlag* stop, unsigned workers) {
    if (const std::optional<ChanceAnswer> plain = plainAnswer(question)) {
        return plain;
    }
    const HandRater& rater = HandRater::instance();
    const std::vector<CardIndex> unseen = unseenCards(question);
    const auto take = static_cast<std::uint32_t>(runoutCards(question));
    const auto opponents = static_cast<std::uint32_t>(question.opponents);
    // Two cards for each opponent besides the runout: on the flop against three, 2 + 6 = 8.
    const std::uint32_t drawn = take + 2 * opponents;
    const auto unseenCount = static_cast<std::uint32_t>(unseen.size());
    const CardSet board = shownBoard(question);
    const CardSet hole = holeOf(question);

    std::array<std::int64_t, sampleChunks> chunkSums{};
    shareOut(sampleChunks, workers, [&](std::uint64_t chunk) {
        // Every chunk has its own series of numbers, set by the seed and the chunk's number, so
        // the answer does not depend on the number of workers.
        SampleRandom random(seed + chunk * 0x632be59bd9b4e019);
        std::vector<CardIndex> deck = unseen;
        std::int64_t sum = 0;
        for (std::uint64_t sample = 0; sample < samplesPerChunk; ++sample) {
            // Looks at the flag only once in 1,024 samples to keep the loop fast. The chunk's sum
            // then stays 0, and the check after the threads join withholds the answer.
            if (sample % 1024 == 0 && stopped(stop)) {
                return;
            }
            // The first `drawn` cards of the deck, shuffled in place: a uniform draw whatever
            // order the earlier samples left it in.
            for (std::uint32_t i = 0; i < drawn; ++i) {
                std::swap(deck[i], deck[i + random.below(unseenCount - i)]);
            }
            CardSet fullBoard = board;
            for (std::uint32_t i = 0; i < take; ++i) {
                fullBoard += cardSet(deck[i]);
            }
            const HandStrength human = rater.strength(fullBoard + hole);
            std::int32_t ties = 0;
            bool beaten = false;
            for (std::uint32_t seat = 0; seat < opponents && !beaten; ++seat) {
                // The opponents' cards follow the runout in the deck: with two cards to come, seat
                // 0 holds places 2 and 3 and seat 1 places 4 and 5.
                const HandStrength theirs =
                    rater.strength(fullBoard + cardSet(deck[take + 2 * seat]) +
                                   cardSet(deck[take + 2 * seat + 1]));
                beaten = theirs > human;
                ties += theirs == human;
            }
            if (!beaten) {
                sum += wholePot / (ties + 1);
            }
        }
        // Written once at the end, so that threads do not keep contending for neighbouring
        // entries.
        chunkSums[chunk] = sum;
    });
    if (stopped(stop)) {
        return std::nullopt;
    }
    std::int64_t sum = 0;
    for (const std::int64_t chunkSum : chunkSums) {
        sum += chunkSum;
    }
    // The average is right only while sampleCount equals sampleChunks times samplesPerChunk.
    return ChanceAnswer{static_cast<double>(sum) / (static_cast<double>(sampleCount) * wholePot),
                        false, sampleCount};
}

std::optional<ChanceAnswer> potChance(const ChanceQuestion& question, const StopFlag* stop,
                                      unsigned workers) {
    // Questions that need no cards dealt get the same plain answer on either path.
    if (countingCost(question) <= countingBudget) {
        return countedChance(question, stop, workers);
    }
    return sampledChance(question, questionSeed(question), stop, workers);
}
