#include "buttons_on.h"
#include "flow/options_panel.h"
#include "flow/player_actions.h"
#include "flow/turns.h"
#include "played_table.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
using Drawing = RecordingView::Drawing;

// The seats whose status showed `text`, in order.
std::vector<std::string> seatsShowing(const std::vector<std::string>& shown, const char* text) {
    std::vector<std::string> names;
    for (const std::string& entry : shown) {
        const auto blank = entry.find(' ');
        if (entry.substr(blank + 1) == text) {
            names.push_back(entry.substr(0, blank));
        }
    }
    return names;
}

// The board cards of the first paint in the drawings.
std::int32_t boardCardsOfFirstPaint(const std::vector<Drawing>& drawings) {
    std::int32_t board = 0;
    bool painting = false;
    for (const Drawing& drawing : drawings) {
        if (drawing.kind != Drawing::Kind::card) {
            if (painting) {
                break;
            }
            continue;
        }
        painting = true;
        board += drawing.y == 250 ? 1 : 0;
    }
    return board;
}
} // namespace

TEST(Turns, ARaiseOnTheFlopIsAnsweredAfterTheRaiserAndResumedAfterTheCall) {
    StartedTable t;
    onStreet(t, 2, seatcode::master);
    // The human checks; Freak checks and Geek raises.
    ASSERT_TRUE(seedFor(t, checkOrCall, [](PlayedTable& played) {
        const std::vector<std::string> shown = shownStatus(played.view);
        return shown.size() >= 2 && shown[0] == "freak Checks" && shown[1] == "geek Raises";
    }));
    RandomSource before = t.state.random;
    const std::int32_t potBefore = t.state.pot;

    checkOrCall(t.table);

    std::vector<std::string> shown = shownStatus(t.view);
    // Master, Champ and Pinhead answer at once; their turns wait.
    EXPECT_EQ(answering(shown), (std::vector<std::string>{"master", "champ", "pinhead"}));
    EXPECT_EQ(t.state.random.state, stateAfterDraws(before, 1 + 1 + 6));
    EXPECT_EQ(t.status(seatcode::freak), "");
    EXPECT_EQ(t.view.colour(LabelId::geekStatus), Colour::yellow);
    EXPECT_EQ(t.status(seatcode::geek), "Raises");
    EXPECT_EQ(t.bankroll(seatcode::geek), 1200 - 2);
    const std::int32_t callers = static_cast<std::int32_t>(seatsShowing(shown, "Calls").size());
    EXPECT_EQ(t.state.pot, potBefore + 2 + 2 * callers);
    EXPECT_EQ(t.view.text(LabelId::pot), std::to_string(t.state.pot));
    for (const std::int32_t code : opponents) {
        EXPECT_EQ(t.state.seat(code).raised, code == seatcode::geek) << seatInfo(code).name;
    }
    EXPECT_FALSE(t.enabled(ButtonId::raise));
    EXPECT_EQ(t.view.button(ButtonId::checkCall).caption, "Call");
    EXPECT_EQ(t.state.street, 2);
    EXPECT_EQ(t.state.tocall, 2);

    // The human calls: Freak answers, then the turns go on with Master, whose turn opens the
    // turn card before Master decides.
    t.view.clearRecords();
    ASSERT_TRUE(seedFor(t, checkOrCall, [](PlayedTable& played) {
        const std::vector<std::string> shown = shownStatus(played.view);
        return !shown.empty() && shown[0] == "freak Calls" && !anyRaise(shown);
    }));
    before = t.state.random;

    checkOrCall(t.table);

    shown = shownStatus(t.view);
    EXPECT_EQ(answering(shown), std::vector<std::string>{"freak"});
    EXPECT_EQ(t.bankroll(seatcode::you), 1200 - 2);
    EXPECT_EQ(t.bankroll(seatcode::freak), 1200 - 2);
    EXPECT_EQ(t.state.street, 3);
    EXPECT_EQ(boardCardsOfFirstPaint(t.view.drawings), 4);
    std::vector<std::string> checking = seatsShowing(shown, "Checks");
    std::vector<std::string> expected;
    for (const std::int32_t code : {seatcode::master, seatcode::champ, seatcode::pinhead}) {
        if (t.state.inHand(code)) {
            expected.push_back(std::string(seatInfo(code).name));
        }
    }
    EXPECT_EQ(checking, expected);
    EXPECT_EQ(t.state.random.state, stateAfterDraws(before, 2 + static_cast<int>(expected.size())));
    EXPECT_TRUE(t.enabled(ButtonId::raise));
    EXPECT_EQ(t.view.button(ButtonId::checkCall).caption, "Check");
    EXPECT_FALSE(t.state.seat(seatcode::geek).raised);
    EXPECT_EQ(t.state.tocall, 0);
}

