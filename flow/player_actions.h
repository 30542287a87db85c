#pragma once

#include "core/table.h"

// The human's three actions: Raise (btnbet), Check/Call (btnstay) and Fold (btnpass).
void raiseBet(Table& table);
void checkOrCall(Table& table);
void foldHand(Table& table);
