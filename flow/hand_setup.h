#pragma once

#include "core/seat_table.h"
#include "core/table.h"

// The steps that start-up, Deal and New game share when they set up a hand.

// No seat has folded, no raise is pending, nobody is out yet, and the hand is before the flop.
void resetHand(TableState& state);

// Clears the board area, then Freak's, Geek's, Master's, Champ's and Pinhead's card areas. Your
// card area stays: your new cards are drawn over the old ones.
void clearTableAreas(Table& table);

// Shows every seat's bankroll in its cash label.
void showAllBankrolls(Table& table);

// From the blind sizes to the posted blinds, for the big blind on leadseat: the blinds follow the
// small bet, the seats without money count as out, the pot holds both blinds, the cards are
// shuffled, dealt and painted, and the blind seats post (a seat without money pays nothing).
// An opponent on the big blind counts as the raiser the human has to answer.
void dealHand(Table& table);

// The seat that posts the small blind: the one before the big blind in play order.
constexpr std::int32_t smallBlindSeat(std::int32_t bigBlindSeat) {
    return previousInPlay(bigBlindSeat);
}
