/*
 * Calls the handlers behind the options panel and checks what each changes in the state, the view
 * and the settings file. The tests put a value in the recording view first, as a user would, and
 * then run the handler that reads it. A refused entry changes nothing, whereas a failed write
 * comes after the value has already changed. How much else is done by then depends on the handler,
 * because painting comes before the write for card backs and after it for backgrounds.
 */
#include "flow/deal.h"
#include "flow/options_panel.h"
#include "flow/startup.h"
#include "played_table.h"

#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {
using Message = RecordingView::Message;
using Drawing = RecordingView::Drawing;

// The two edit fields with their Enter buttons: the same checks, different targets.
struct EntryField {
    const char* name;
    FieldId field;
    void (*handler)(Table&);
    // The key under "Cash" in the settings file where the accepted value must appear.
    const char* key;
    const char* confirmation;
    // A pointer to member, so one loop can check either target in whatever state it is given.
    std::int32_t TableState::*value;
};

const EntryField entryFields[] = {
    {"initial cash", FieldId::initialCash, enterInitialCash, "initial",
     "New initial cash value confirmation", &TableState::initialcash},
    {"target", FieldId::matchTarget, enterMatchTarget, "until", "New until value confirmation",
     &TableState::untilcash},
};

struct EntryCase {
    const char* text;
    const char* refusal; // nullptr when the value is taken
    // Read for accepted texts alone; the 0 in refused rows is a filler.
    std::int32_t value;
};

// Both limits are inclusive. A text that parses but lies outside them is off limits, while one
// that does not parse in full, or does not fit 32 bits like 99999999999, is invalid. A leading
// plus is accepted, a leading space is not.
const EntryCase entryCases[] = {
    {"99", "the value is off limits", 0},
    {"100", nullptr, 100},
    {"1000000", nullptr, 1000000},
    {"1000001", "the value is off limits", 0},
    {"-500", "the value is off limits", 0},
    {"+750", nullptr, 750},
    {"", "Invalid value", 0},
    {"500x", "Invalid value", 0},
    {"abc", "Invalid value", 0},
    {" 500", "Invalid value", 0},
    {"99999999999", "Invalid value", 0},
};
} // namespace

TEST(Options, OptionsShowsAndHidesThePanelAndCloseHidesIt) {
    StartedTable t;
    toggleOptionsPanel(t.table);
    EXPECT_TRUE(t.view.panelShown());
    toggleOptionsPanel(t.table);
    EXPECT_FALSE(t.view.panelShown());
    toggleOptionsPanel(t.table);
    closeOptionsPanel(t.table);
    EXPECT_FALSE(t.view.panelShown());
    // Closing a hidden panel must leave it hidden; a handler that merely toggled would show it
    // again.
    closeOptionsPanel(t.table);
    EXPECT_FALSE(t.view.panelShown());
}

TEST(Options, EnterButtonsTakeWholeNumbersFrom100To1000000) {
    for (const EntryField& entry : entryFields) {
        for (const EntryCase& c : entryCases) {
            // A new table for each of the 22 pairs, because an accepted value changes both the
            // state and the file.
            StartedTable t;
            const std::string fileBefore = t.fileText();
            const std::string before = describe(t.state);
            t.view.setFieldText(entry.field, c.text);

            entry.handler(t.table);

            // Names the field and text in any failure below, since all pairs share the same
            // expectations.
            SCOPED_TRACE(std::string(entry.name) + " \"" + c.text + "\"");
            if (c.refusal != nullptr) {
                EXPECT_EQ(t.view.messages, (std::vector<Message>{{c.refusal, ""}}));
                EXPECT_EQ(describe(t.state), before);
                EXPECT_EQ(t.fileText(), fileBefore);
            } else {
                EXPECT_EQ(t.view.messages, (std::vector<Message>{{entry.confirmation, ""}}));
                // Applies the entry's member pointer, so this reads initialcash or untilcash
                // according to the row.
                EXPECT_EQ(t.state.*entry.value, c.value);
                EXPECT_EQ(t.stored("Cash", entry.key), c.value);
            }
        }
    }
}

