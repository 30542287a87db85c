/*
 * Finds the seats that share the best hand in one pass over allSeats, and counts the seats in a
 * set.
 */
#include "showdown/winners.h"

#include "core/seat_table.h"

namespace {
bool ranksAbove(const ShowHand& a, const ShowHand& b) {
    return a.showscore > b.showscore || (a.showscore == b.showscore && a.showkicker > b.showkicker);
}

bool equal(const ShowHand& a, const ShowHand& b) {
    return a.showscore == b.showscore && a.showkicker == b.showkicker;
}
} // namespace

SeatSet bestHands(const ShowHands& hands) {
    SeatSet best = 0;
    const ShowHand* top = nullptr;
    for (const std::int32_t code : allSeats) {
        const ShowHand& hand = hands[static_cast<std::size_t>(code)];
        // A strictly better hand starts the set anew, an equal one joins it: scores 108, 201, 201
        // with equal kickers leave the last two. The null test admits the first seat, even at 0.
        if (top == nullptr || ranksAbove(hand, *top)) {
            top = &hand;
            best = seatBit(code);
        } else if (equal(hand, *top)) {
            best |= seatBit(code);
        }
    }
    return best;
}

std::int32_t seatCount(SeatSet seats) {
    std::int32_t count = 0;
    for (const std::int32_t code : allSeats) {
        count += contains(seats, code) ? 1 : 0;
    }
    return count;
}
