// Thousands of hands from many seeds, played by random legal clicks with random option changes
// between them, through the same command layer as quillane-script. After every step the table
// must still make sense.
#include "core/seat_table.h"
#include "flow/hand_setup.h"
#include "tests/random_player.h"
#include "tests/script_test_support.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>

namespace {
// Together these make 8000 hands, and each seed starts a new session with its own clock and
// player.
constexpr int seeds = 80;
constexpr int handsPerSeed = 100;

// Counts the result texts written, so that a hand paying its pot twice shows, and keeps the
// bankrolls of the moment the result is written: the pot is paid right after it.
class CountingView : public RecordingView {
public:
    // Writes of an empty text only clear the label and are not counted. The bankrolls are copied
    // before the payment, so later checks can separate winnings from bets made in the same click.
    void setText(LabelId label, std::string_view text) override {
        if (label == LabelId::result && !text.empty()) {
            ++resultWrites;
            for (const std::int32_t code : allSeats) {
                bankrollsAtResult[static_cast<std::size_t>(code)] = table->seat(code).bankroll;
            }
        }
        RecordingView::setText(label, text);
    }
    // Not owned. It must point at the session's state before the first result text is written,
    // because setText reads the seats through it.
    const TableState* table = nullptr;
    int resultWrites = 0;
    std::array<std::int32_t, 7> bankrollsAtResult{};
};

// The pot keeps its value after it is paid, so a payment makes this sum grow: a pot of 90 paid to
// one seat adds 90. A bet only moves money from a seat to the pot and leaves the sum alone. The
// sum is 64 bits wide because seven 32-bit amounts can exceed 32 bits.
std::int64_t moneyOnTable(const TableState& state) {
    std::int64_t sum = state.pot;
    for (const std::int32_t code : allSeats) {
        sum += state.seat(code).bankroll;
    }
    return sum;
}

std::int32_t brokeSeats(const TableState& state) {
    std::int32_t count = 0;
    for (const std::int32_t code : allSeats) {
        count += state.hasMoney(code) ? 0 : 1;
    }
    return count;
}

std::int32_t foldedOpponents(const TableState& state) {
    std::int32_t count = 0;
    for (const std::int32_t code : opponents) {
        count += state.seat(code).folded ? 1 : 0;
    }
    return count;
}

// The seats a result text names; "it's a tie " names all six.
std::set<std::int32_t> winnersNamed(const std::string& text) {
    // Splits the text into runs of lower-case letters and keeps those that are seat names. "you,
    // geek and freak win" gives three seats, as "and" and "win" match none.
    std::set<std::int32_t> winners;
    if (text == "it's a tie ") {
        winners.insert(allSeats.begin(), allSeats.end());
        return winners;
    }
    std::string word;
    // The added space closes a last word that ends with the text.
    for (const char c : text + " ") {
        if (c >= 'a' && c <= 'z') {
            word += c;
            continue;
        }
        for (const std::int32_t code : allSeats) {
            if (word == seatInfo(code).name) {
                winners.insert(code);
            }
        }
        word.clear();
    }
    return winners;
}

// The members are built in the order they are declared: the session needs the folder and the view,
// so both come before it and also outlive it.
struct Soak {
    explicit Soak(std::uint32_t seed)
        : session(view, folder / "quillane.ini", soakClock(seed)), player(seed) {
        view.table = &session.state();
    }

    TempFolder folder;
    CountingView view;
    ScriptSession session;
    RandomPlayer player;
    std::int32_t outAtStart = 0; // seats without money when the hand started
    int hands = 0;
    std::string trail; // the last commands, for the failure message

    const TableState& state() const { return session.state(); }
    bool enabled(ButtonId button) const { return view.button(button).enabled; }
    // Check/Call is taken as the sign of a running hand, and checkCoherent makes sure that the
    // other buttons agree with it.
    bool handRunning() const { return enabled(ButtonId::checkCall); }

