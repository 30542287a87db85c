/*
 * Checks what a single call of dealNextHand does, from the blinds through the opponents' answers
 * and first turns to the point where the human must act, and the deals that stop early because the
 * match is decided or the settings cannot be written. Each test prepares a table, by moving the
 * big blind, setting bankrolls or searching for a seed, then deals and compares the state with
 * what the view recorded. Where the random state is compared, the count of draws shows how many
 * answers and turns ran. Clearing the records before a deal keeps the output of the hand before
 * out of the comparison.
 */
#include "buttons_on.h"
#include "flow/deal.h"
#include "flow/hand_setup.h"
#include "flow/player_actions.h"
#include "played_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {
using Message = RecordingView::Message;
using Drawing = RecordingView::Drawing;

// The draws a deal takes before the first answer. The expected random states below are built on
// it, so a shuffle that draws once more or less fails them all.
constexpr int shuffleDraws = 40002;

// Sets the table up so that the next Deal puts the big blind on `leadseat`.
void dealNextTo(PlayedTable& t, std::int32_t leadseat) {
    // The deal itself moves the big blind one seat on, so the seat before the wanted one is
    // stored. For seat 6 that is seat 1, because play runs 6, 5, 4, 3, 2, 1 and then 6 again.
    t.state.bigBlindSeat = previousInPlay(leadseat);
}

struct LeadSeatCase {
    std::int32_t leadseat;
    std::int32_t smallBlind;
    std::vector<std::int32_t> answering; // answer the big blind, then take their turns
};

// Seat codes fall along the play order, so the answering list grows as leadseat rises. With 1 the
// human is next and nobody answers. With 6 the human is the big blind and all five opponents
// answer, Pinhead after having already paid the small blind.
const LeadSeatCase leadSeatCases[] = {
    {1, seatcode::champ, {}},
    {2, seatcode::master, {seatcode::pinhead}},
    {3, seatcode::geek, {seatcode::champ, seatcode::pinhead}},
    {4, seatcode::freak, {seatcode::master, seatcode::champ, seatcode::pinhead}},
    {5, seatcode::you, {seatcode::geek, seatcode::master, seatcode::champ, seatcode::pinhead}},
    {6,
     seatcode::pinhead,
     {seatcode::freak, seatcode::geek, seatcode::master, seatcode::champ, seatcode::pinhead}},
};
} // namespace

// The started table has its big blind on seat 1, so ten deals cover a whole round and take the
// step from seat 1 back to seat 6 twice.
TEST(Deal, TheBigBlindMovesOneSeatOnAlongThePlayOrderEveryDeal) {
    StartedTable t;
    const std::int32_t bigBlinds[] = {6, 5, 4, 3, 2, 1, 6, 5, 4, 3};
    std::int32_t deals = 0;
    for (const std::int32_t bigBlind : bigBlinds) {
        foldHand(t.table);
        t.view.clearRecords();
        // Read after the fold, so the difference below holds only what the new deal takes.
        const std::int32_t yourMoney = t.bankroll(seatcode::you);

        dealNextHand(t.table);

        ++deals;
        SCOPED_TRACE("deal " + std::to_string(deals));
        EXPECT_EQ(t.state.handsDealt, deals);
        EXPECT_EQ(t.state.bigBlindSeat, bigBlind);
        EXPECT_EQ(t.state.leadseat, bigBlind);
        const std::int32_t smallBlind = smallBlindSeat(bigBlind);
        const std::vector<std::string> shown = shownStatus(t.view);
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown[0], named(smallBlind, "small blind"));
        EXPECT_EQ(shown[1], named(bigBlind, "big blind"));
        // The human pays a blind and nothing else before acting.
        const std::int32_t yourBlind = bigBlind == seatcode::you     ? 2
                                       : smallBlind == seatcode::you ? 1
                                                                     : 0;
        EXPECT_EQ(t.bankroll(seatcode::you), yourMoney - yourBlind);
        EXPECT_EQ(t.cashLabel(seatcode::you), std::to_string(yourMoney - yourBlind));
        EXPECT_EQ(t.state.street, 1);
        // A raise before the human acts would turn Raise off, so this also requires that no
        // opponent raises in these ten deals.
        EXPECT_EQ(buttonsOn(t.view), bettingButtons);
        EXPECT_EQ(t.view.button(ButtonId::checkCall).caption, "Call");
    }
}

