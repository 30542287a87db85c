#include "tools/script/script_runner.h"

#include "tools/script/invocation.h"
#include "tools/script/state_line.h"

#include <istream>
#include <ostream>

int runScript(ScriptDriver& driver, std::istream& in, std::ostream& out, bool painted) {
    const bool started = driver.start();
    out << stateLine("start", false, driver.state(), driver.screen(painted)) << '\n';
    if (!started) {
        return exitcode::startFailed;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const ParsedLine parsed = parseScriptLine(line);
        if (parsed.kind == ParsedLine::Kind::skip) {
            continue;
        }
        if (parsed.kind == ParsedLine::Kind::error) {
            out << errorLine(line, parsed.error) << '\n';
            return exitcode::badInput;
        }
        const bool ignored = driver.run(parsed.command);
        out << stateLine(line, ignored, driver.state(), driver.screen(painted)) << '\n';
    }
    // A read error (a folder given as the script, say) ends the loop as the end of input does;
    // it must not pass for a script that ran to its end.
    if (in.bad()) {
        out << errorLine(line, "the script cannot be read") << '\n';
        return exitcode::badInput;
    }
    return exitcode::done;
}
