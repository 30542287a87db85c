// quillane-rater-check: the fast rater against the scorer on all 133,784,560 sets of seven cards.
// Prints how many were rated, how many agreed, and the first few that did not; exits 1 on any
// disagreement.
#include "chances/hand_rater.h"
#include "opponents/hand_rating.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each worker fills a tally of its own, so counting needs no lock; they are added up at the end.
struct Tally {
    std::uint64_t rated = 0;
    std::uint64_t agreed = 0;
    std::vector<std::string> disagreements;
};

// Every set of seven whose lowest card is `first`; the scorer reads the cards from the
// lowest up, the rater adds them up as they are chosen.
void rateFrom(CardIndex first, Tally& tally) {
    const HandRater& rater = HandRater::instance();
    SevenCards seven{};
    std::array<CardIndex, 7> cards{};
    // sums[n] is the sum of the first n chosen cards. Trying another card at some depth overwrites
    // the entry above it, so nothing has to be subtracted on the way back.
    std::array<CardSet, 8> sums{};
    cards[0] = first;
    sums[1] = cardSet(first);
    // The lambda is handed itself as `self` in order to recurse; `depth` is the number of cards
    // already chosen.
    const auto choose = [&](auto& self, std::size_t depth) -> void {
        if (depth == 7) {
            for (std::size_t position = 0; position < 7; ++position) {
                seven[position] = Card::fromPictureIndex(cards[position]);
            }
            const HandRating scored = rateSevenCards(seven);
            const ScoreAndKicker rated = rater.rate(sums[7]);
            ++tally.rated;
            if (rated.score == scored.score && rated.kicker == scored.kicker) {
                // The limit of ten holds for each tally, so the merged list can be longer.
                ++tally.agreed;
            } else if (tally.disagreements.size() < 10) {
                std::string line;
                for (const CardIndex card : cards) {
                    line += Card::fromPictureIndex(card).text() + " ";
                }
                tally.disagreements.push_back(line + "rater " + std::to_string(rated.score) + "/" +
                                              std::to_string(rated.kicker) + " scorer " +
                                              std::to_string(scored.score) + "/" +
                                              std::to_string(scored.kicker));
            }
            return;
        }
        // Cards are taken in rising order, so each set comes up once. The upper bound leaves
        // enough higher cards to finish: with 52 cards and one chosen, the second goes up to 46,
        // leaving 47 to 51 for the other five.
        for (CardIndex card = cards[depth - 1] + 1; card <= cardCount - (7 - CardIndex(depth));
             ++card) {
            cards[depth] = card;
            sums[depth + 1] = sums[depth] + cardSet(card);
            self(self, depth + 1);
        }
    };
    choose(choose, 1);
}

} // namespace

int main() {
    // The rater is first asked for here, before any thread starts.
    HandRater::instance();
    // `hardware_concurrency` may return 0 when the count is unknown; at least one worker runs even
    // then.
    const unsigned workers = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
    std::atomic<CardIndex> nextFirst{0};
    Tally total;
    std::mutex guard;
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < workers; ++i) {
        threads.emplace_back([&] {
            Tally tally;
            // The atomic increment gives each lowest card to exactly one worker. Shares are very
            // uneven, as card 0 leads about 18 million sets and the last only one, so workers
            // fetch the next card when done instead of getting fixed ranges.
            for (CardIndex first = nextFirst++; first <= cardCount - 7; first = nextFirst++) {
                rateFrom(first, tally);
            }
            // Held only for the merge, once per worker; the order of the lines depends on which
            // worker finishes first.
            const std::lock_guard<std::mutex> lock(guard);
            total.rated += tally.rated;
            total.agreed += tally.agreed;
            for (std::string& line : tally.disagreements) {
                total.disagreements.push_back(std::move(line));
            }
        });
    }
    // `total` may be read without the lock only after every worker has been joined.
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::cout << "seven-card sets rated: " << total.rated << "\n"
              << "same score and kicker as the scorer: " << total.agreed << "\n";
    for (const std::string& line : total.disagreements) {
        std::cout << "differs: " << line << "\n";
    }
    // The number of ways to choose 7 cards from 52. Testing it catches a slip in the enumeration,
    // which agreement alone would not show.
    const bool whole = total.rated == 133784560u;
    if (!whole) {
        std::cout << "not every set was rated\n";
    }
    return whole && total.agreed == total.rated ? EXIT_SUCCESS : EXIT_FAILURE;
}
