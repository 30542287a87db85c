#pragma once

#include "core/table.h"

// The human's three actions: Raise (btnbet), Check/Call (btnstay) and Fold (btnpass).
void playerbets(Table& table);
void playerstays(Table& table);
void playerpasses(Table& table);
