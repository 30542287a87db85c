// The chance of taking the pot: hands counted by hand, counting against a plain count with the
// game's scorer, and the estimate against counting wherever both can be done.

#include "chances/estimate_bound.h"
#include "chances/pot_chance.h"
#include "chances/starting_hands.h"
#include "chances/table_chance.h"
#include "chances/worker_pool.h"
#include "opponents/hand_rating.h"
#include "tests/table_under_test.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// "As Ks | Qs Js Ts 2c 3d": the hole cards, then the board turned so far.
ChanceQuestion question(const std::string& hole, const std::string& board, std::int32_t opponents) {
    ChanceQuestion asked;
    const std::vector<Card> holeCards = cards(hole);
    const std::vector<Card> boardCards = cards(board);
    asked.hole = {holeCards.at(0).pictureIndex(), holeCards.at(1).pictureIndex()};
    for (std::size_t i = 0; i < boardCards.size(); ++i) {
        asked.board.at(i) = boardCards[i].pictureIndex();
    }
    asked.boardShown = static_cast<std::int32_t>(boardCards.size());
    asked.opponents = opponents;
    return asked;
}

double chanceOf(const ChanceQuestion& asked) {
    return potChance(asked, nullptr, 2).value().share;
}

// Hands whose chance is known without dealing a card, against one to five opponents.
struct KnownCase {
    const char* hole;
    const char* board;
    const char* why;
    double chance(std::int32_t opponents) const {
        return share >= 0 ? share : 1.0 / (opponents + 1);
    }
    double share; // negative: a tie of every seat
};

class KnownChances : public testing::TestWithParam<KnownCase> {};

TEST_P(KnownChances, AgainstOneToFiveOpponents) {
    for (std::int32_t opponents = 1; opponents <= 5; ++opponents) {
        EXPECT_DOUBLE_EQ(chanceOf(question(GetParam().hole, GetParam().board, opponents)),
                         GetParam().chance(opponents))
            << GetParam().why << ", " << opponents << " opponents";
    }
}

INSTANTIATE_TEST_SUITE_P(
    PotChanceTest, KnownChances,
    testing::Values(
        // Four aces with no three cards of a suit or of a run on the board: nobody comes near.
        KnownCase{"Ac As", "Ah Ad 7c 2s 9h", "four aces on the river", 1.0},
        // Every straight flush scores the same: the board's is everybody's.
        KnownCase{"2c 3d", "9h Th Jh Qh Kh", "a straight flush on the board", -1.0},
        // Four kings on the board with the ace beside them: four of a kind has no kicker.
        KnownCase{"2c 3d", "Kh Kd Kc Ks 4h", "four kings on the board", -1.0},
        // Four aces in the hand and on the board before the river: nothing on the turn beats
        // them, and nobody can hold a straight flush with the board's cards.
        KnownCase{"Ac As", "Ah Ad 7c 2s", "four aces on the turn", 1.0}));

TEST(PotChanceTest, IsNothingWhileTheHumanIsOutOfMoney) {
    ChanceQuestion broke = question("Ac As", "Ah Ad 7c 2s 9h", 3);
    broke.takesPart = false;
    EXPECT_EQ(chanceOf(broke), 0.0);
}

TEST(PotChanceTest, IsTheWholePotWithNobodyLeftToBeat) {
    EXPECT_EQ(chanceOf(question("2c 7d", "", 0)), 1.0);
}