// A seed is searched for first, then the same deal is run and measured. With folds and raises
// excluded, the payments follow from the seats alone.
TEST(Deal, TheOpponentsAfterTheBigBlindAnswerItAndTakeTheirTurns) {
    for (const LeadSeatCase& c : leadSeatCases) {
        SCOPED_TRACE("leadseat " + std::to_string(c.leadseat));
        StartedTable t;
        dealNextTo(t, c.leadseat);
        // A deal in which every answer calls and no turn raises.
        ASSERT_TRUE(seedFor(t, dealNextHand, [&](PlayedTable& played) {
            const std::vector<std::string> shown = shownStatus(played.view);
            return !contains(shown, "freak Raises") && !contains(shown, "geek Raises") &&
                   !contains(shown, "master Raises") && !contains(shown, "champ Raises") &&
                   !contains(shown, "pinhead Raises") &&
                   std::count_if(shown.begin(), shown.end(), [](const std::string& text) {
                       // The length is tested first because size() - 5 would wrap around on a
                       // shorter text. The count must match exactly: a seat that folds pays
                       // nothing and would upset the sums below.
                       return text.size() > 5 && text.substr(text.size() - 5) == "Calls";
                   }) == static_cast<std::ptrdiff_t>(c.answering.size());
        }));
        // Taken after the search, so it is the state from which the measured deal starts.
        const RandomSource before = t.state.random;
        std::array<std::int32_t, 7> money{};
        for (const std::int32_t code : allSeats) {
            money[static_cast<std::size_t>(code)] = t.bankroll(code);
        }

        dealNextHand(t.table);

        std::vector<std::string> expected = {named(c.smallBlind, "small blind"),
                                             named(c.leadseat, "big blind")};
        for (const std::int32_t code : c.answering) {
            expected.push_back(named(code, "Calls"));
        }
        EXPECT_EQ(shownStatus(t.view), expected);
        // The shuffle, two draws per answer and one per turn: the turns run from the first
        // answering seat through Pinhead, and no other seat decides anything.
        const int answers = static_cast<int>(c.answering.size());
        // For leadseat 6 this is 40002 + 5 * 2 + 5 * 1 = 40017 draws; for leadseat 1 the shuffle
        // is all there is.
        EXPECT_EQ(t.state.random.state, stateAfterDraws(before, shuffleDraws + 3 * answers));

        // Payments are added up rather than assigned, because a seat can owe two of them: with
        // leadseat 6 Pinhead pays 1 as small blind and 2 to call, 3 in all.
        std::array<std::int32_t, 7> paid{};
        paid[static_cast<std::size_t>(c.smallBlind)] += 1;
        paid[static_cast<std::size_t>(c.leadseat)] += 2;
        for (const std::int32_t code : c.answering) {
            paid[static_cast<std::size_t>(code)] += 2;
        }
        for (const std::int32_t code : allSeats) {
            const std::size_t i = static_cast<std::size_t>(code);
            EXPECT_EQ(t.bankroll(code), money[i] - paid[i]) << seatInfo(code).name;
            EXPECT_EQ(t.cashLabel(code), std::to_string(money[i] - paid[i]));
            // An opponent's big blind marks it as having raised, the human's does not, so with
            // leadseat 6 no seat is marked.
            EXPECT_EQ(t.state.seat(code).raised, isOpponent(code) && code == c.leadseat)
                << seatInfo(code).name;
        }
        EXPECT_EQ(t.state.pot, 3 + 2 * answers);
        EXPECT_EQ(t.view.text(LabelId::pot), std::to_string(3 + 2 * answers));
        EXPECT_TRUE(t.enabled(ButtonId::raise));
        EXPECT_EQ(t.view.button(ButtonId::checkCall).caption, "Call");
        EXPECT_EQ(t.state.street, 1);
        EXPECT_EQ(t.state.leadseat, c.leadseat);
    }
}