TEST(Options, NewInitialCashGoesToEverySeatAtOnceAndTheHandGoesOn) {
    StartedTable t;
    // The pot and the fold are set by hand to show that refilling the bankrolls does not restart
    // the hand.
    t.state.pot = 57;
    t.state.seat(seatcode::geek).folded = true;
    t.view.setFieldText(FieldId::initialCash, "500");

    enterInitialCash(t.table);

    for (const std::int32_t code : allSeats) {
        EXPECT_EQ(t.bankroll(code), 500) << seatInfo(code).name;
        EXPECT_EQ(t.cashLabel(code), "500") << seatInfo(code).name;
    }
    EXPECT_EQ(t.state.pot, 57);
    EXPECT_TRUE(t.state.seat(seatcode::geek).folded);
    EXPECT_EQ(t.state.street, 1);
    EXPECT_EQ(t.status(seatcode::pinhead), "big blind");
    // The seat keys keep what start-up read.
    EXPECT_EQ(t.stored("Cash", "player"), 1200);
    EXPECT_EQ(t.stored("Cash", "initial"), 500);
}

TEST(Options, TheNextDealTakesTheBlindsFromTheNewInitialCash) {
    StartedTable t;
    t.view.setFieldText(FieldId::initialCash, "500");
    enterInitialCash(t.table);
    dealNextHand(t.table); // the big blind moves on to the human

    // The new 500 less the big blind of 2.
    EXPECT_EQ(t.bankroll(seatcode::you), 498);
    EXPECT_EQ(t.status(seatcode::you), "big blind");
}

TEST(Options, TheTargetChangesNoBankroll) {
    StartedTable t;
    t.view.setFieldText(FieldId::matchTarget, "300");
    enterMatchTarget(t.table);
    EXPECT_EQ(t.state.untilcash, 300);
    EXPECT_EQ(t.bankroll(seatcode::you), 1200);
    EXPECT_EQ(t.state.initialcash, 1200);
}

// The small bet is twice the position before the step, and the big bet twice that. In the third
// row the position is 3, so the bets are 6 and 12, and the step down then leaves 2. Positions stop
// at 1 and 5, which is why the seventh row stays at 5.
TEST(Options, BetSizesTrailTheSpinnerByOneStep) {
    StartedTable t;
    struct Step {
        int delta;
        std::int32_t smallbet;
        std::int32_t bigbet;
        std::int32_t positionAfter;
    };
    // The handler sees the position before the step, also at the ends of the range.
    const Step steps[] = {{+1, 2, 4, 2},  {+1, 4, 8, 3},  {-1, 6, 12, 2},  {+1, 4, 8, 3},
                          {+1, 6, 12, 4}, {+1, 8, 16, 5}, {+1, 10, 20, 5}, {-1, 10, 20, 4},
                          {-1, 8, 16, 3}, {-1, 6, 12, 2}, {-1, 4, 8, 1},   {-1, 2, 4, 1}};
    for (const Step& step : steps) {
        // Must run before the spinner moves; swapping these two calls would give the bets of the
        // new position.
        changeBetLimits(t.table);
        t.view.stepSpinner(step.delta);
        EXPECT_EQ(t.state.smallbet, step.smallbet);
        EXPECT_EQ(t.state.bigbet, step.bigbet);
        EXPECT_EQ(t.view.text(LabelId::smallBet), std::to_string(step.smallbet));
        EXPECT_EQ(t.view.text(LabelId::bigBet), std::to_string(step.bigbet));
        EXPECT_EQ(t.view.spinnerPosition(), step.positionAfter);
    }
    // The blinds of the hand in progress stay; nothing is stored.
    EXPECT_EQ(t.state.smallblind, 1);
    EXPECT_EQ(t.state.bigblind, 2);
    // No key containing "bet" exists in the file, so the bet sizes last no longer than the table.
    EXPECT_EQ(t.fileText().find("bet"), std::string::npos);
}