// The plain count: every opponent's pair rated by the game's scorer, no table in between.
double scorerCount(const ChanceQuestion& asked) {
    std::vector<CardIndex> unseen;
    for (CardIndex card = 0; card < cardCount; ++card) {
        const bool seen = card == asked.hole[0] || card == asked.hole[1] ||
                          std::find(asked.board.begin(), asked.board.begin() + asked.boardShown,
                                    card) != asked.board.begin() + asked.boardShown;
        if (!seen) {
            unseen.push_back(card);
        }
    }
    const auto rate = [](CardIndex first, CardIndex second, const std::array<CardIndex, 5>& b) {
        SevenCards seven{Card::fromPictureIndex(first), Card::fromPictureIndex(second)};
        for (std::size_t i = 0; i < 5; ++i) {
            seven[2 + i] = Card::fromPictureIndex(b[i]);
        }
        const HandRating rating = rateSevenCards(seven);
        return std::pair{rating.score, rating.kicker};
    };
    double shares = 0;
    double cases = 0;
    const auto countBoard = [&](const std::array<CardIndex, 5>& board) {
        const auto human = rate(asked.hole[0], asked.hole[1], board);
        std::vector<CardIndex> left;
        for (const CardIndex card : unseen) {
            if (std::find(board.begin(), board.end(), card) == board.end()) {
                left.push_back(card);
            }
        }
        for (std::size_t a = 0; a < left.size(); ++a) {
            for (std::size_t b = a + 1; b < left.size(); ++b) {
                const auto first = rate(left[a], left[b], board);
                if (asked.opponents == 1) {
                    cases += 1;
                    shares += first < human ? 1.0 : first == human ? 0.5 : 0.0;
                    continue;
                }
                // Two opponents: the second pair's lower card above the first pair's.
                for (std::size_t c = a + 1; c < left.size(); ++c) {
                    for (std::size_t d = c + 1; d < left.size(); ++d) {
                        if (c == b || d == b) {
                            continue;
                        }
                        const auto second = rate(left[c], left[d], board);
                        cases += 1;
                        if (first > human || second > human) {
                            continue;
                        }
                        shares += 1.0 / (1 + (first == human) + (second == human));
                    }
                }
            }
        }
    };
    std::array<CardIndex, 5> board = asked.board;
    if (asked.boardShown == 5) {
        countBoard(board);
    } else if (asked.boardShown == 4) {
        for (const CardIndex river : unseen) {
            board[4] = river;
            countBoard(board);
        }
    } else {
        for (std::size_t turn = 0; turn < unseen.size(); ++turn) {
            for (std::size_t river = turn + 1; river < unseen.size(); ++river) {
                board[3] = unseen[turn];
                board[4] = unseen[river];
                countBoard(board);
            }
        }
    }
    return shares / cases;
}

// Questions small enough to count: the river against one and two, the turn and the flop
// against one.
const char* const countableHole[] = {"Ah Kd", "7c 7d", "2h 3h", "Qs Js"};
const char* const countableBoard[] = {"Ac 7h 9h Td 2s", "5h 6h Kh Ks 3c", "4c 4d 4h 8s Jc"};

TEST(PotChanceTest, CountsAsThePlainCountWithTheScorer) {
    for (const char* hole : countableHole) {
        for (const char* board : countableBoard) {
            for (const std::int32_t opponents : {1, 2}) {
                const ChanceQuestion asked = question(hole, board, opponents);
                ASSERT_LE(countingCost(asked), countingBudget);
                EXPECT_NEAR(countedChance(asked, nullptr, 2).value().share, scorerCount(asked),
                            1e-12)
                    << hole << " | " << board << ", " << opponents << " opponents";
            }
        }
        // The turn against one: the river card runs over every card left.
        const ChanceQuestion turn = question(hole, "Ac 7h 9h Td", 1);
        EXPECT_NEAR(countedChance(turn, nullptr, 2).value().share, scorerCount(turn), 1e-12)
            << hole << " on the turn";
    }
    // The flop against one: the turn and the river run over every two cards left.
    const ChanceQuestion flop = question("7c 7d", "5h 6h Kh", 1);
    EXPECT_NEAR(countedChance(flop, nullptr, 2).value().share, scorerCount(flop), 1e-12);
}

TEST(PotChanceTest, EstimatesWithinTheBoundOfTheCount) {
    struct Countable {
        const char* hole;
        const char* board;
        std::int32_t opponents;
    };
    const Countable countable[] = {
        {"Ah Kd", "Ac 7h 9h", 1},
        {"7c 7d", "5h 6h Kh", 1},
        {"2h 3h", "4h 5h Kd Ks", 1},
        {"Qs Js", "Ts 9s 2c 2d 3h", 2},
        {"Ah Ad", "", 0},
        {"8c 9c", "Tc Jd 2h 3s", 1},
        // Nearly always won, or nearly always lost: the spread the samples show stops them early.
        {"Ah Ad", "As 7h 2c", 1},
        {"7c 2d", "Ah Kh Qs", 1},
        {"Kc Kd", "Ks Kh 9c 4d 2s", 2},
    };
    for (const Countable& example : countable) {
        const ChanceQuestion asked = question(example.hole, example.board, example.opponents);
        const ChanceAnswer counted = countedChance(asked, nullptr, 2).value();
        const ChanceAnswer sampled = sampledChance(asked, 12345, nullptr, 2).value();
        EXPECT_TRUE(counted.counted);
        EXPECT_NEAR(sampled.share, counted.share, sampledError)
            << example.hole << " | " << example.board;
    }
    // Three aces on the flop: the estimate needs a fraction of the samples the worst case does.
    EXPECT_LT(sampledChance(question("Ah Ad", "As 7h 2c", 1), 12345, nullptr, 2).value().cases,
              sampleCount / 2);
    EXPECT_EQ(sampledChance(question("Ah Kd", "", 3), 12345, nullptr, 2).value().cases,
              sampleCount);
}

