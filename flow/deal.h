#pragma once

#include "core/table.h"

// The Deal button (btnnew): checks whether the match is over, then starts the next hand.
void dealNextHand(Table& table);
