#pragma once

#include "core/table_state.h"
#include "flow/hand_log.h"
#include "flow/replay_script.h"
#include "flow/script_command.h"
#include "tools/script/screen.h"

#include <optional>
#include <string>

// A game that a table script drives: without a window, or through the real one.
class ScriptDriver {
public:
    virtual ~ScriptDriver() = default;

    // Before start-up: a script's header sets the clock (unless `keepClock`) and the values the
    // settings file holds.
    virtual void applyHeader(const ReplayHeader& header, bool keepClock) = 0;

    // The window's construction. False when the settings file could not be written.
    [[nodiscard]] virtual bool start() = 0;

    // Runs one command; true when it was a click on a disabled button and did nothing.
    virtual bool run(const ScriptCommand& command) = 0;

    virtual const TableState& state() const = 0;
    // What the window shows now, with the message boxes of the start or of the last command; the
    // card places only when asked for.
    virtual Screen screen(bool withPainted) const = 0;
    // The hand log of the game so far.
    virtual const HandLog& log() const = 0;
    // At the end: writes the settings that still wait for the file's lock. Why they could not
    // be written, or nothing.
    virtual std::optional<std::string> finishSettings() const = 0;
};