    std::string nextCommand() { return player.nextCommand(view); }

    // After the result text of an ended hand: every seat it names has gained exactly its share
    // since then, and no other seat anything.
    void checkShares() const {
        const std::string result = view.text(LabelId::result);
        const std::set<std::int32_t> winners = winnersNamed(result);
        ASSERT_FALSE(winners.empty()) << '"' << result << '"';
        // The division drops the remainder, as the game does, and works after the payment because
        // the pot still holds its old value. A pot of 11 with four winners gives a share of 2.
        const std::int32_t share = state().pot / static_cast<std::int32_t>(winners.size());
        for (const std::int32_t code : allSeats) {
            const std::int64_t gain = std::int64_t{state().seat(code).bankroll} -
                                      view.bankrollsAtResult[static_cast<std::size_t>(code)];
            EXPECT_EQ(gain, winners.count(code) != 0 ? share : 0)
                << seatInfo(code).name << " after \"" << result << "\" with a pot of "
                << state().pot;
        }
    }

    // Plays one command and compares the table before and after it. Which rule applies to the
    // money depends on the command: a deal, a new match, new initial cash or any other click. The
    // general checks at the end then apply to all of them.
    void step() {
        const std::string line = nextCommand();
        // Keeps the last 300 characters before adding the new command, so the trail stays short
        // however long a seed runs.
        trail = trail.substr(trail.size() > 300 ? trail.size() - 300 : 0) + line + "; ";
        const ParsedLine parsed = parseScriptLine(line);
        ASSERT_EQ(parsed.kind, ParsedLine::Kind::command) << line;

        // This must be a copy, because running the command changes the session's state in place.
        const TableState before = state();
        const bool runningBefore = handRunning();
        // A match can go on only while the human and at least one opponent have money.
        const bool canDeal = before.hasMoney(seatcode::you) &&
                             std::any_of(opponents.begin(), opponents.end(),
                                         [&](std::int32_t code) { return before.hasMoney(code); });
        // The records must be emptied first, so that the messages and result texts counted below
        // belong to this command alone.
        view.clearRecords();
        view.resultWrites = 0;
        const bool ignored = session.run(parsed.command);
        const TableState& after = state();
        const bool ended = runningBefore && !handRunning();
        const std::int64_t moved = moneyOnTable(after) - moneyOnTable(before);

        bool dealt = false;
        if (worksControl(parsed.command, ControlId::dealButton) && !ignored) {
            // The counter goes up even when the match turns out to be finished, so it is checked
            // before canDeal is looked at.
            EXPECT_EQ(after.handsDealt, before.handsDealt + 1);
            dealt = canDeal;
            if (dealt) {
                // Taken from the state before the deal, since a seat that pays its last money as a
                // blind still plays this hand.
                outAtStart = brokeSeats(before);
                // The pot starts with both blinds; a blind seat without money pays nothing.
                const std::int32_t bigBlindSeat = after.bigBlindSeat;
                // A blind that nobody pays still enters the pot, so it counts as money added to
                // the table.
                const std::int64_t unpaid =
                    std::int64_t{before.hasMoney(smallBlindSeat(bigBlindSeat)) ? 0
                                                                               : after.smallblind} +
                    (before.hasMoney(bigBlindSeat) ? 0 : after.bigblind);
                // A hand can end during the deal itself: the human then takes the whole pot.
                const std::int64_t taken = handRunning() ? 0 : after.pot;
                // The old pot was paid earlier and its stale value is now replaced, so it is
                // subtracted. After a pot of 90, a deal with both blinds paid and the hand still
                // running must give 0 + 0 - 90 = -90.
                EXPECT_EQ(moved, unpaid + taken - before.pot) << "the deal moved money wrongly";
                EXPECT_EQ(view.resultWrites, handRunning() ? 0 : 1);
                if (view.resultWrites == 1) {
                    checkShares();
                }
                if (handRunning()) {
                    EXPECT_EQ(view.button(ButtonId::checkCall).caption, "Call")
                        << "a new hand starts with the big blind to call";
                }
            } else {
                EXPECT_EQ(view.resultWrites, 0);
                EXPECT_FALSE(enabled(ButtonId::deal)) << "a finished match disables Deal";
            }
        } else if (worksControl(parsed.command, ControlId::newGameItem) && parsed.command.yes &&
                   view.messages.size() == 1) {
            // A new match: every seat has the initial cash, less the blinds of Champ and Pinhead.
            outAtStart = after.initialcash > 0 ? 0 : 6;
            // With cash of 1200 the blinds leave the seats and enter the pot, so the total is 6 *
            // 1200 = 7200. With cash of 0 no seat pays, but the pot still holds both blinds.
            const std::int64_t blinds =
                after.initialcash > 0 ? std::int64_t{after.smallblind} + after.bigblind : 0;
            EXPECT_EQ(moneyOnTable(after), 6 * std::int64_t{after.initialcash} - blinds +
                                               after.smallblind + after.bigblind);
            EXPECT_EQ(view.resultWrites, 0);
            EXPECT_EQ(view.button(ButtonId::checkCall).caption, "Call");
            EXPECT_TRUE(handRunning());
            EXPECT_TRUE(enabled(ButtonId::raise));
        } else if (worksControl(parsed.command, ControlId::initialCashEnter)) {
            EXPECT_EQ(view.resultWrites, 0); // new bankrolls, but no hand ends
        } else {
            if (ended) {
                // The hand ended in this click: one result text, each named winner paid once.
                ASSERT_EQ(view.resultWrites, 1) << "the result must be written exactly once";
                const std::string result = view.text(LabelId::result);
                const std::set<std::int32_t> winners = winnersNamed(result);
                ASSERT_FALSE(winners.empty()) << '"' << result << '"';
                const auto count = static_cast<std::int32_t>(winners.size());
                // Bets made in this click cancel out, so the total grows by what was paid: a pot
                // of 11 shared by four adds 8.
                EXPECT_EQ(moved, std::int64_t{after.pot / count} * count)
                    << "the pot of " << after.pot << " paid to \"" << result << "\"";
                // The total alone would also fit if the wrong seat were paid, so each seat is
                // checked too.
                checkShares();
                if (after.street == streetcode::handOver) {
                    for (const std::int32_t code : winners) {
                        EXPECT_EQ(view.colour(seatInfo(code).statuslabel), Colour::yellow)
                            << seatInfo(code).name << " won \"" << result << "\"";
                    }
                }
            } else {
                EXPECT_EQ(view.resultWrites, 0) << "no hand ended, yet a result was written";
                EXPECT_EQ(moved, 0) << "money appeared or vanished";
            }
        }
        // An ignored command must leave the money, the street and the count of hands as they were,
        // whichever branch it took above.
        if (ignored) {
            EXPECT_EQ(moved, 0);
            EXPECT_EQ(after.street, before.street);
            EXPECT_EQ(after.handsDealt, before.handsDealt);
        }
        // Only hands dealt by the Deal button count towards the goal, not the first hand of a new
        // match.
        hands += dealt ? 1 : 0;
        checkCoherent();
    }

