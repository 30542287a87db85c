#pragma once

#include "tools/script/script_session.h"

#include <iosfwd>

// Reads the script's header (the comment lines before its first command) into the session, starts
// it, then runs every command of `in`, one JSON line to `out` for each command and for the start.
// Without `keepClock` a "# clock" header sets the clock. Returns the exit status (see exitcode).
int runScript(ScriptSession& session, std::istream& in, std::ostream& out, bool keepClock = true);
