#include "core/money.h"
#include "core/table_controls.h"
#include "core/translation.h"
#include "showdown/result_texts.h"
#include "showdown/showdown.h"

void playertakespot(Table& table) {
    TableState& state = table.state;
    View& view = table.view;
    enableDeal(table);

    view.setText(LabelId::result, translatedText("Results", resulttext(seatBit(seatcode::you))));

    // No cards are shown and the target is not tested: the match can end only at a showdown.
    Seat& you = state.seat(seatcode::you);
    you.bankroll = wrapAdd(you.bankroll, state.pot);
    showBankroll(table, seatcode::you);
    table.listener.potTaken(state.pot);
}
