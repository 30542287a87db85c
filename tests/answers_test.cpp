/*
 * Puts one opponent at a time before a bet, calls answers and compares state and view with what a
 * call or a fold must leave. The fixture sets the hand and drawing fixes the random draws, the
 * call table's first and the peek's second, so both must be set before answers runs. The checks
 * then read money, lead, labels and drawings.
 */
#include "flow/answers.h"
#include "table_under_test.h"

#include <gtest/gtest.h>
#include <string>

namespace {
// Before the flop, 20 to call: an opponent with seven high finds a fold chance of 100, one with
// a pair of kings 0. The human holds nine high, the board is dealt.
struct AnswerTable : TableUnderTest {
    AnswerTable() {
        state.street = streetcode::preflop;
        // With 20 to call, the call table's own value is the fold chance, since the chance is that
        // value less 20 plus tocall: 100 - 20 + 20 = 100 for seven high.
        state.tocall = 20;
        state.pot = 30;
        board("Kh Qd 4c 9s 3h");
        hole(seatcode::you, "9h 6d");
        for (const std::int32_t code : opponents) {
            hole(code, "Kc Ks");
        }
    }
    // Seven high scores 5 and the human's nine high adds 19, so no peek can turn this fold into a
    // call, whatever the level.
    void weakHand(std::int32_t code) { hole(code, "7c 2d"); }
};

} // namespace

TEST(Answers, ACallPaysTheWholeAmountAndShowsTheMoney) {
    for (const std::int32_t code : opponents) {
        AnswerTable t;
        // A draw folds when it is above 100 less the fold chance; for the kings that limit is 100,
        // so even 99 calls.
        t.state.random = drawing({99, 99});
        const RecordingView before = t.view;
        answers(t.table, code);

        const SeatInfo& info = seatInfo(code);
        EXPECT_EQ(t.view.text(info.statuslabel), "Calls") << info.name;
        EXPECT_EQ(t.state.seat(code).bankroll, 980) << info.name;
        EXPECT_EQ(t.view.text(info.cashlabel), "980") << info.name;
        EXPECT_EQ(t.state.pot, 50) << info.name;
        EXPECT_EQ(t.view.text(LabelId::pot), "50") << info.name;
        EXPECT_FALSE(t.state.seat(code).folded) << info.name;
        EXPECT_EQ(t.state.opponentsOut, 0) << info.name;
        EXPECT_TRUE(t.view.drawings.empty()) << info.name;
        for (const std::int32_t other : allSeats) {
            if (other != code) {
                const SeatInfo& seat = seatInfo(other);
                EXPECT_EQ(t.view.text(seat.statuslabel), before.text(seat.statuslabel));
                EXPECT_EQ(t.view.text(seat.cashlabel), before.text(seat.cashlabel));
            }
        }
    }
}

TEST(Answers, AFoldClearsTheCardsAndCountsTheSeatOut) {
    for (const std::int32_t code : opponents) {
        AnswerTable t;
        t.weakHand(code);
        // Starting at 1 shows that the fold adds to the count instead of setting it, and the
        // resulting 2 stays short of the five that hand over the pot.
        t.state.opponentsOut = 1;
        t.state.random = drawing({99, 99});
        const RecordingView before = t.view;
        answers(t.table, code);

        const SeatInfo& info = seatInfo(code);
        EXPECT_EQ(t.view.text(info.statuslabel), "Folds") << info.name;
        EXPECT_TRUE(t.state.seat(code).folded) << info.name;
        EXPECT_EQ(t.state.opponentsOut, 2) << info.name;
        EXPECT_EQ(t.state.seat(code).bankroll, 1000) << info.name;
        EXPECT_EQ(t.state.pot, 30) << info.name;
        ASSERT_EQ(t.view.drawings.size(), 1u) << info.name;
        EXPECT_EQ(t.view.drawings[0].kind, RecordingView::Drawing::Kind::clear);
        EXPECT_EQ(t.view.drawings[0].value, static_cast<std::int32_t>(info.cardarea));
        for (std::size_t b = 0; b < buttonCount; ++b) {
            const auto id = static_cast<ButtonId>(b);
            EXPECT_EQ(t.view.button(id).enabled, before.button(id).enabled) << nameOf(id);
        }
        for (std::size_t l = 0; l < labelCount; ++l) {
            const auto id = static_cast<LabelId>(l);
            EXPECT_EQ(t.view.colour(id), before.colour(id)) << nameOf(id);
        }
        EXPECT_EQ(t.view.text(LabelId::result), "");
    }
}

TEST(Answers, TakesTwoDrawsTheCallTablesFirst) {
    // Pinhead holds a pair of deuces at Genius: fold chance 50 at the table, and the pair beats
    // the 19 that the human's nine high adds, so the peek can rescue it.
    const struct {
        std::int32_t tableDraw;
        std::int32_t peekDraw;
        bool calls;
    } cases[] = {
        {99, 20, false}, // the table says fold, the peek does not count
        {99, 21, true},  // the peek says call
        {50, 0, true},   // the table says call
        {51, 0, false},
    };
    for (const auto& c : cases) {
        AnswerTable t;
        t.hole(seatcode::pinhead, "2c 2s");
        // The deuces score 100, so at the table a draw of 51 folds and 50 calls. With factor 20
        // the peek needs a draw above 20; then 100 beats the human's 19.
        t.state.levelfactor = 20;
        t.state.random = drawing({c.tableDraw, c.peekDraw});
        // Worked out before the call, because answers moves the source on. All four cases must end
        // two draws along, even 50 and 0, where the table already calls, so the number of draws
        // does not depend on the decision.
        const RandomSource afterTwoDraws = after(t.state.random, 2);

        answers(t.table, seatcode::pinhead);

        EXPECT_EQ(!t.state.seat(seatcode::pinhead).folded, c.calls)
            << "draws " << c.tableDraw << ", " << c.peekDraw;
        EXPECT_EQ(t.state.random.state, afterTwoDraws.state);
    }
}