    // Checks rules that hold between any two commands, so it needs no knowledge of the last one.
    void checkCoherent() const {
        const TableState& s = state();
        int raised = 0;
        for (const std::int32_t code : opponents) {
            raised += s.seat(code).raised ? 1 : 0;
        }
        EXPECT_LE(raised, 1) << "more than one raise pending";
        EXPECT_GE(s.street, 1);
        EXPECT_LE(s.street, 5);
        EXPECT_GE(s.leadseat, 1);
        EXPECT_LE(s.leadseat, 6);
        EXPECT_GE(s.bigBlindSeat, 1);
        EXPECT_LE(s.bigBlindSeat, 6);

        // The buttons are in one of the states the window knows.
        const bool deal = enabled(ButtonId::deal);
        const bool stay = enabled(ButtonId::checkCall);
        const bool bet = enabled(ButtonId::raise);
        const bool pass = enabled(ButtonId::fold);
        // Raise is left out here because it may be on or off during a hand. The other two states
        // need it off.
        const bool inHand = !deal && stay && pass;
        const bool handOver = deal && !stay && !bet && !pass;
        const bool matchOver = !deal && !stay && !bet && !pass;
        EXPECT_TRUE(inHand || handOver || matchOver)
            << "Deal " << deal << " Check/Call " << stay << " Raise " << bet << " Fold " << pass;
        if (inHand) {
            EXPECT_LE(s.street, 4) << "a running hand is on streets 1 to 4";
            EXPECT_FALSE(s.seat(seatcode::you).folded);
        }
        if (inHand && !bet) {
            EXPECT_EQ(raised, 1) << "Raise is off only while an opponent's raise is pending";
            EXPECT_EQ(view.button(ButtonId::checkCall).caption, "Call");
        }
        for (const std::int32_t code : opponents) {
            // A raise made in an opponent's turn waits for the human's Call or Fold.
            if (inHand && s.seat(code).raised &&
                view.text(seatInfo(code).statuslabel) == "Raises") {
                EXPECT_FALSE(bet) << seatInfo(code).name << " raised in its turn, yet Raise is on";
                EXPECT_EQ(view.button(ButtonId::checkCall).caption, "Call");
            }
        }
        // Once the human folds, the opponents finish the hand within the same command, so a folded
        // human is never seen on an earlier street.
        if (s.seat(seatcode::you).folded) {
            EXPECT_EQ(s.street, 5);
        }

        std::set<std::int32_t> dealt;
        for (const std::int32_t code : allSeats) {
            for (const std::int32_t slotNumber : seatInfo(code).holeslots) {
                EXPECT_TRUE(s.card(slotNumber).isReal());
                // A set drops duplicates, so six seats with two cards and five board cards give 17
                // entries only when all differ. The board is checked in full at each step, even on
                // early streets.
                dealt.insert(s.card(slotNumber).pictureIndex());
            }
        }
        for (std::int32_t j = 0; j < 5; ++j) {
            EXPECT_TRUE(s.board(j).isReal());
            dealt.insert(s.board(j).pictureIndex());
        }
        EXPECT_EQ(dealt.size(), 17u) << "a card was dealt twice";

        // Two seats broke at the start and one opponent's fold give 3. A seat without money must
        // therefore not be marked as folded too, or it would count twice.
        EXPECT_EQ(s.opponentsOut, outAtStart + foldedOpponents(s))
            << "outcount is the seats broke at the start plus the opponents' folds";
    }
};

TEST(Soak, ThousandsOfRandomHandsStayCoherent) {
    int totalHands = 0;
    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
        Soak soak(seed);
        ASSERT_TRUE(soak.session.start());
        soak.outAtStart = brokeSeats(soak.state());
        soak.checkCoherent();
        int steps = 0;
        // A failed assertion inside step only leaves step, so the loop has to look for failures
        // itself.
        while (soak.hands < handsPerSeed && !testing::Test::HasFailure()) {
            soak.step();
            // At most 60 commands per hand on average, which turns a hand that never ends into a
            // failure instead of an endless loop.
            ASSERT_LT(++steps, handsPerSeed * 60) << "the hands do not end";
        }
        if (testing::Test::HasFailure()) {
            // The seed and the last commands are what is needed to play the failing run again.
            FAIL() << "seed " << seed << ", after: " << soak.trail;
        }
        totalHands += soak.hands;
    }
    EXPECT_EQ(totalHands, seeds * handsPerSeed);
}
} // namespace
