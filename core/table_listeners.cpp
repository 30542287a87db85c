/*
 * Passes each event of the game on to every listener in `listeners`, one after another in the
 * order the list holds them. Each call returns only when the last listener has handled the event,
 * so all of them hear one event before the caller can send the next. The pointers are used
 * unchecked and must not be null; with an empty list an event does nothing.
 */
#include "core/table_listeners.h"

void TableListeners::handDealt(std::int32_t smallblind, std::int32_t bigblind) {
    for (TableListener* listener : listeners) {
        listener->handDealt(smallblind, bigblind);
    }
}

void TableListeners::yourCardsDealt(Card first, Card second) {
    for (TableListener* listener : listeners) {
        listener->yourCardsDealt(first, second);
    }
}

void TableListeners::seatActs(std::int32_t seat, SeatAction action, std::int32_t amount,
                              std::int32_t pot) {
    for (TableListener* listener : listeners) {
        listener->seatActs(seat, action, amount, pot);
    }
}

// Each listener gets the caller's own `cards` pointer, not a copy, so the array must stay valid
// until the last one returns.
void TableListeners::boardShown(std::int32_t street, const Card* cards, std::int32_t count) {
    for (TableListener* listener : listeners) {
        listener->boardShown(street, cards, count);
    }
}

void TableListeners::handShown(std::int32_t seat, Card first, Card second, std::int32_t score) {
    for (TableListener* listener : listeners) {
        listener->handShown(seat, first, second, score);
    }
}

// A `seat` of 0 is forwarded like any other.
void TableListeners::potWon(std::int32_t seat, std::int32_t share, std::int32_t pot,
                            std::int32_t winners) {
    for (TableListener* listener : listeners) {
        listener->potWon(seat, share, pot, winners);
    }
}

void TableListeners::potTaken(std::int32_t pot) {
    for (TableListener* listener : listeners) {
        listener->potTaken(pot);
    }
}

void TableListeners::matchEnds(std::int32_t winner) {
    for (TableListener* listener : listeners) {
        listener->matchEnds(winner);
    }
}

void TableListeners::newMatch(std::int32_t cash) {
    for (TableListener* listener : listeners) {
        listener->newMatch(cash);
    }
}

void TableListeners::betsChanged(std::int32_t smallbet, std::int32_t bigbet) {
    for (TableListener* listener : listeners) {
        listener->betsChanged(smallbet, bigbet);
    }
}

// `value` goes on unchecked.
void TableListeners::optionChanged(GameOption option, std::int32_t value) {
    for (TableListener* listener : listeners) {
        listener->optionChanged(option, value);
    }
}
