#include "flow/deal.h"

#include "core/ai_levels.h"
#include "core/money.h"
#include "core/seat_table.h"
#include "core/table_controls.h"
#include "core/translation.h"
#include "flow/betting.h"
#include "flow/hand_setup.h"
#include "flow/turns.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::int32_t lastLevel = static_cast<std::int32_t>(aiLevels.size()) - 1;

// The AI level's threshold for the peek test, by item of the AI level's radio group.
std::int32_t levelFactor(std::int32_t item) {
    return aiLevels[static_cast<std::size_t>(std::clamp(item, 0, lastLevel))].peekThreshold;
}

// Tells the listener of a new AI level, which counts from this Deal on.
void reportLevel(Table& table, std::int32_t levelBefore, std::int32_t item) {
    if (table.state.levelfactor != levelBefore) {
        table.listener.optionChanged(GameOption::level, std::clamp(item, 0, lastLevel));
    }
}

// The match is decided when the human or every opponent has no money left: a box says who won
// and all four action buttons go off.
bool announceMatchEnd(Table& table) {
    const TableState& state = table.state;
    const char* text = nullptr;
    std::int32_t winner = 0;
    if (!state.hasMoney(seatcode::you)) {
        text = QUILLANE_TEXT("Table", "You lose!");
    } else if (std::none_of(opponents.begin(), opponents.end(),
                            [&](std::int32_t code) { return state.hasMoney(code); })) {
        text = QUILLANE_TEXT("Table", "You win!");
        winner = seatcode::you;
    } else {
        return false;
    }
    table.listener.matchEnds(winner);
    // Off before the box opens: behind it Deal must not look as if it dealt on.
    disableAllButtons(table);
    table.view.showMessage(translatedText("Table", text), translated("Table", "Game over"));
    return true;
}
} // namespace

void dealNextHand(Table& table) {
    TableState& state = table.state;
    for (const std::int32_t code : allSeats) {
        table.view.setColour(seatInfo(code).statuslabel, Colour::white);
    }
    clearTableAreas(table);
    const std::int32_t levelBefore = state.levelfactor;
    const std::int32_t level = table.view.selectedItem(ChoiceId::aiLevel);
    state.levelfactor = levelFactor(level);
    state.handsDealt = wrapAdd(state.handsDealt, 1);
    if (!writeSetting(table, Setting::background, state.backgroundindex)) {
        reportLevel(table, levelBefore, level);
        return;
    }
    table.view.setText(LabelId::yourStatus, "");
    if (announceMatchEnd(table)) {
        reportLevel(table, levelBefore, level);
        return;
    }

    resetHand(state);
    table.view.setText(LabelId::result, "");
    enableActions(table);
    // The big blind moves one seat on along the play order.
    state.bigBlindSeat = nextInPlay(state.bigBlindSeat);
    state.leadseat = state.bigBlindSeat;
    setOpponentStatus(table, "");
    dealHand(table);
    reportLevel(table, levelBefore, level);

    // The opponents between the big blind and the human answer it, then take their turns.
    const std::int32_t first = nextInPlay(state.leadseat);
    if (!answerEach(table, first, seatcode::you)) {
        return;
    }
    runturns(table, first);
}
