/*
 * Relays each table event, with its arguments unchanged, to the registered listeners through one
 * plain loop per event. The calls are synchronous, so an event returns only after the last
 * listener has handled it, and with no listeners it does nothing. The list holds bare pointers and
 * deletes none of them, so a listener must outlive the events sent here. A listener must not be
 * added from inside a handler: growing the vector would invalidate the loop that is running.
 */
#include "core/listener_list.h"

void ListenerList::handDealt(std::int32_t smallblind, std::int32_t bigblind) {
    for (TableListener* member : members) {
        member->handDealt(smallblind, bigblind);
    }
}

void ListenerList::yourCardsDealt(Card first, Card second) {
    for (TableListener* member : members) {
        member->yourCardsDealt(first, second);
    }
}

void ListenerList::seatActs(std::int32_t seat, SeatAction action, std::int32_t amount,
                            std::int32_t pot) {
    for (TableListener* member : members) {
        member->seatActs(seat, action, amount, pot);
    }
}

// The listeners get the same pointer one after another, so the cards must stay in place until the
// last has returned.
void ListenerList::boardShown(std::int32_t street, const Card* cards, std::int32_t count) {
    for (TableListener* member : members) {
        member->boardShown(street, cards, count);
    }
}

void ListenerList::handShown(std::int32_t seat, Card first, Card second, std::int32_t score) {
    for (TableListener* member : members) {
        member->handShown(seat, first, second, score);
    }
}

void ListenerList::potWon(std::int32_t seat, std::int32_t share, std::int32_t pot,
                          std::int32_t winners) {
    for (TableListener* member : members) {
        member->potWon(seat, share, pot, winners);
    }
}

void ListenerList::potTaken(std::int32_t pot) {
    for (TableListener* member : members) {
        member->potTaken(pot);
    }
}

void ListenerList::matchEnds(std::int32_t winner) {
    for (TableListener* member : members) {
        member->matchEnds(winner);
    }
}

void ListenerList::newMatch(std::int32_t cash) {
    for (TableListener* member : members) {
        member->newMatch(cash);
    }
}

void ListenerList::betsChanged(std::int32_t smallbet, std::int32_t bigbet) {
    for (TableListener* member : members) {
        member->betsChanged(smallbet, bigbet);
    }
}

void ListenerList::optionChanged(GameOption option, std::int32_t value) {
    for (TableListener* member : members) {
        member->optionChanged(option, value);
    }
}
