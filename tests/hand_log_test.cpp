// The hand log: what the table's events read as, line by line, for hands played from fixed
// seeds, and the money in every hand's lines against its pot.
#include "flow/hand_log.h"
#include "tests/script_test_support.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {
// A script played in-process through the driver, whose session keeps the log.
struct LoggedRun {
    // Declared ahead of the session, which is built from this folder's path and a reference to the
    // view: members are constructed in this order and destroyed in reverse, so both outlive the
    // session that uses them.
    TempFolder folder;
    RecordingView view;
    ScriptSession session;

    // The whole script is played inside the constructor, so a LoggedRun is already finished when a
    // test gets it and can be const.
    LoggedRun(const std::string& script, std::uint32_t clock)
        : session(view, folder / "quillane.ini", clock) {
        std::istringstream in(script);
        // The driver's transcript goes here and is dropped; the tests look only at the status and
        // the log.
        std::ostringstream out;
        status = runScript(session, in, out);
    }
    // Stays -1 until runScript returns its own result; the tests demand 0 before they read the
    // log.
    int status = -1;

    const HandLog& log() const { return session.log(); }
    // Needs at least one hand in the log, since back() on an empty container is undefined.
    std::vector<std::string> lastHand() const { return HandLog::lines(log().hands().back()); }
};

// One script with its clock seed and the expected end of its last hand. The lines may cover the
// whole hand from "Hand 1" down, or only its closing part, as in the case where the human goes
// broke.
struct LoggedCase {
    const char* name;
    std::uint32_t clock;
    const char* script;
    std::vector<std::string> lastLines; // how the last hand's lines end
};

// clang-format off
const LoggedCase loggedCases[] = {
    {"RaisesAndReRaisesAfterACall", 71, "raise\ncall\ncall\ncall\n", {
        "Hand 1",
        "Blinds 1 and 2",
        "Champ posts the small blind 1",
        "Pinhead posts the big blind 2",
        "You raise 4 (pot 7)",
        "Freak folds",
        "Geek folds",
        "Master calls 4",
        "Champ folds",
        "Pinhead calls 4",
        "Master raises 2 (pot 17)",
        "Pinhead calls 2",
        "You call 2",
        "Master calls 2",
        "Flop: 4h 3h Kd",
        "Pinhead raises 2 (pot 25)",
        "You call 2",
        "Master calls 2",
        "You check",
        "Master raises 2 (pot 31)",
        "Pinhead calls 2",
    }},
    {"AFoldGivesTheHumanThePot", 2, "call\nraise\n", {
        "Hand 1",
        "Blinds 1 and 2",
        "Champ posts the small blind 1",
        "Pinhead posts the big blind 2",
        "You call 2",
        "Freak folds",
        "Geek calls 2",
        "Master folds",
        "Champ folds",
        "Pinhead folds",
        "Flop: 3h 5h As",
        "You raise 2 (pot 9)",
        "Geek folds",
        "You take the pot of 9: every opponent is out",
    }},
    {"ASplitPotAfterTheHumanFolds", 11, "fold\n", {
        "Hand 1",
        "Blinds 1 and 2",
        "Champ posts the small blind 1",
        "Pinhead posts the big blind 2",
        "You fold",
        "Freak shows 7h 5h: Flush Ten High",
        "Geek shows 6h 2h: Flush Ten High",
        "Master shows Ks Jc: One pair Tens",
        "Champ shows 7s Tc: Three Tens",
        "Pinhead shows Qc 6s: One pair Tens",
        "Freak wins 1 of the pot of 3, shared by 2",
        "Geek wins 1 of the pot of 3, shared by 2",
    }},
    {"TheOptionsAndAMatchEnd", 111,
     "money 100\nenter\nuntil 100\nunenter\nspin up\nspin up\nspin up\nspin up\nspin up\n"
     "call\ncall\ncall\ncall\n", {
        "Hand 1",
        "Blinds 1 and 2",
        "Champ posts the small blind 1",
        "Pinhead posts the big blind 2",
        "Initial cash 100: every seat now has 100",
        "Target: 100 over the initial cash",
        "Bets now 4 and 8",
        "Bets now 6 and 12",
        "Bets now 8 and 16",
        "Bets now 10 and 20",
        "You call 10",
        "Freak calls 10",
        "Geek calls 10",
        "Master calls 10",
        "Champ calls 10",
        "Pinhead calls 10",
        "Flop: 2c 2s Jh",
        "You check",
        "Freak checks",
        "Geek checks",
        "Master checks",
        "Champ checks",
        "Turn: 4d",
        "Pinhead checks",
        "You check",
        "Freak checks",
        "Geek raises 20 (pot 83)",
        "Master calls 20",
        "Champ calls 20",
        "Pinhead folds",
        "River: Kh",
        "You call 20",
        "Freak folds",
        "Master checks",
        "Champ checks",
        "You show 5c Qs: One pair Twos",
        "Geek shows Ac 2h: Three Twos",
        "Master shows 6c Jc: Two pairs Jacks",
        "Champ shows 5d Td: One pair Twos",
        "Geek wins the pot of 143",
        "Game over: Geek wins",
    }},
    {"ADealAfterTheHumanIsBrokeEndsTheMatch", 2,
     "money 100\nenter\nspin up\nspin up\nspin up\nspin up\nspin up\n"
     "raise\nraise\nraise\nraise\nraise\nraise\ncall\ncall\ndeal\n"
     "raise\nraise\nraise\nraise\nraise\nraise\ncall\ncall\ndeal\n"
     "raise\nraise\nraise\nraise\nraise\nraise\ncall\ncall\ndeal\n"
     "raise\nraise\nraise\nraise\nraise\nraise\ncall\ncall\ndeal\n", {
        "You raise 20 (pot 185)",
        "Freak calls 20",
        "Champ folds",
        "Freak shows Ts 9h: Two pairs Nines",
        "Freak wins the pot of 205",
        "Game over: You lose!",
    }},
    {"TheAILevelCountsFromTheNextDeal", 3, "fold\nlevel 2\ndeal\nfold\n", {
        "Hand 2",
        "Blinds 1 and 2",
        "Pinhead posts the small blind 1",
        "You post the big blind 2",
        "AI level Master from this hand on",
        "Freak folds",
        "Geek folds",
        "Master folds",
        "Champ folds",
        "Pinhead calls 2",
        "Pinhead checks",
        "You fold",
        "Pinhead wins the pot of 5",
    }},
    {"NewGameOpensAHand", 3, "fold\nlevel 2\ndeal\nfold\nnewgame yes\n", {
        "Hand 3",
        "New game: every seat starts with 1200",
        "Blinds 1 and 2",
        "Champ posts the small blind 1",
        "Pinhead posts the big blind 2",
    }},
};
// clang-format on

