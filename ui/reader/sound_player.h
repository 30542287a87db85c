#pragma once

#include "flow/table_sounds.h"

// Plays the game's event sounds. The window plays them through the desktop's event sounds; the
// tests record them.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Returns at once: the sound plays after those before it, away from the caller's thread.
    virtual void play(SoundEvent event) = 0;
};
