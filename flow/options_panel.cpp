/*
 * Carries out the choices made in the options panel: each handler reads its control, updates
 * TableState, and repaints or reports what changed. The values that last are also written with
 * writeSetting, while the bet limits stay in the state alone. Handlers differ in whether a failed
 * write stops them, so the order of their steps matters.
 */
#include "flow/options_panel.h"

#include "core/painting.h"
#include "core/seat_table.h"
#include "core/translation.h"
#include "core/whole_number.h"

#include <optional>

namespace {
// The initial cash and the target both accept 100 to 1000000.
std::optional<std::int32_t> readLimitedValue(Table& table, FieldId field) {
    // An empty result means that the player has already seen a message, so callers just return.
    // Both limits are accepted: 100 and 1000000 pass, 99 and 1000001 do not.
    const std::optional<std::int32_t> value = parseWholeNumber(table.view.fieldText(field));
    if (!value) {
        table.view.showMessage(translated("Options", "Invalid value"), "");
        return std::nullopt;
    }
    if (*value < 100 || *value > 1000000) {
        table.view.showMessage(translated("Options", "the value is off limits"), "");
        return std::nullopt;
    }
    return value;
}
} // namespace

void toggleOptionsPanel(Table& table) {
    table.view.showPanel(!table.view.panelShown());
}

void closeOptionsPanel(Table& table) {
    table.view.showPanel(false);
}

// The bankrolls change and the listener is told only after the setting has been written; a failed
// write leaves the seats' money as it was.
void enterInitialCash(Table& table) {
    const std::optional<std::int32_t> cash = readLimitedValue(table, FieldId::initialCash);
    if (!cash) {
        return;
    }
    TableState& state = table.state;
    state.initialcash = *cash;
    table.view.showMessage(translated("Options", "New initial cash value confirmation"), "");
    if (!writeSetting(table, Setting::initial, state.initialcash)) {
        return;
    }
    // Every seat gets the new cash at once; the hand in progress goes on as it is.
    for (const std::int32_t code : allSeats) {
        state.seat(code).bankroll = *cash;
        showBankroll(table, code);
    }
    table.listener.optionChanged(GameOption::initialcash, *cash);
}

// The new target holds for the running match whether or not the write succeeds, so its result is
// dropped.
void enterMatchTarget(Table& table) {
    const std::optional<std::int32_t> target = readLimitedValue(table, FieldId::matchTarget);
    if (!target) {
        return;
    }
    table.state.untilcash = *target;
    table.listener.optionChanged(GameOption::target, *target);
    table.view.showMessage(translated("Options", "New until value confirmation"), "");
    (void)writeSetting(table, Setting::until, table.state.untilcash);
}

void changeBetLimits(Table& table) {
    // The spinner announces a step before taking it: the bets follow the position it leaves.
    const std::int32_t position = table.view.spinnerPosition();
    // Compared before the new values are stored, since afterwards there would be no difference to
    // find. Position 5 gives bets of 10 and 20. The listener hears of real changes only, while the
    // labels are refreshed each time.
    TableState& state = table.state;
    const bool changes = state.smallbet != 2 * position || state.bigbet != 4 * position;
    state.smallbet = 2 * position;
    state.bigbet = 4 * position;
    if (changes) {
        table.listener.betsChanged(state.smallbet, state.bigbet);
    }
    showNumber(table, LabelId::smallBet, table.state.smallbet);
    showNumber(table, LabelId::bigBet, table.state.bigbet);
}

// The table is redrawn only when the setting could be written.
void changeBackground(Table& table) {
    table.state.backgroundindex = table.view.selectedItem(ChoiceId::background);
    if (!writeSetting(table, Setting::background, table.state.backgroundindex)) {
        return;
    }
    redraw(table);
}

// The first item in the list is the Egyptian back, and any other selection gives the palm tree.
// The cards are repainted before the write, so the new back shows whatever the write returns.
void changeCardBack(Table& table) {
    table.state.cardBack =
        table.view.selectedItem(ChoiceId::cardBack) == 0 ? backEgypt : backPalmTree;
    paintcards(table);
    (void)writeSetting(table, Setting::cardback, table.state.cardBack);
}