class HandLogLines : public testing::TestWithParam<LoggedCase> {};

TEST_P(HandLogLines, ReadAsThePlayWent) {
    const LoggedCase& expected = GetParam();
    const LoggedRun run(expected.script, expected.clock);
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> lines = run.lastHand();
    // Stops the test here when the hand has fewer lines than expected; otherwise the iterator
    // below would be moved back past the beginning.
    ASSERT_GE(lines.size(), expected.lastLines.size()) << testing::PrintToString(lines);
    const std::vector<std::string> tail(
        lines.end() - static_cast<std::ptrdiff_t>(expected.lastLines.size()), lines.end());
    EXPECT_EQ(tail, expected.lastLines) << "the whole hand: " << testing::PrintToString(lines);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, HandLogLines, testing::ValuesIn(loggedCases),
                         [](const testing::TestParamInfo<LoggedCase>& info) {
                             // The name becomes part of the test's name, so each case needs a
                             // unique one made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

// A long random session: in every finished hand, the blinds, calls and raises of the log add up
// to the pot that was won or taken, and the shares of a split leave less than one share over.
TEST(HandLogMoney, EveryAmountOfAHandAddsUpToItsPot) {
    // The standard fixes the output of mt19937 for a given seed, and the plain remainder below
    // avoids the library distributions, whose results differ between implementations. The script
    // is therefore the same on every platform.
    std::mt19937 random(20261223);
    // Repeated entries act as weights: of ten equally likely picks, three are calls, two raises,
    // two deals, and one each a fold, a spin up and a spin down.
    const char* const inputs[] = {"call", "call", "call", "raise",   "raise",
                                  "fold", "deal", "deal", "spin up", "spin down"};
    std::string script;
    for (int i = 0; i < 3000; ++i) {
        script += inputs[random() % std::size(inputs)];
        script += '\n';
    }
    // The inputs are picked without regard to the state of play, so a deal can come up in the
    // middle of a hand; the run must still end with status 0.
    const LoggedRun run(script, 424242);
    ASSERT_EQ(run.status, 0);

    int finished = 0;
    for (const HandLog::Hand& hand : run.log().hands()) {
        // Running total of what the seats have put in, started afresh for each hand.
        std::int64_t paid = 0;
        for (const HandLog::Entry& entry : hand.entries) {
            if (entry.kind == HandLog::Kind::acts) {
                // Added before the comparison because the entry's pot already includes its own
                // amount. With blinds 1 and 2, a raise of 4 brings the total to 1 + 2 + 4 = 7, the
                // pot its line shows.
                paid += entry.amount;
                // The deal puts both blinds in the pot at once, before the small blind's line.
                const auto action = static_cast<SeatAction>(entry.detail);
                // At a small blind of 1 the total is 1 while the pot already reads 3, so the two
                // agree again only from the big blind on.
                if (action != SeatAction::smallBlind && action != SeatAction::smallBlindUnpaid) {
                    EXPECT_EQ(entry.other, paid) << "hand " << hand.number << ": the pot";
                }
            } else if (entry.kind == HandLog::Kind::taken) {
                EXPECT_EQ(entry.amount, paid) << "hand " << hand.number;
                ++finished;
            } else if (entry.kind == HandLog::Kind::won && entry.seat != 0) {
                // In a won entry, other is the whole pot, amount is one winner's share and detail
                // the number of winners. A split pot comes through here once per winner.
                EXPECT_EQ(entry.other, paid) << "hand " << hand.number;
                // Widened before multiplying so that the product cannot overflow 32 bits. The two
                // bounds below pin the share to the pot divided by the winners, rounded down: a
                // pot of 3 shared by 2 gives 2 * 1 = 2, which is at most 3, and 2 + 2 = 4, which
                // exceeds it. With a single winner they force the share to equal the pot.
                const std::int64_t shares = std::int64_t{entry.amount} * entry.detail;
                EXPECT_LE(shares, paid);
                EXPECT_GT(shares + entry.detail, paid);
                ++finished;
            }
        }
    }
    // Without this the test could pass having compared no final pot at all, since an unfinished
    // hand reaches neither of the two branches that count.
    EXPECT_GT(finished, 100) << "the session finished too few hands to tell";
}

// Of 1005 hands the oldest five are dropped and the rest keep their numbers, so the log runs from
// 6 to 1005. The two entries are the blinds and the check; the "Hand" heading is not stored as
// one.
TEST(HandLogHands, KeepsTheLastThousandHands) {
    HandLog log;
    for (int hand = 0; hand < 1005; ++hand) {
        log.handDealt(1, 2);
        log.seatActs(seatcode::you, SeatAction::checks, 0, 3);
    }
    ASSERT_EQ(log.hands().size(), HandLog::keptHands);
    EXPECT_EQ(log.hands().front().number, 6);
    EXPECT_EQ(log.hands().back().number, 1005);
    EXPECT_EQ(log.hands().back().entries.size(), 2u);
}

// newMatch opens hand 2 itself, and the handDealt after it continues that hand instead of opening
// a third.
TEST(HandLogHands, NewGameOpensTheHandItsDealGoesOn) {
    HandLog log;
    log.handDealt(1, 2);
    log.newMatch(500);
    log.handDealt(1, 2);
    log.matchEnds(0);
    ASSERT_EQ(log.hands().size(), 2u);
    EXPECT_EQ(HandLog::lines(log.hands().back()),
              (std::vector<std::string>{"Hand 2", "New game: every seat starts with 500",
                                        "Blinds 1 and 2", "Game over: You lose!"}));
}

TEST(HandLogHands, ABlindWithoutMoneyIsCountedInThePot) {
    HandLog log;
    log.seatActs(seatcode::champ, SeatAction::smallBlindUnpaid, 1, 3);
    log.seatActs(seatcode::you, SeatAction::bigBlindUnpaid, 2, 3);
    const std::vector<std::string> lines = HandLog::lines(log.hands().back());
    EXPECT_EQ(lines.at(1), "Champ has no money for the small blind 1, counted in the pot");
    EXPECT_EQ(lines.at(2), "You have no money for the big blind 2, counted in the pot");
}
} // namespace