TEST(PotChanceTest, EstimatesTheSameWhateverTheWorkers) {
    // Also where the estimate stops early, at the same check on any number of threads.
    for (const ChanceQuestion& asked :
         {question("Ah Kd", "", 5), question("Ah Ad", "As 7h 2c", 1), question("2c 7d", "", 1)}) {
        const ChanceAnswer alone = sampledChance(asked, 99, nullptr, 1).value();
        WorkerPool kept(3);
        for (int again = 0; again < 2; ++again) {
            const ChanceAnswer shared = sampledChance(asked, 99, nullptr, &kept).value();
            EXPECT_EQ(shared.share, alone.share);
            EXPECT_EQ(shared.cases, alone.cases);
        }
        EXPECT_EQ(sampledChance(asked, 99, nullptr, 4).value().share, alone.share);
        EXPECT_EQ(chanceOf(asked), chanceOf(asked));
        EXPECT_GT(alone.share, 0.0);
        EXPECT_LT(alone.share, 1.0);
    }
}

// The checks of the estimate fail together with a chance of at most 0.001: the last one,
// Hoeffding's, always holds at the last block, and the earlier ones share the rest.
TEST(PotChanceTest, TheEstimatesChecksFailTogetherAtMostOnceInAThousand) {
    EXPECT_LE(hoeffdingFailure(sampleCount, sampledError), hoeffdingShare);
    EXPECT_GT(hoeffdingFailure(sampleCount - samplesPerBlock, sampledError), hoeffdingShare)
        << "a block fewer would do";
    EXPECT_LE(static_cast<double>(bernsteinChecks) * bernsteinFailure + hoeffdingShare,
              1.0 - sampledConfidence + 1e-15);
}

// The empirical Bernstein bound worked by hand: 7 ln(4/d) / (3 (n - 1)) for samples that all
// agree, plus sqrt(2 V ln(4/d) / n) for samples that differ.
TEST(PotChanceTest, BoundsTheEstimateByTheSpreadItShows) {
    const double logTerm = std::log(4.0 / 0.001);
    EXPECT_NEAR(bernsteinError(1001, 60 * 1001, 3600 * 1001, 0.001), 7.0 * logTerm / 3000.0, 1e-12);
    EXPECT_NEAR(bernsteinError(1001, 0, 0, 0.001), 7.0 * logTerm / 3000.0, 1e-12);
    // Half wins, half losses among 1000: variance 0.25 x 1000 / 999.
    const double variance = 0.25 * 1000.0 / 999.0;
    EXPECT_NEAR(bernsteinError(1000, 60 * 500, 3600 * 500, 0.001),
                std::sqrt(2.0 * variance * logTerm / 1000.0) + 7.0 * logTerm / (3.0 * 999.0),
                1e-12);
}

// A kept pool runs every part once, round after round, and the parts of a round are done when
// the round returns.
TEST(PotChanceTest, AKeptPoolRunsEveryPartOnce) {
    WorkerPool pool(4);
    EXPECT_EQ(pool.threads(), 4u);
    for (std::uint64_t parts : {0u, 1u, 3u, 64u}) {
        std::vector<std::atomic<int>> runs(parts);
        pool.run(parts, [&](std::uint64_t part) { ++runs[part]; });
        for (std::uint64_t part = 0; part < parts; ++part) {
            EXPECT_EQ(runs[part].load(), 1) << parts << " parts, part " << part;
        }
    }
}

TEST(PotChanceTest, CountsWhereCheapAndSamplesElsewhere) {
    struct Street {
        const char* board;
        bool countedAgainstOne;
        bool countedAgainstTwo;
    };
    const Street streets[] = {{"", true, false},
                              {"Ac 7h 9h", true, false},
                              {"Ac 7h 9h Td", true, false},
                              {"Ac 7h 9h Td 2s", true, true}};
    for (const Street& street : streets) {
        EXPECT_EQ(potChance(question("Kd Qd", street.board, 1), nullptr).value().counted,
                  street.countedAgainstOne)
            << street.board;
        EXPECT_EQ(potChance(question("Kd Qd", street.board, 2), nullptr).value().counted,
                  street.countedAgainstTwo)
            << street.board;
    }
}

