/*
 * Turns the argument list into an Invocation in one pass from left to right. The first bad
 * argument ends the pass with one printable error line, and the fields filled so far are dropped.
 * Options may stand before or after the script path, and a repeated option overwrites its earlier
 * value.
 */
#include "tools/script/invocation.h"

#include "flow/script_command.h"
#include "tools/script/state_line.h"

std::optional<Invocation> parseInvocation(const std::vector<std::string>& arguments,
                                          std::string& error) {
    Invocation invocation;
    bool haveIni = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--ini" || argument == "--clock" || argument == "--log" ||
            argument == "--history") {
            if (!hasValue) {
                error = errorLine(argument, argument + " needs a value");
                return std::nullopt;
            }
            // Stepping `i` here consumes the value, so it is not examined as an option itself:
            // `--ini --window` takes "--window" as the path.
            const std::string& value = arguments[++i];
            if (argument == "--ini") {
                invocation.ini = value;
                haveIni = true;
            } else if (argument == "--log") {
                invocation.log = value;
            } else if (argument == "--history") {
                invocation.history = value;
            } else if (!parseClock(value, invocation.clock)) {
                error =
                    errorLine(argument + " " + value, "--clock needs whole seconds 0..4294967295");
                return std::nullopt;
            } else {
                invocation.clockGiven = true;
            }
        } else if (argument == "--window") {
            invocation.window = true;
        } else if (argument == "--painted") {
            invocation.painted = true;
        } else if (argument.size() > 1 && argument.front() == '-') {
            // A lone "-" is one character long and does not get here; it is taken as the script
            // path.
            error = errorLine(argument, "unknown option");
            return std::nullopt;
        } else if (invocation.script) {
            error = errorLine(argument, "only one script file may be given");
            return std::nullopt;
        } else {
            invocation.script = argument;
        }
    }
    // A path that was given but is empty is refused like a missing one.
    if (!haveIni || invocation.ini.empty()) {
        error = errorLine("--ini", usage);
        return std::nullopt;
    }
    return invocation;
}
