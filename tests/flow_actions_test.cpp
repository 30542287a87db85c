/*
 * Plays the human's clicks (raise, check or call, fold) on a started table and checks the money,
 * the labels, the drawings and the random draws that result. Many tests first let seedFor find a
 * random state under which the click meets a condition, and then make that click on the table
 * itself. The view keeps what was written in order, so a test can read a label as it stood in the
 * middle of a click. Comparing the random state with stateAfterDraws tells how many decisions ran,
 * since an answer to a bet takes two draws and a turn takes one.
 */
#include "buttons_on.h"
#include "core/money.h"
#include "flow/deal.h"
#include "flow/new_match.h"
#include "flow/player_actions.h"
#include "flow/turns.h"
#include "played_table.h"

#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <vector>

namespace {
using Drawing = RecordingView::Drawing;

// The text a label showed just after the status label of `code` read `status`.
std::string shownAfter(const TranscriptView& view, std::int32_t code, const std::string& status,
                       LabelId label) {
    // Scans the writes in order: once the wanted status has appeared, the next write to the label
    // is the result. "(never)" means that the status did not appear or that the label was not
    // written after it.
    bool seen = false;
    for (const auto& [written, text] : view.written) {
        if (written == seatInfo(code).statuslabel && text == status) {
            seen = true;
        } else if (seen && written == label) {
            return text;
        }
    }
    return "(never)";
}

// The last text a label showed before the first answer of the click.
std::string shownBeforeAnswers(const TranscriptView& view, LabelId label) {
    std::string last = "(never)";
    for (const auto& [written, text] : view.written) {
        // The first "Calls" or "Folds" on whatever label ends the scan, so later changes made by
        // the answers do not replace the value the human's own payment left.
        if (text == "Calls" || text == "Folds") {
            break;
        }
        if (written == label) {
            last = text;
        }
    }
    return last;
}

std::int32_t boardCardsPainted(const std::vector<Drawing>& drawings, std::size_t from) {
    std::int32_t board = 0;
    for (std::size_t i = from; i < drawings.size(); ++i) {
        // Board cards are told from the seats' cards by their y of 250 alone; a change of the
        // table layout has to be followed here.
        board += drawings[i].kind == Drawing::Kind::card && drawings[i].y == 250 ? 1 : 0;
    }
    return board;
}

// The pot is not part of the sum, so a showdown raises the total by what it pays out.
std::int32_t totalMoney(const TableState& state) {
    std::int32_t total = 0;
    for (const std::int32_t code : allSeats) {
        total += state.seat(code).bankroll;
    }
    return total;
}

// After a showdown the yellow status labels mark the winners, so this count is the number of seats
// that share the pot.
std::int32_t yellowSeats(const RecordingView& view) {
    std::int32_t count = 0;
    for (const std::int32_t code : allSeats) {
        count += view.colour(seatInfo(code).statuslabel) == Colour::yellow ? 1 : 0;
    }
    return count;
}
} // namespace

