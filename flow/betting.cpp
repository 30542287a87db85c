#include "flow/betting.h"

#include "core/money.h"
#include "core/painting.h"
#include "core/seat_table.h"
#include "opponents/answers.h"

void payIntoPot(Table& table, std::int32_t seatcode, std::int32_t amount) {
    TableState& state = table.state;
    Seat& seat = state.seat(seatcode);
    seat.bankroll = wrapSub(seat.bankroll, amount);
    state.pot = wrapAdd(state.pot, amount);
    showBankroll(table, seatcode);
    showPot(table);
}

std::int32_t pendingRaiser(const TableState& state) {
    for (const std::int32_t code : opponents) {
        if (state.seat(code).raised) {
            return code;
        }
    }
    return 0;
}

bool answerEach(Table& table, std::int32_t first, std::int32_t end) {
    for (std::int32_t code = first; code != end && isOpponent(code); code = nextInPlay(code)) {
        if (!table.state.inHand(code)) {
            continue;
        }
        const PotWatch watch{table.state.outcount};
        answers(table, code);
        if (watch.potTaken(table.state)) {
            return false;
        }
    }
    return true;
}

void advanceStreet(Table& table) {
    table.state.street += 1;
    paintcards(table);
}

void setOpponentStatus(Table& table, std::string_view text) {
    for (const std::int32_t code : opponents) {
        table.view.setText(seatInfo(code).statuslabel, text);
    }
}

void whitenOpponentStatus(Table& table) {
    for (const std::int32_t code : opponents) {
        table.view.setColour(seatInfo(code).statuslabel, Colour::white);
    }
}

namespace {
void setButtons(Table& table, bool deal, bool actions) {
    table.view.setEnabled(ButtonId::btnnew, deal);
    table.view.setEnabled(ButtonId::btnbet, actions);
    table.view.setEnabled(ButtonId::btnpass, actions);
    table.view.setEnabled(ButtonId::btnstay, actions);
}
} // namespace

void enableDeal(Table& table) {
    setButtons(table, true, false);
}

void enableActions(Table& table) {
    setButtons(table, false, true);
}

void disableAllButtons(Table& table) {
    setButtons(table, false, false);
}
