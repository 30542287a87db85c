#pragma once

#include "flow/table_sounds.h"

#include <cstdint>
#include <vector>

// The samples of the game's sound for an event: short, soft and unlike one another, so that a
// player who does not look knows each at once.
std::vector<std::int16_t> makeSound(SoundEvent event);