TEST(Options, ANewBackgroundIsStoredAndTheWholeTableRepainted) {
    StartedTable t;
    for (const std::int32_t item : {2, 3, 1, 0}) {
        // Without this the count of 13 below would include the drawings of earlier rounds.
        t.view.clearRecords();
        t.view.selectItem(ChoiceId::background, item);
        changeBackground(t.table);
        EXPECT_EQ(t.state.backgroundindex, item);
        EXPECT_EQ(t.stored("Background", "Color"), item);
        ASSERT_EQ(t.view.drawings.size(), 13u); // the tile, then your two cards and ten backs
        EXPECT_EQ(t.view.drawings[0].kind, Drawing::Kind::background);
        EXPECT_EQ(t.view.drawings[0].value, item);
    }
}

TEST(Options, ANewCardBackTurnsEveryFaceDownCardAndIsStored) {
    StartedTable t;
    t.view.selectItem(ChoiceId::cardBack, 1);
    changeCardBack(t.table);
    // State and file hold the picture number, not the list item: item 0 gives 52 and item 1 gives
    // 53.
    EXPECT_EQ(t.state.cardBack, 53);
    EXPECT_EQ(t.stored("Card", "back"), 53);
    std::int32_t backs = 0;
    for (const Drawing& drawing : t.view.drawings) {
        ASSERT_EQ(drawing.kind, Drawing::Kind::card); // painted over, nothing cleared
        // These positions pick out the opponents' cards, along the top row or at the right edge.
        // What remains is the human's pair.
        if (drawing.y == 65 || drawing.x >= 600) {
            EXPECT_EQ(drawing.value, 53);
            ++backs;
        } else {
            // Faces are numbered 0 to 51, so anything lower than 52 is not a back.
            EXPECT_LT(drawing.value, 52); // your cards stay face up
        }
    }
    // Five opponents with two cards each. The count also catches a run in which no back was
    // painted at all.
    EXPECT_EQ(backs, 10);

    t.view.clearRecords();
    t.view.selectItem(ChoiceId::cardBack, 0);
    changeCardBack(t.table);
    EXPECT_EQ(t.state.cardBack, 52);
    EXPECT_EQ(t.stored("Card", "back"), 52);
}

TEST(Options, ARefusedWriteEndsTheHandlerAfterTheValueChanged) {
    StartedTable t;
    // From here on the settings file cannot be written: its folder has become a plain file.
    std::filesystem::remove_all(t.folder);
    // A file now stands where the folder was, so no settings file can be created beneath it.
    std::ofstream(t.folder) << "x";

    t.view.setFieldText(FieldId::initialCash, "800");
    enterInitialCash(t.table);
    // The value is set and confirmed before the write, and the failed write then ends the handler.
    EXPECT_EQ(t.state.initialcash, 800);
    EXPECT_EQ(t.bankroll(seatcode::you), 1200); // the seats are not reached
    ASSERT_EQ(t.view.messages.size(), 2u);
    EXPECT_EQ(t.view.messages[0].text, "New initial cash value confirmation");
    // The second message reports the failure and names the settings file.
    EXPECT_NE(t.view.messages[1].text.find(t.settings.path().string()), std::string::npos);

    t.view.clearRecords();
    t.view.selectItem(ChoiceId::background, 3);
    changeBackground(t.table);
    EXPECT_EQ(t.state.backgroundindex, 3);
    EXPECT_EQ(t.view.messages.size(), 1u);
    EXPECT_TRUE(t.view.drawings.empty()); // no repaint

    // Unlike the background, the cards are repainted first, so the new back is visible even though
    // it was not saved.
    t.view.clearRecords();
    t.view.selectItem(ChoiceId::cardBack, 1);
    changeCardBack(t.table);
    EXPECT_EQ(t.state.cardBack, 53);
    EXPECT_EQ(t.view.messages.size(), 1u);
    EXPECT_FALSE(t.view.drawings.empty()); // the cards were painted before the write
}