TEST(Deal, ARaiseInTheFirstTurnsStopsTheChainAndWaitsForTheHuman) {
    StartedTable t;
    dealNextTo(t, seatcode::you);
    // Every opponent calls the big blind, Freak does not raise, Geek does.
    ASSERT_TRUE(seedFor(t, dealNextHand, [](PlayedTable& played) {
        const std::vector<std::string> shown = shownStatus(played.view);
        // Entries 0 and 1 are the blinds and 2 to 6 the five answers, so entry 7 is the first turn
        // that shows a text. A turn without a raise writes none, so Geek standing here means Freak
        // let its turn pass.
        return shown.size() >= 9 && shown[7] == "geek Raises" &&
               std::count_if(shown.begin() + 2, shown.begin() + 7, [](const std::string& text) {
                   return text.find("Calls") != std::string::npos;
               }) == 5;
    }));
    const RandomSource before = t.state.random;

    dealNextHand(t.table);

    const std::vector<std::string> shown = shownStatus(t.view);
    ASSERT_GE(shown.size(), 8u);
    const std::vector<std::string> answers(shown.begin() + 2, shown.begin() + 7);
    EXPECT_EQ(answers, (std::vector<std::string>{"freak Calls", "geek Calls", "master Calls",
                                                 "champ Calls", "pinhead Calls"}));
    // After the raise Master, Champ and Pinhead answer it, whoever is still in the hand.
    std::vector<std::string> raiseAnswers;
    for (auto text = shown.begin() + 8; text != shown.end(); ++text) {
        // Only the name is kept, because the seed does not settle whether these seats call or
        // fold.
        raiseAnswers.push_back(text->substr(0, text->find(' ')));
    }
    EXPECT_EQ(raiseAnswers, (std::vector<std::string>{"master", "champ", "pinhead"}));
    // Two turns ran, Freak's and Geek's; Master's, Champ's and Pinhead's wait for the human.
    EXPECT_EQ(t.state.random.state, stateAfterDraws(before, shuffleDraws + 10 + 2 + 6));
    EXPECT_EQ(t.view.colour(LabelId::geekStatus), Colour::yellow);
    EXPECT_EQ(t.status(seatcode::freak), "");
    for (const std::int32_t code : opponents) {
        EXPECT_EQ(t.state.seat(code).raised, code == seatcode::geek) << seatInfo(code).name;
    }
    // Geek has put in 4, but the human's blind already matches the first 2, so only the raise is
    // left to call.
    EXPECT_EQ(t.state.tocall, 2);
    EXPECT_EQ(t.bankroll(seatcode::geek), 1200 - 2 - 2);
    EXPECT_EQ(buttonsOn(t.view), callOrFold);
    EXPECT_EQ(t.view.button(ButtonId::checkCall).caption, "Call");
    EXPECT_EQ(t.state.street, 1);
}

TEST(Deal, TheFifthOpponentFoldingInTheFirstAnswersGivesTheHumanThePot) {
    StartedTable t;
    dealNextTo(t, seatcode::you);
    // Nobody can pay the small bet of 2 once the blinds are in: every answer folds.
    for (const std::int32_t code : opponents) {
        // Pinhead pays the small blind of 1 out of its 2 and then holds 1 like the others, one
        // short of the bet.
        t.state.seat(code).bankroll = code == seatcode::pinhead ? 2 : 1;
    }
    const RandomSource before = t.state.random;

    dealNextHand(t.table);

    EXPECT_EQ(
        shownStatus(t.view),
        (std::vector<std::string>{"pinhead small blind", "you big blind", "freak Folds",
                                  "geek Folds", "master Folds", "champ Folds", "pinhead Folds"}));
    EXPECT_EQ(t.state.opponentsOut, 5);
    // The comparison is exact, so the four trailing spaces are part of the expected text.
    EXPECT_EQ(t.view.text(LabelId::result), "you win    ");
    EXPECT_EQ(t.bankroll(seatcode::you), 1200 - 2 + 3);
    EXPECT_EQ(t.cashLabel(seatcode::you), "1201");
    // The pot keeps its figure after it has been paid out, so a value above zero does not mean
    // that money is still to be won.
    EXPECT_EQ(t.state.pot, 3);
    // No turn runs after the pot is taken.
    EXPECT_EQ(t.state.random.state, stateAfterDraws(before, shuffleDraws + 10));
    EXPECT_EQ(buttonsOn(t.view), onlyDeal);
}

TEST(Deal, BlindSeatsWithoutMoneyPayNothingButThePotCountsBoth) {
    StartedTable t;
    dealNextTo(t, seatcode::freak);
    t.state.seat(seatcode::you).bankroll = 5; // the small blind
    t.state.seat(seatcode::freak).bankroll = 0;
    for (const std::int32_t code :
         {seatcode::geek, seatcode::master, seatcode::champ, seatcode::pinhead}) {
        t.state.seat(code).bankroll = 1; // cannot call: every answer folds
    }

    dealNextHand(t.table);

    // The human's small blind shows before the answers.
    EXPECT_NE(std::find(t.view.written.begin(), t.view.written.end(),
                        std::make_pair(LabelId::yourCash, std::string("4"))),
              t.view.written.end());
    EXPECT_EQ(t.bankroll(seatcode::freak), 0);
    EXPECT_EQ(t.status(seatcode::freak), "big blind");
    // The big blind marks its seat as having raised even when the seat could pay nothing.
    EXPECT_TRUE(t.state.seat(seatcode::freak).raised);
    // Both blinds count in full, 1 + 2, although only the human's 1 was really paid.
    EXPECT_EQ(t.state.pot, 3);
    // Freak was out from the start; the four folds make five, and the human, who paid the small
    // blind, takes the pot of both blinds.
    EXPECT_EQ(t.state.opponentsOut, 5);
    // The human therefore ends with 7, two more than before the deal.
    EXPECT_EQ(t.bankroll(seatcode::you), 5 - 1 + 3);
    EXPECT_EQ(t.view.text(LabelId::result), "you win    ");
}

