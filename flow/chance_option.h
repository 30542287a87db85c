#pragma once

#include "core/table.h"

// "Show my chances": whether the human's chance of taking the pot is shown while playing. It is
// off unless the player turned it on, and kept in a section of the settings file of its own,
// written only when the player changes it.
bool chancesShown(const Table& table);

// The player turned the option on or off. False when the settings file refused the write (the
// player has been told, and the option stays as it was).
[[nodiscard]] bool keepChancesShown(Table& table, bool shown);