TEST(Turns, TheLeadSeatFoldingPassesTheLeadOnToTheNextSeatInTheHand) {
    StartedTable t;
    onStreet(t, 2, seatcode::master);
    // The human raises; Master folds, Champ calls, and nobody raises in the turns.
    ASSERT_TRUE(seedFor(t, raiseBet, [](PlayedTable& played) {
        const std::vector<std::string> shown = shownStatus(played.view);
        return contains(shown, "master Folds") && contains(shown, "champ Calls") &&
               !anyRaise(shown);
    }));

    raiseBet(t.table);

    EXPECT_EQ(t.state.leadseat, seatcode::champ);
    // The street moved on at Champ's turn, the first of the new lead seat.
    EXPECT_EQ(t.state.street, 3);
    const std::vector<std::string> shown = shownStatus(t.view);
    const std::vector<std::string> checking = seatsShowing(shown, "Checks");
    ASSERT_FALSE(checking.empty());
    EXPECT_EQ(std::count(checking.begin(), checking.end(), "master"), 0);
}

TEST(Turns, WhenNoSeatAfterTheLeadIsInTheHandTheHumanLeadsAndEveryCheckAdvances) {
    StartedTable t;
    onStreet(t, 2, seatcode::pinhead);
    t.state.seat(seatcode::pinhead).bankroll = 1; // cannot pay the raise: it folds
    ASSERT_TRUE(seedFor(t, raiseBet, [](PlayedTable& played) {
        return !anyRaise(shownStatus(played.view)) && played.state.opponentsOut < 5;
    }));

    raiseBet(t.table);

    EXPECT_EQ(t.status(seatcode::pinhead), "Folds");
    EXPECT_EQ(t.state.leadseat, seatcode::you);
    EXPECT_EQ(t.state.street, 3); // the raise itself advanced it, the human now leading
    ASSERT_TRUE(seedFor(t, checkOrCall,
                        [](PlayedTable& played) { return !anyRaise(shownStatus(played.view)); }));
    checkOrCall(t.table);
    EXPECT_EQ(t.state.street, 4);
}

TEST(Turns, ALeadSeatWithoutMoneyStillAdvancesTheStreet) {
    StartedTable t;
    onStreet(t, 2, seatcode::master);
    t.state.seat(seatcode::master).bankroll = 0;
    ASSERT_TRUE(seedFor(t, checkOrCall,
                        [](PlayedTable& played) { return !anyRaise(shownStatus(played.view)); }));
    const RandomSource before = t.state.random;

    checkOrCall(t.table);

    EXPECT_EQ(t.state.street, 3);
    // Four turns decided (Master's did not: it has no money).
    EXPECT_EQ(t.state.random.state, stateAfterDraws(before, 4));
    EXPECT_EQ(t.status(seatcode::master), "");
}

TEST(Turns, OnTheRiverTheShowdownRunsOnceAtTheLeadOpponentsTurn) {
    StartedTable t;
    onStreet(t, 4, seatcode::master);
    ASSERT_TRUE(seedFor(t, checkOrCall,
                        [](PlayedTable& played) { return !anyRaise(shownStatus(played.view)); }));
    const RandomSource before = t.state.random;
    const std::int32_t pot = t.state.pot;

    checkOrCall(t.table);

    // Freak's and Geek's turns decided; Master's turn ended the hand; Champ and Pinhead did
    // not move.
    EXPECT_EQ(t.state.random.state, stateAfterDraws(before, 2));
    EXPECT_EQ(t.state.street, 5);
    EXPECT_NE(t.view.text(LabelId::result), "");
    EXPECT_TRUE(t.enabled(ButtonId::deal));
    EXPECT_FALSE(t.enabled(ButtonId::checkCall));
    EXPECT_EQ(t.state.pot, pot);
    EXPECT_EQ(std::count_if(t.view.written.begin(), t.view.written.end(),
                            [](const auto& entry) { return entry.first == LabelId::result; }),
              1);
}

