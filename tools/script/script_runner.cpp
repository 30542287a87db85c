#include "tools/script/script_runner.h"

#include "tools/script/invocation.h"
#include "tools/script/state_line.h"

#include <istream>
#include <ostream>

int runScript(ScriptSession& session, std::istream& in, std::ostream& out) {
    RecordingView& view = session.view();
    view.clearRecords();
    const bool started = session.start();
    out << stateLine("start", false, session.state(), view) << '\n';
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
        view.clearRecords();
        const bool ignored = session.run(parsed.command);
        out << stateLine(line, ignored, session.state(), view) << '\n';
    }
    // A read error (a folder given as the script, say) ends the loop as the end of input does;
    // it must not pass for a script that ran to its end.
    if (in.bad()) {
        out << errorLine(line, "the script cannot be read") << '\n';
        return exitcode::badInput;
    }
    return exitcode::done;
}
