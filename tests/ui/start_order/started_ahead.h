#pragma once

#include "ui/start/start_ahead.h"

// The reading ahead that the tests' program made before its application object, as the game
// does; its pictures are there to be taken once.
extern StartAhead* startedAhead;
