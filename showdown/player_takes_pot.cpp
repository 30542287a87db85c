#include "core/money.h"
#include "showdown/showdown.h"

void playertakespot(Table& table) {
    TableState& state = table.state;
    View& view = table.view;
    view.setEnabled(ButtonId::deal, true);
    view.setEnabled(ButtonId::raise, false);
    view.setEnabled(ButtonId::fold, false);
    view.setEnabled(ButtonId::checkCall, false);

    view.setText(LabelId::result, "you win    ");

    // No cards are shown and the target is not tested: the match can end only at a showdown.
    Seat& you = state.seat(seatcode::you);
    you.bankroll = wrapAdd(you.bankroll, state.pot);
    showBankroll(table, seatcode::you);
    table.listener.potTaken(state.pot);
}