TEST(Answers, AnOpponentThatCannotPayTheWholeAmountFolds) {
    const struct {
        std::int32_t bankroll;
        bool calls;
        std::int32_t left;
    } cases[] = {{19, false, 19}, {20, true, 0}, {21, true, 1}};
    for (const auto& c : cases) {
        AnswerTable t;
        // The geek keeps the fixture's kings, whose fold chance is 0, so only the money decides:
        // 19 is one short and stays whole, 20 pays and leaves 0.
        t.state.seat(seatcode::geek).bankroll = c.bankroll;
        t.state.random = drawing({0, 0});
        answers(t.table, seatcode::geek);
        EXPECT_EQ(!t.state.seat(seatcode::geek).folded, c.calls) << "bankroll " << c.bankroll;
        EXPECT_EQ(t.state.seat(seatcode::geek).bankroll, c.left) << "bankroll " << c.bankroll;
        EXPECT_EQ(t.view.text(LabelId::geekStatus), c.calls ? "Calls" : "Folds");
    }
}

TEST(Answers, TheLeadPassesToTheNextSeatInTheHandButNeverPastTheHuman) {
    const struct {
        std::int32_t leader;
        std::int32_t folds;
        std::vector<std::int32_t> folded;
        std::vector<std::int32_t> broke;
        std::int32_t leadseat;
    } cases[] = {
        {seatcode::freak, seatcode::freak, {seatcode::geek}, {seatcode::master}, seatcode::champ},
        {seatcode::freak, seatcode::freak, {}, {}, seatcode::geek},
        {seatcode::master, seatcode::master, {}, {seatcode::champ}, seatcode::pinhead},
        {seatcode::geek,
         seatcode::geek,
         {seatcode::champ, seatcode::pinhead},
         {seatcode::master},
         seatcode::you},
        // Pinhead's only successor is the human, taken without a test.
        {seatcode::pinhead, seatcode::pinhead, {seatcode::you}, {}, seatcode::you},
        // A seat that does not lead leaves the lead where it is.
        {seatcode::master, seatcode::freak, {}, {}, seatcode::master},
        {seatcode::you, seatcode::champ, {}, {}, seatcode::you},
    };
    // The lead moves from freak through geek, master, champ and pinhead to you, skipping opponents
    // that have folded or have no money. In the first case geek is out and master broke, so champ
    // leads.
    for (const auto& c : cases) {
        AnswerTable t;
        t.state.leadseat = c.leader;
        t.weakHand(c.folds);
        // Only the flags are set, not opponentsOut, so these seats do not count toward the five
        // that hand over the pot.
        for (const std::int32_t code : c.folded) {
            t.state.seat(code).folded = true;
        }
        for (const std::int32_t code : c.broke) {
            t.state.seat(code).bankroll = 0;
        }
        t.state.random = drawing({99, 99});

        answers(t.table, c.folds);

        // Without a real fold the last two rows would pass anyway, since their lead is expected to
        // stay put.
        ASSERT_TRUE(t.state.seat(c.folds).folded);
        EXPECT_EQ(t.state.leadseat, c.leadseat)
            << "lead " << c.leader << ", " << c.folds << " folds";
    }
}

TEST(Answers, TheFoldThatLeavesTheHumanAloneHandsOverThePot) {
    AnswerTable t;
    // The payout goes by this count, not by the folded flags: just one other seat is marked
    // folded, yet this fold makes 5 and pays the pot of 30.
    t.state.opponentsOut = 4;
    t.state.leadseat = seatcode::champ;
    t.state.seat(seatcode::pinhead).folded = true; // so the lead has nowhere to go but you
    t.weakHand(seatcode::champ);
    t.state.random = drawing({99, 99});

    answers(t.table, seatcode::champ);

    EXPECT_EQ(t.state.opponentsOut, 5);
    EXPECT_EQ(t.view.text(LabelId::result), "you win    ");
    EXPECT_EQ(t.state.seat(seatcode::you).bankroll, 1030);
    EXPECT_EQ(t.view.text(LabelId::yourCash), "1030");
    EXPECT_TRUE(t.view.button(ButtonId::deal).enabled);
    EXPECT_FALSE(t.view.button(ButtonId::checkCall).enabled);
    EXPECT_EQ(t.state.leadseat, seatcode::you);
    EXPECT_EQ(t.view.text(LabelId::champStatus), "Folds");
}

TEST(Answers, OnlyTheFoldThatMakesFiveHandsOverThePot) {
    // The payout needs exactly five: 3 becomes 4 and 5 becomes 6, and neither moves the human's
    // 1000.
    for (const std::int32_t opponentsOut : {3, 5}) {
        AnswerTable t;
        t.state.opponentsOut = opponentsOut;
        t.weakHand(seatcode::freak);
        t.state.random = drawing({99, 99});

        answers(t.table, seatcode::freak);

        EXPECT_EQ(t.state.opponentsOut, opponentsOut + 1);
        EXPECT_EQ(t.state.seat(seatcode::you).bankroll, 1000) << "outcount " << opponentsOut;
        EXPECT_EQ(t.view.text(LabelId::result), "") << "outcount " << opponentsOut;
    }
}
