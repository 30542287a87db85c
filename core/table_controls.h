#pragma once

#include "core/table.h"

#include <string_view>

// The labels and buttons that the hand flow sets as a whole.

// The status labels of the five opponents.
void setOpponentStatus(Table& table, std::string_view text);
void whitenOpponentStatus(Table& table);

// Deal on its own between hands, Raise, Check/Call and Fold while a hand runs, none of the four
// once the match is over.
void enableDeal(Table& table);
void enableActions(Table& table);
void disableAllButtons(Table& table);
