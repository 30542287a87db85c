#pragma once

#include "flow/controls.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The commands of a table script, one a line. A replay of the game is such a script too: each
// input of the player is the command that works the same control. The commands that work a
// control are the control table's command words; clock and state work none.
enum class CommandKind {
    control, // works `ScriptCommand::control`
    clock,
    state,
};

struct ScriptCommand {
    CommandKind kind = CommandKind::state;
    std::uint32_t number = 0; // the item of level, background and cardback; the clock's seconds
    bool yes = false;         // dealNextHand's answer to "Are you sure?"
    std::int32_t step = 0;    // spin: +1 up, -1 down
    std::string text;         // what money and until type into their fields
    const Control* control = nullptr; // the control the command works; null for clock and state
};

// One line of a script read: a command, nothing (blank or comment), or bad input.
struct ParsedLine {
    enum class Kind { command, skip, error } kind = Kind::skip;
    ScriptCommand command;
    std::string error;
};

// Reads one line without its line end.
ParsedLine parseScriptLine(std::string_view line);

// The line that parseScriptLine reads back as `command`.
std::string scriptLine(const ScriptCommand& command);

// The command that works `control`, with its argument still to be given; nothing for a control
// that no command works.
std::optional<ScriptCommand> commandWorking(const Control& control);

// True when `command` works the control `id`.
bool worksControl(const ScriptCommand& command, ControlId id);

// What follows the command's word.
CommandArgument argumentOf(const ScriptCommand& command);

// A whole number of seconds for the clock: decimal digits only, within 32 unsigned bits.
bool parseClock(std::string_view text, std::uint32_t& seconds);
