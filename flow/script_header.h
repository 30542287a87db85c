#pragma once

#include "flow/replay_script.h"

#include <string_view>

// The header of a table script, the comment and blank lines before its first command, taken one
// line at a time. The replay player and the table script driver both read a script's start so.
class ScriptHeaderReader {
public:
    enum class Line {
        header,       // a comment or a blank line, taken into the header
        firstCommand, // the header is over: this line is the script's first command
        unreadable,   // a header line that cannot be read (a bad number, an unknown key)
    };
    Line take(std::string_view line);

    const ReplayHeader& header() const { return read; }

private:
    ReplayHeader read;
};
