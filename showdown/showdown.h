#pragma once

#include "core/table.h"

// Ends a hand that reached street 5: scores, names and orders every seat's hand, pays the pot to
// the best hands and tests the match target.
void showdown(Table& table);

// The fifth opponent has left the hand: the human takes the whole pot at once.
void playertakespot(Table& table);