TEST(Deal, TheBlindsFollowTheSmallBetAtTheDeal) {
    StartedTable t;
    t.state.smallbet = 10;
    t.state.bigbet = 20;
    // With Pinhead as big blind no opponent acts before the human, so the blinds are the only
    // money that moves.
    dealNextTo(t, seatcode::pinhead);
    dealNextHand(t.table);
    // The small blind is half the small bet and the big blind the whole of it.
    EXPECT_EQ(t.state.smallblind, 5);
    EXPECT_EQ(t.state.bigblind, 10);
    EXPECT_EQ(t.state.tocall, 10);
    EXPECT_EQ(t.state.raiseamount, 10);
    EXPECT_EQ(t.state.pot, 15);
    // Champ and Pinhead start below 1200 because the first hand already took its blinds of 1 and 2
    // from them.
    EXPECT_EQ(t.bankroll(seatcode::champ), 1199 - 5);
    EXPECT_EQ(t.bankroll(seatcode::pinhead), 1198 - 10);
}

TEST(Deal, StartsEveryHandFromWhiteLabelsAndClearedOpponentAreas) {
    StartedTable t;
    foldHand(t.table);
    for (const std::int32_t code : allSeats) {
        // Every label is made yellow first, so one that the deal forgets to whiten is noticed.
        t.view.setColour(seatInfo(code).statuslabel, Colour::yellow);
    }
    t.view.clearRecords();

    dealNextHand(t.table);

    for (const std::int32_t code : allSeats) {
        if (code != seatcode::you) {
            // A raise in this deal's turns shows yellow again; nothing else does.
            EXPECT_TRUE(t.view.colour(seatInfo(code).statuslabel) == Colour::white ||
                        t.status(code) == "Raises");
        }
    }
    EXPECT_EQ(t.view.colour(LabelId::yourStatus), Colour::white);
    const AreaId cleared[] = {AreaId::board,  AreaId::freak, AreaId::geek,
                              AreaId::master, AreaId::champ, AreaId::pinhead};
    ASSERT_GE(t.view.drawings.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(t.view.drawings[i].kind, Drawing::Kind::clear);
        // For a clear the recorded value is the area's id, so this fixes the order too: the board
        // first, then the opponents from Freak to Pinhead.
        EXPECT_EQ(t.view.drawings[i].value, static_cast<std::int32_t>(cleared[i]));
    }
    // Your area is not cleared: your new cards are drawn over the old ones.
    for (const Drawing& drawing : t.view.drawings) {
        EXPECT_FALSE(drawing.kind == Drawing::Kind::clear &&
                     drawing.value == static_cast<std::int32_t>(AreaId::you));
    }
    EXPECT_EQ(t.view.text(LabelId::result), "");
    EXPECT_EQ(t.view.text(LabelId::yourStatus), "big blind");
}

TEST(Deal, TheAiLevelCountsFromTheDeal) {
    const std::int32_t factors[] = {100, 70, 50, 20};
    for (std::int32_t item = 0; item < 4; ++item) {
        StartedTable t;
        t.view.selectItem(ChoiceId::aiLevel, item);
        // Choosing a level must leave the running hand alone. Item 0 gives 100 before and after,
        // so only the other three items can show the change at the deal.
        EXPECT_EQ(t.state.levelfactor, 100);
        dealNextHand(t.table);
        EXPECT_EQ(t.state.levelfactor, factors[item]) << "item " << item;
    }
}

// A view that notes whether any action button was on while each box was up.
struct BoxWatchingView : RecordingView {
    std::vector<bool> buttonOnBehindBox;
    void showMessage(std::string_view text, std::string_view caption) override {
        bool on = false;
        for (const ButtonId id :
             {ButtonId::deal, ButtonId::checkCall, ButtonId::raise, ButtonId::fold}) {
            on = on || button(id).enabled;
        }
        // Noted before the base class records the box, one entry for each box.
        buttonOnBehindBox.push_back(on);
        RecordingView::showMessage(text, caption);
    }
};

