#pragma once

#include "core/table.h"

// The menu's New game: asks, then starts a new match with the initial cash in the field money.
void askForNewMatch(Table& table);