TEST(Turns, TheFifthOpponentFoldingWhileTheHumanCallsGivesTheHumanThePot) {
    StartedTable t;
    // Nobody can pay the small bet: the five answers to the human's call all fold.
    for (const std::int32_t code : opponents) {
        t.state.seat(code).bankroll = 1;
    }
    const RandomSource before = t.state.random;

    checkOrCall(t.table);

    EXPECT_EQ(answering(shownStatus(t.view)),
              (std::vector<std::string>{"freak", "geek", "master", "champ", "pinhead"}));
    EXPECT_EQ(t.view.text(LabelId::result), "you win    ");
    EXPECT_EQ(t.bankroll(seatcode::you), 1200 - 2 + 5);
    EXPECT_EQ(t.cashLabel(seatcode::you), "1203");
    EXPECT_EQ(t.view.text(LabelId::pot), "5");
    // The hand ends there: no flop, and the raise stays as it was.
    EXPECT_EQ(t.state.street, 1);
    EXPECT_EQ(t.state.raiseamount, 2);
    EXPECT_EQ(t.state.random.state, stateAfterDraws(before, 10));
    EXPECT_FALSE(t.enabled(ButtonId::raise));
    EXPECT_TRUE(t.enabled(ButtonId::deal));
}

TEST(Turns, OutcountStaysLiteralAfterEnterGaveBrokeSeatsMoney) {
    PlayedTable t;
    t.writeFile("[Cash]\ngeek=0\nmaster=0\n");
    ASSERT_TRUE(startup(t.table));
    ASSERT_EQ(t.state.opponentsOut, 2);
    t.view.setFieldText(FieldId::initialCash, "500");
    enterInitialCash(t.table);
    // Freak, Geek and Master cannot pay the small bet and fold: three folds bring opponentsOut to 5
    // while Champ and Pinhead still hold their cards.
    for (const std::int32_t code : {seatcode::freak, seatcode::geek, seatcode::master}) {
        t.state.seat(code).bankroll = 1;
    }
    t.view.clearRecords();
    const RandomSource before = t.state.random;

    checkOrCall(t.table);

    EXPECT_EQ(answering(shownStatus(t.view)),
              (std::vector<std::string>{"freak", "geek", "master"}));
    EXPECT_EQ(t.state.opponentsOut, 5);
    EXPECT_EQ(t.view.text(LabelId::result), "you win    ");
    EXPECT_EQ(t.state.random.state, stateAfterDraws(before, 6));
    EXPECT_EQ(t.status(seatcode::champ), "small blind");
    EXPECT_EQ(t.state.street, 1);
}

TEST(Turns, EachOpponentsTurnAsLeadSeatMovesTheStreetOn) {
    for (const std::int32_t code : opponents) {
        StartedTable t;
        onStreet(t, 2, code);
        turn(t.table, code);
        // Only the lead seat's own turn moves the street on.
        EXPECT_EQ(t.state.street, 3) << seatInfo(code).name;
    }
}

TEST(Turns, ARaiseAnsweredByTheFifthFoldStillFinishesItsTurn) {
    // Geek and Master start without money, so they count as out for the whole hand, and Enter
    // then gives every seat money: three folds suffice to put the fifth opponent out.
    PlayedTable t;
    t.writeFile("[Cash]\ngeek=0\nmaster=0\n");
    t.now = 21;
    ASSERT_TRUE(startup(t.table));
    t.view.setFieldText(FieldId::initialCash, "500");
    enterInitialCash(t.table);
    checkOrCall(t.table);
    checkOrCall(t.table);
    ASSERT_EQ(t.state.street, 3);
    ASSERT_EQ(t.status(seatcode::geek), "Checks");
    t.view.clearRecords();

    // Freak and Geek check, Master raises, and Champ's fold is the fifth opponent out.
    checkOrCall(t.table);

    ASSERT_EQ(t.status(seatcode::master), "Raises");
    ASSERT_EQ(t.status(seatcode::champ), "Folds");
    EXPECT_EQ(t.state.opponentsOut, 5);
    EXPECT_EQ(t.view.text(LabelId::result), "you win    ");
    // The turn's last steps: Geek, still in the hand before the raiser, shows nothing, and the
    // caption reads Call with Raise off, though the hand is over.
    EXPECT_EQ(t.status(seatcode::geek), "");
    EXPECT_EQ(t.view.button(ButtonId::checkCall).caption, "Call");
    EXPECT_EQ(buttonsOn(t.view), onlyDeal);
    // Nothing after them: no further turn, no street advance, no showdown.
    EXPECT_EQ(t.state.street, 3);
    EXPECT_EQ(t.status(seatcode::pinhead), "");
    EXPECT_EQ(t.status(seatcode::freak), "");
}
