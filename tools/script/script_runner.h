#pragma once

#include "tools/script/script_driver.h"

#include <iosfwd>

struct Invocation;

// The key `chance` of a line: the human's chance of taking the pot in the hand on screen.
Screen::Chance chanceOnScreen(const TableState& state, const Screen& screen);

struct ScriptOptions {
    bool painted = false;  // every line tells what each card place shows
    bool keepClock = true; // a "# clock" header line does not set the clock
    bool chances = false;  // every line tells the human's chance of taking the pot
};

// Reads the script's header (the comment lines before its first command) into the driver, starts
// the game, then runs every command of `in`, one JSON line to `out` for each command and for the
// start. Returns the exit status (see exitcode).
int runScript(ScriptDriver& driver, std::istream& in, std::ostream& out,
              ScriptOptions options = {});

// After the script: writes the hand log where the invocation asks for it, and gives the exit
// status, which a log that cannot be written turns into bad input.
int finishScript(const ScriptDriver& driver, const Invocation& invocation, int status,
                 std::ostream& out);
