#pragma once

#include "tools/script/script_driver.h"

#include <iosfwd>

// Starts the game, then runs every command of `in`, one JSON line to `out` for each command and
// for the start, with the key painted when asked for. Returns the exit status (see exitcode).
int runScript(ScriptDriver& driver, std::istream& in, std::ostream& out, bool painted = false);
