#pragma once

#include "tools/script/script_session.h"

#include <iosfwd>

// Starts the session, then runs every command of `in`, one JSON line to `out` for each command
// and for the start. Returns the exit status (see exitcode).
int runScript(ScriptSession& session, std::istream& in, std::ostream& out);