// The plain count, runout by runout, that made the table of starting hands: the same as the
// other counts wherever they can be done.
TEST(PotChanceTest, CountsRunoutByRunoutAsTheOtherCounts) {
    for (const char* hole : countableHole) {
        for (const char* board : {"Ac 7h 9h Td 2s", "5h 6h Kh Ks", "4c 4d 4h"}) {
            const ChanceQuestion asked = question(hole, board, 1);
            const ChanceAnswer plain = countedByRunouts(asked, nullptr, nullptr).value();
            EXPECT_EQ(plain.cases, countedChance(asked, nullptr).value().cases);
            EXPECT_NEAR(plain.share, countedChance(asked, nullptr).value().share, 1e-12)
                << hole << " | " << board;
        }
    }
}

// The table of starting hands against one opponent. Dealt two random hands, each player takes
// half the pot on average: over all 1,326 pairs of hole cards (6 of each pair, 4 of each suited
// kind, 12 of each other kind) the halves won add up to exactly 1,326 times the cases of one
// hand, which any wrong entry upsets. Every kind is also within the estimate's bound, and every
// suit of a kind alike.
TEST(PotChanceTest, TheStartingHandsTableHoldsTheCount) {
    WorkerPool pool(2);
    std::int64_t halvesOfAll = 0;
    for (std::int32_t first = 0; first < 13; ++first) {
        for (std::int32_t second = 0; second < 13; ++second) {
            const StartingHand kind = startingHandAt(first, second);
            const std::string name = kind.first.text() + kind.second.text();
            const ChanceQuestion asked =
                question(kind.first.text() + " " + kind.second.text(), "", 1);
            const ChanceAnswer answer = potChance(asked, nullptr).value();
            EXPECT_TRUE(answer.counted);
            EXPECT_EQ(answer.cases, startingHandCases);
            const std::int64_t combinations = first == second ? 6 : first < second ? 4 : 12;
            halvesOfAll += combinations * std::llround(answer.share * 2.0 *
                                                       static_cast<double>(startingHandCases));
            EXPECT_NEAR(sampledChance(asked, 7, nullptr, &pool).value().share, answer.share,
                        sampledError)
                << name;
            // The same kind in other suits, the cards the other way round.
            const std::int32_t firstSuit = kind.first.suit == kind.second.suit ? 3 : 2;
            const ChanceQuestion turned =
                question(Card{3, second}.text() + " " + Card{firstSuit, first}.text(), "", 1);
            EXPECT_EQ(potChance(turned, nullptr).value().share, answer.share) << name;
        }
    }
    EXPECT_EQ(halvesOfAll, 1326 * static_cast<std::int64_t>(startingHandCases));
}

TEST(PotChanceTest, GivesNothingOnceStopped) {
    StopFlag stop{true};
    EXPECT_FALSE(sampledChance(question("Ah Kd", "", 5), 1, &stop).has_value());
    EXPECT_FALSE(countedChance(question("Ah Kd", "Ac 7h 9h", 1), &stop).has_value());
}

TEST(PotChanceTest, AsksTheTableForWhatTheHumanSees) {
    TableUnderTest table;
    table.hole(seatcode::you, "Ah Kd");
    table.board("Ac 7h 9h Td 2s");
    table.state.street = 3;
    table.state.seat(seatcode::geek).folded = true;
    table.state.seat(seatcode::champ).bankroll = 0;
    const ChanceQuestion asked = chanceQuestion(table.state, true).value();
    EXPECT_EQ(asked.boardShown, 4);
    EXPECT_EQ(asked.opponents, 3);
    EXPECT_TRUE(asked.takesPart);
    EXPECT_EQ(Card::fromPictureIndex(asked.hole[0]).text() +
                  Card::fromPictureIndex(asked.hole[1]).text(),
              "AhKd");

    table.state.seat(seatcode::you).bankroll = 0;
    EXPECT_FALSE(chanceQuestion(table.state, true).value().takesPart);
    EXPECT_FALSE(chanceQuestion(table.state, false).has_value());
    table.state.seat(seatcode::you).folded = true;
    EXPECT_FALSE(chanceQuestion(table.state, true).has_value());
}

TEST(PotChanceTest, WritesThousandths) {
    EXPECT_EQ(chanceText(thousandths(1.0)), "1.000");
    EXPECT_EQ(chanceText(thousandths(0.0)), "0.000");
    EXPECT_EQ(chanceText(thousandths(1.0 / 3)), "0.333");
    EXPECT_EQ(chanceText(thousandths(0.0415)), "0.042");
    EXPECT_EQ(chanceText(thousandths(0.5)), "0.500");
}

} // namespace