TEST(Deal, TheButtonsAreOffBeforeTheGameOverBoxOpens) {
    TableState state;
    BoxWatchingView view;
    SettingsFile settings{"/nonexistent/quillane-tests/quillane.ini"};
    Table table{state, view, settings, [] { return std::uint32_t{0}; }};
    state.seat(seatcode::you).bankroll = 0;
    for (const std::int32_t code : opponents) {
        state.seat(code).bankroll = 1200;
    }
    // The hand before is over: Deal is the one button on.
    view.setEnabled(ButtonId::deal, true);

    dealNextHand(table);

    ASSERT_EQ(view.messages, (std::vector<RecordingView::Message>{{"You lose!", "Game over"}}));
    // One entry, and it is false: a single box opened, and Deal, on until then, had been turned
    // off before it.
    EXPECT_EQ(view.buttonOnBehindBox, std::vector<bool>{false});
}

TEST(Deal, EndsTheMatchWhenTheHumanOrEveryOpponentIsBroke) {
    struct Case {
        std::int32_t you;
        std::int32_t opponents;
        const char* message; // nullptr: the hand is dealt
    };
    // The human is judged first, so 0 on both sides is a loss. A negative bankroll counts as
    // broke, and 1 on each side is enough to deal, even though the big blind is 2.
    const Case cases[] = {
        {0, 1200, "You lose!"}, {-5, 1200, "You lose!"}, {0, 0, "You lose!"},
        {1200, 0, "You win!"},  {1200, -3, "You win!"},  {1, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("you " + std::to_string(c.you) + ", opponents " + std::to_string(c.opponents));
        StartedTable t;
        foldHand(t.table);
        t.state.backgroundindex = 2;
        t.state.seat(seatcode::you).bankroll = c.you;
        for (const std::int32_t code : opponents) {
            t.state.seat(code).bankroll = c.opponents;
        }
        t.view.setText(LabelId::yourStatus, "you fold");
        t.view.clearRecords();
        const auto deck = t.state.deck;
        const std::string result = t.view.text(LabelId::result);

        dealNextHand(t.table);

        // The deal is counted and the background colour stored whether or not the match turns out
        // to be over.
        EXPECT_EQ(t.state.handsDealt, 1);
        EXPECT_EQ(t.stored("Background", "Color"), 2);
        // Your label is emptied even when no hand follows, so the fold of the last hand does not
        // stay on show.
        EXPECT_EQ(t.view.text(LabelId::yourStatus), c.message ? "" : "big blind");
        if (c.message == nullptr) {
            EXPECT_TRUE(t.view.messages.empty());
            EXPECT_EQ(t.state.leadseat, seatcode::you);
            continue;
        }
        EXPECT_EQ(t.view.messages, (std::vector<Message>{{c.message, "Game over"}}));
        for (const ButtonId button :
             {ButtonId::deal, ButtonId::raise, ButtonId::checkCall, ButtonId::fold}) {
            EXPECT_FALSE(t.enabled(button)) << nameOf(button);
        }
        // No hand is dealt: the last hand's state stays.
        EXPECT_EQ(t.state.deck, deck);
        // A dealt hand would have moved the big blind from seat 1 to seat 6.
        EXPECT_EQ(t.state.bigBlindSeat, 1);
        EXPECT_EQ(t.state.street, 5);
        EXPECT_EQ(t.view.text(LabelId::result), result);
    }
}

TEST(Deal, ARefusedSettingsWriteEndsTheDeal) {
    StartedTable t;
    foldHand(t.table);
    std::filesystem::remove_all(t.folder);
    // A plain file now stands where the settings folder was, so nothing can be written beneath it.
    std::ofstream(t.folder) << "x";
    t.view.clearRecords();
    const auto deck = t.state.deck;

    dealNextHand(t.table);

    // The count goes up even though the deal is given up.
    EXPECT_EQ(t.state.handsDealt, 1);
    ASSERT_EQ(t.view.messages.size(), 1u);
    EXPECT_NE(t.view.messages[0].text.find(t.settings.path().string()), std::string::npos);
    EXPECT_EQ(t.state.deck, deck);
    EXPECT_EQ(t.state.street, 5);
    // The fold's text is still there because the settings are written before the label is emptied;
    // a deal that ends the match gets past that point and empties it.
    EXPECT_EQ(t.view.text(LabelId::yourStatus), "you fold");
}