TEST(Raise, CostsTheBetOfTheStreetAndEveryAnswerPaysWhatTheHumanPaid) {
    struct Case {
        std::int32_t street;
        std::int32_t cost;
    };
    // Before the flop the human pays for the big blind and the raise together.
    const Case cases[] = {{1, 4}, {2, 2}, {3, 4}, {4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("street " + std::to_string(c.street));
        StartedTable t;
        // A started table is already before the flop; the later streets have to be set up, here
        // with Pinhead leading so that all five opponents answer.
        if (c.street > streetcode::preflop) {
            onStreet(t, c.street, seatcode::pinhead);
        }
        // A click in which all five answers call.
        ASSERT_TRUE(seedFor(t, raiseBet, [](PlayedTable& played) {
            const std::vector<std::string> shown = shownStatus(played.view);
            const std::vector<std::string> callers = {"freak Calls", "geek Calls", "master Calls",
                                                      "champ Calls", "pinhead Calls"};
            // The five texts must stand next to each other in play order; a fold in between would
            // change the pot that the next caller adds to.
            return std::search(shown.begin(), shown.end(), callers.begin(), callers.end()) !=
                   shown.end();
        }));
        // Taken after seedFor and before the click, so the expected sums start from the table the
        // click really sees.
        const TableState before = t.state;

        raiseBet(t.table);

        EXPECT_EQ(shownBeforeAnswers(t.view, LabelId::yourCash), std::to_string(1200 - c.cost));
        std::int32_t pot = before.pot + c.cost;
        EXPECT_EQ(shownBeforeAnswers(t.view, LabelId::pot), std::to_string(pot));
        // The pot is followed through the answers one at a time. With a cost of 4 it grows by 4
        // for the human and by 4 for each of the five callers, 24 in all.
        for (const std::int32_t code : opponents) {
            pot += c.cost;
            EXPECT_EQ(shownAfter(t.view, code, "Calls", seatInfo(code).cashlabel),
                      std::to_string(before.seat(code).bankroll - c.cost))
                << seatInfo(code).name;
            EXPECT_EQ(shownAfter(t.view, code, "Calls", LabelId::pot), std::to_string(pot))
                << seatInfo(code).name;
        }
    }
}

TEST(Raise, WithABankrollBelow2DoesNothingAtAll) {
    // 1 is the highest amount that is still too little; zero and a debt must behave the same.
    for (const std::int32_t money : {1, 0, -20}) {
        StartedTable t;
        t.state.seat(seatcode::you).bankroll = money;
        const std::string before = describe(t.state);
        // The random state is compared as well, because a refused raise must not use up a draw and
        // so change the hands that follow.
        const std::uint64_t random = t.state.random.state;

        raiseBet(t.table);

        EXPECT_EQ(describe(t.state), before) << money;
        EXPECT_EQ(t.state.random.state, random) << money;
        EXPECT_TRUE(t.view.written.empty()) << money;
        EXPECT_TRUE(t.view.drawings.empty()) << money;
        EXPECT_EQ(t.view.button(ButtonId::checkCall).caption, "Call") << money;
    }
}

TEST(Raise, BeforeTheFlopOnlyTheSeatsUpToTheBigBlindAnswer) {
    StartedTable t;
    t.state.bigBlindSeat = 5; // the next Deal puts the big blind on Geek
    // A raise during the Deal would replace Geek's big blind as the pending raise, so a deal
    // without one is needed.
    ASSERT_TRUE(seedFor(t, dealNextHand,
                        [](PlayedTable& played) { return !anyRaise(shownStatus(played.view)); }));
    dealNextHand(t.table);
    ASSERT_TRUE(t.state.seat(seatcode::geek).raised);
    // The Deal wrote statuses of its own; they must not be counted as answers to the click.
    t.view.clearRecords();

    raiseBet(t.table);

    // Master, Champ and Pinhead answered the big blind during the Deal; the raise is answered
    // by Freak and Geek alone. The turns that follow can bring more answers after a raise.
    std::vector<std::string> shown = shownStatus(t.view);
    // Answers written after an opponent's "Raises" belong to that new raise, so the list is cut
    // there. Without a raise find_if returns the end and the whole list is used.
    const auto firstRaise = std::find_if(shown.begin(), shown.end(), [](const std::string& text) {
        return text.find("Raises") != std::string::npos;
    });
    EXPECT_EQ(answering(std::vector<std::string>(shown.begin(), firstRaise)),
              (std::vector<std::string>{"freak", "geek"}));
    EXPECT_EQ(t.state.betsum, 4); // the human's 4 before the flop
}

TEST(Raise, WhenTheHumanPostedTheBigBlindNobodyAnswersAndTheStreetAdvances) {
    StartedTable t;
    t.state.bigBlindSeat = 1; // the next Deal puts the big blind on you
    ASSERT_TRUE(seedFor(t, dealNextHand,
                        [](PlayedTable& played) { return !anyRaise(shownStatus(played.view)); }));
    dealNextHand(t.table);
    t.view.clearRecords();
    const RandomSource before = t.state.random;
    // Opponents can fold in answer to the big blind during the Deal, and a folded seat takes no
    // turn. The expected number of draws is therefore counted from the seats still in the hand.
    const std::int32_t inHand = static_cast<std::int32_t>(
        std::count_if(opponents.begin(), opponents.end(),
                      [&](std::int32_t code) { return t.state.inHand(code); }));
    ASSERT_TRUE(seedFor(t, raiseBet,
                        [](PlayedTable& played) { return !anyRaise(shownStatus(played.view)); }));
    // seedFor has replaced the random state, so the draws of the click are counted from here and
    // not from the state the Deal left.
    const RandomSource seeded = t.state.random;

    raiseBet(t.table);

    EXPECT_TRUE(answering(shownStatus(t.view)).empty());
    // The human's raise adds nothing to betsum in this position, unlike the raise against Geek's
    // big blind, which leaves 4.
    EXPECT_EQ(t.state.betsum, 0);
    // The street moved on before the turns: they were taken on the flop, one draw each.
    EXPECT_EQ(t.state.street, 2);
    EXPECT_EQ(boardCardsPainted(t.view.drawings, 0), 3);
    EXPECT_EQ(t.state.random.state, stateAfterDraws(seeded, inHand));
    EXPECT_NE(before.state, seeded.state);
    EXPECT_EQ(t.state.tocall, 0);
}

TEST(Raise, OnTheRiverWithTheHumanLeadingTheShowdownFollowsTheAnswers) {
    StartedTable t;
    // With the human leading, the round is complete once the opponents have answered, so no turn
    // can reopen the betting before the showdown.
    onStreet(t, 4, seatcode::you);
    const RandomSource before = t.state.random;

    raiseBet(t.table);

    EXPECT_EQ(t.state.street, 5);
    EXPECT_NE(t.view.text(LabelId::result), "");
    EXPECT_TRUE(t.enabled(ButtonId::deal));
    EXPECT_FALSE(t.enabled(ButtonId::raise));
    // Five answers of two draws each, and no turn.
    EXPECT_EQ(t.state.random.state, stateAfterDraws(before, 10));
}

TEST(Raise, TheLastOpponentFoldingGivesTheHumanThePotAndEndsTheClick) {
    StartedTable t;
    onStreet(t, 2, seatcode::you);
    // Three opponents are out beforehand, so the two folds during the click bring opponentsOut
    // from 3 to 5.
    fold(t, seatcode::master);
    fold(t, seatcode::champ);
    fold(t, seatcode::pinhead);
    // Freak and Geek cannot pay the 2 of the raise: both fold.
    t.state.seat(seatcode::freak).bankroll = 1;
    t.state.seat(seatcode::geek).bankroll = 1;
    t.state.pot = 20;
    const RandomSource before = t.state.random;
    t.view.clearRecords();

    raiseBet(t.table);

    EXPECT_EQ(answering(shownStatus(t.view)), (std::vector<std::string>{"freak", "geek"}));
    EXPECT_EQ(t.state.opponentsOut, 5);
    EXPECT_EQ(t.view.text(LabelId::result), "you win    ");
    // The raise of 2 makes the pot of 20 into 22, which comes back whole: 1200 - 2 + 22 = 1220.
    EXPECT_EQ(t.bankroll(seatcode::you), 1200 - 2 + 22);
    EXPECT_EQ(t.cashLabel(seatcode::you), "1220");
    EXPECT_EQ(t.view.text(LabelId::pot), "22");
    // No street advance, no turn, no showdown.
    EXPECT_EQ(t.state.street, 2);
    // Two answers of two draws each: a seat that cannot pay still uses its draws before it folds.
    EXPECT_EQ(t.state.random.state, stateAfterDraws(before, 4));
    EXPECT_EQ(boardCardsPainted(t.view.drawings, 0), 0);
    EXPECT_EQ(buttonsOn(t.view), onlyDeal);
}

TEST(CheckCall, TheFirstCallBeforeTheFlopPaysTheSmallBetAndShowsTheFlop) {
    // Pinhead has to call because its bankroll is checked below; the other four may call or fold
    // without changing the expected values.
    StartedTable t;
    // After start-up Pinhead's big blind is pending; it answers the human's call last.
    ASSERT_TRUE(seedFor(t, checkOrCall, [](PlayedTable& played) {
        return contains(shownStatus(played.view), "pinhead Calls");
    }));
    const RandomSource before = t.state.random;

    checkOrCall(t.table);

    EXPECT_EQ(answering(shownStatus(t.view)),
              (std::vector<std::string>{"freak", "geek", "master", "champ", "pinhead"}));
    EXPECT_EQ(t.bankroll(seatcode::you), 1198);
    EXPECT_EQ(t.cashLabel(seatcode::you), "1198");
    // 1198 is what the big blind of 2 left Pinhead at start-up; its call takes another 2.
    EXPECT_EQ(t.bankroll(seatcode::pinhead), 1198 - 2);
    // Pinhead raised last: no turns follow, and the flop is shown.
    EXPECT_EQ(t.state.random.state, stateAfterDraws(before, 10));
    EXPECT_EQ(t.state.street, 2);
    EXPECT_EQ(boardCardsPainted(t.view.drawings, 0), 3);
    EXPECT_EQ(t.state.tocall, 0);
    EXPECT_EQ(t.state.raiseamount, 0);
    EXPECT_FALSE(t.state.seat(seatcode::pinhead).raised);
    EXPECT_TRUE(t.enabled(ButtonId::raise));
    EXPECT_EQ(t.view.button(ButtonId::checkCall).caption, "Check");
}

TEST(CheckCall, BeforeTheFlopAPendingRaiseCostsTheSmallBetWhateverWasRaised) {
    StartedTable t;
    // Moves the pending raise from Pinhead to Geek by hand, without a turn being played.
    t.state.seat(seatcode::pinhead).raised = false;
    t.state.seat(seatcode::geek).raised = true;
    // Set well above the small bet of 2, so that a call which charged tocall would leave 1192
    // instead of 1198.
    t.state.tocall = 8;
    t.view.setEnabled(ButtonId::raise, false);

    checkOrCall(t.table);

    EXPECT_EQ(shownBeforeAnswers(t.view, LabelId::yourCash), "1198");
    // Freak and then Geek, the raiser, answer; the turns go on with Master.
    const std::vector<std::string> answered = answering(shownStatus(t.view));
    // The two iterators below need at least two answers. There may be more, because a turn after
    // Geek can raise and be answered in its turn.
    ASSERT_GE(answered.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(answered.begin(), answered.begin() + 2),
              (std::vector<std::string>{"freak", "geek"}));
    EXPECT_EQ(t.state.street, 2);
}

TEST(CheckCall, WithNoRaisePendingTheHumanChecksAndEmptiesEveryOpponentStatus) {
    StartedTable t;
    onStreet(t, 2, seatcode::pinhead);
    fold(t, seatcode::geek);
    t.view.setColour(LabelId::freakStatus, Colour::yellow);
    t.state.handsDealt = 1;
    t.state.betsum = 8;
    // Starts as the opposite of the expected value, so the test fails if the click does not work
    // the flag out again.
    t.state.aggressive = false;
    t.view.clearRecords();

    checkOrCall(t.table);

    std::vector<std::string> firstTexts = t.view.statusTexts();
    // Keeps the first six writes, since the turns that follow write statuses too. With fewer
    // writes resize fills up with empty strings and the comparison fails.
    firstTexts.resize(6);
    EXPECT_EQ(firstTexts, (std::vector<std::string>{"you ", "freak ", "geek ", "master ", "champ ",
                                                    "pinhead "}));
    EXPECT_EQ(t.status(seatcode::geek), ""); // its "Folds" too
    EXPECT_EQ(t.state.betsum, 8);
    EXPECT_TRUE(t.state.aggressive); // 8 / 2 is 4: worked out again
    EXPECT_EQ(t.bankroll(seatcode::you), 1200);
    // No seed is chosen here, so a turn may raise; the caption must read "Check" exactly when none
    // did.
    EXPECT_EQ(t.view.button(ButtonId::checkCall).caption == "Check",
              !anyRaise(shownStatus(t.view)));
}

TEST(CheckCall, WithTheHumanLeadingEveryCallAdvancesTheStreet) {
    StartedTable t;
    onStreet(t, 2, seatcode::you);
    for (const std::int32_t street : {3, 4, 5}) {
        // The last click has used up draws and changed the table, so a click without a raise has
        // to be looked for again on every street.
        ASSERT_TRUE(seedFor(t, checkOrCall, [](PlayedTable& played) {
            return !anyRaise(shownStatus(played.view));
        }));
        t.view.clearRecords();
        checkOrCall(t.table);
        EXPECT_EQ(t.state.street, street);
    }
    EXPECT_NE(t.view.text(LabelId::result), "");
    EXPECT_TRUE(t.enabled(ButtonId::deal));
}

TEST(CheckCall, WhenTheHumanPostedTheBigBlindAndNobodyRaisedTheCallCostsNothing) {
    StartedTable t;
    t.state.bigBlindSeat = 1;
    ASSERT_TRUE(seedFor(t, dealNextHand,
                        [](PlayedTable& played) { return !anyRaise(shownStatus(played.view)); }));
    dealNextHand(t.table);
    // Read after the Deal, when the human's big blind of 2 is already paid; the call itself must
    // leave this amount alone.
    const std::int32_t money = t.bankroll(seatcode::you);
    ASSERT_TRUE(seedFor(t, checkOrCall,
                        [](PlayedTable& played) { return !anyRaise(shownStatus(played.view)); }));

    checkOrCall(t.table);

    EXPECT_EQ(t.bankroll(seatcode::you), money);
    EXPECT_EQ(t.state.street, 2);
}

TEST(Fold, EndsTheHandAtOnceAndTheShowdownDecidesAmongTheOpponents) {
    StartedTable t;
    const std::int32_t pot = t.state.pot;
    const std::int32_t money = totalMoney(t.state);

    foldHand(t.table);

    // The human's cards go first, before the showdown draws anything.
    EXPECT_EQ(t.view.drawings.front().kind, Drawing::Kind::clear);
    EXPECT_EQ(t.view.drawings.front().value, static_cast<std::int32_t>(AreaId::you));
    EXPECT_EQ(t.view.text(LabelId::yourStatus), "you fold");
    EXPECT_TRUE(t.state.seat(seatcode::you).folded);
    EXPECT_EQ(t.state.street, 5);
    EXPECT_EQ(buttonsOn(t.view), onlyDeal);
    EXPECT_EQ(t.view.button(ButtonId::checkCall).caption, "Check");
    // The opponents' cards are turned, their hands named, and the pot shared by the best.
    for (const std::int32_t code : opponents) {
        EXPECT_NE(t.status(code), "") << seatInfo(code).name;
    }
    EXPECT_NE(t.view.text(LabelId::result), "");
    const std::int32_t winners = yellowSeats(t.view);
    // Stops the test before the remainder below would divide by zero.
    ASSERT_GE(winners, 1);
    // The pot is shared in whole units and the remainder is paid to nobody: a pot of 3 with two
    // winners gives 1 each and raises the total by 2.
    EXPECT_EQ(totalMoney(t.state), money + pot - pot % winners);
    EXPECT_EQ(t.view.colour(LabelId::yourStatus), Colour::white);
}

TEST(Fold, WithOneOpponentLeftItWinsWithoutShowingItsHand) {
    StartedTable t;
    onStreet(t, 3, seatcode::champ);
    // Master is the one opponent left out of this list, so the human's fold leaves it alone in the
    // hand.
    for (const std::int32_t code :
         {seatcode::freak, seatcode::geek, seatcode::champ, seatcode::pinhead}) {
        fold(t, code);
    }
    t.state.pot = 30;
    t.view.clearRecords();

    foldHand(t.table);

    EXPECT_TRUE(t.state.quietwin);
    // A quiet win names no hands and clears the human's "you fold" as well.
    for (const std::int32_t code : allSeats) {
        EXPECT_EQ(t.status(code), "") << seatInfo(code).name;
    }
    EXPECT_EQ(t.view.text(LabelId::result), "master wins  ");
    // Master has paid nothing on this table, so its 1200 grows by the whole pot of 30.
    EXPECT_EQ(t.bankroll(seatcode::master), 1230);
    // Master's cards stay face down and no board card is drawn.
    for (const Drawing& drawing : t.view.drawings) {
        if (drawing.kind == Drawing::Kind::card) {
            EXPECT_EQ(drawing.value, backEgypt);
        }
    }
}

TEST(Fold, TheShowdownAfterAFoldStillEndsTheMatchAtTheTarget) {
    StartedTable t;
    // The fold itself wins nothing; the amount held before it is what reaches the target.
    t.state.seat(seatcode::you).bankroll = 1800; // the initial 1200 plus the target of 600

    foldHand(t.table);

    EXPECT_EQ(t.view.messages, (std::vector<RecordingView::Message>{{"You win!", "Game over"}}));
    EXPECT_FALSE(t.enabled(ButtonId::deal));
    EXPECT_FALSE(t.enabled(ButtonId::checkCall));
}

TEST(Money, WrapsAroundAtThe32BitLimitsInsteadOfOverflowing) {
    StartedTable t;
    // The largest 32-bit value. Pinhead posts the big blind of 2 in the new match, which leaves
    // 2147483645.
    t.view.setFieldText(FieldId::initialCash, "2147483647");
    askForNewMatch(t.table);
    EXPECT_EQ(t.bankroll(seatcode::pinhead), 2147483645);

    // The pot goes past the top and wraps; the human's bet is taken all the same.
    t.state.pot = std::numeric_limits<std::int32_t>::max();
    raiseBet(t.table);
    EXPECT_EQ(t.bankroll(seatcode::you), 2147483647 - 4);
    // The human's 4 takes the pot from 2147483647 to -2147483645; five answers of 4 at most cannot
    // bring it back above zero.
    EXPECT_LT(t.state.pot, 0);
    EXPECT_EQ(t.view.text(LabelId::pot), std::to_string(t.state.pot));

    // A call far below zero wraps around to the top.
    StartedTable low;
    low.state.seat(seatcode::you).bankroll = std::numeric_limits<std::int32_t>::min() + 1;
    onStreet(low, 2, seatcode::pinhead);
    low.state.seat(seatcode::geek).raised = true;
    // After the flop a call costs tocall. From -2147483647 it goes 4 down, past the lowest value,
    // and arrives at 2147483645.
    low.state.tocall = 4;
    checkOrCall(low.table);
    EXPECT_EQ(shownBeforeAnswers(low.view, LabelId::yourCash),
              std::to_string(wrapSub(std::numeric_limits<std::int32_t>::min() + 1, 4)));
}

TEST(UpdateAggression, SumsTheCallsAndComparesTheAverageOverTheDeals) {
    struct Case {
        std::int32_t betsum, tocall, handsDealt;
        std::int32_t sum;
        bool aggressive;
    };
    // The new sum is divided by the deals plus one in whole numbers and must be above 3. With 3 +
    // 1 and no deal that is 4 / 1 = 4, so aggressive; 2147483647 + 1 wraps to the lowest value and
    // is not. Deals of -1 would make the divisor 0 and give false.
    const Case cases[] = {
        {0, 4, 1, 4, false}, // 4 / 2 = 2
        {4, 4, 1, 8, true},  // 8 / 2 = 4
        {7, 0, 1, 7, false}, // 3 is not above 3
        {3, 1, 0, 4, true},       {0, 0, 0, 0, false},
        {-40, 0, 3, -40, false},  {2147483647, 1, 0, -2147483647 - 1, false},
        {100, 0, -1, 100, false}, // no deals to divide by
    };
    for (const Case& c : cases) {
        TableState state;
        state.betsum = c.betsum;
        state.tocall = c.tocall;
        state.handsDealt = c.handsDealt;
        // The opposite value goes in first, so a flag left untouched fails the case.
        state.aggressive = !c.aggressive;
        updateaggression(state);
        EXPECT_EQ(state.betsum, c.sum) << c.betsum << " + " << c.tocall;
        EXPECT_EQ(state.aggressive, c.aggressive) << c.betsum << " + " << c.tocall;
    }
}
