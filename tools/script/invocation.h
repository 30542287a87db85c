#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Exit status of quillane-script.
namespace exitcode {
inline constexpr int done = 0;
inline constexpr int startFailed = 1; // the settings file could not be written
inline constexpr int badInput = 2;    // an unknown command or option, or a malformed argument
} // namespace exitcode

inline constexpr const char* usage =
    "usage: quillane-script --ini PATH [--clock N] [--window] [--painted] [--log PATH]"
    " [--history PATH] [SCRIPT]";

struct Invocation {
    std::string ini;
    std::uint32_t clock = 0;
    bool clockGiven = false;            // a script's "# clock" header counts only without --clock
    bool window = false;                // through the real main window, offscreen
    bool painted = false;               // every line tells what each card place shows
    std::optional<std::string> script;  // standard input when absent
    std::optional<std::string> log;     // where the hand log goes at the end
    std::optional<std::string> history; // the history file that records every hand
};

// Reads the command line (without the program name). On bad input, fills `error` with the
// error line to print and returns nothing.
std::optional<Invocation> parseInvocation(const std::vector<std::string>& arguments,
                                          std::string& error);
