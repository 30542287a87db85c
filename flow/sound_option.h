#pragma once

#include "core/table.h"

// "Sounds": whether the game plays its event sounds. It is off unless the player turned it on,
// and kept in a section of the settings file of its own, written only when the player changes it.
bool soundsOn(const Table& table);

// The player turned the sounds on or off. False when the settings file refused the write (the
// player has been told, and the option stays as it was).
[[nodiscard]] bool keepSoundsOn(Table& table, bool on);
