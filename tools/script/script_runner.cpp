#include "tools/script/script_runner.h"

#include "tools/script/invocation.h"
#include "tools/script/state_line.h"

#include <istream>
#include <optional>
#include <ostream>

namespace {
bool readLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}
} // namespace

int runScript(ScriptSession& session, std::istream& in, std::ostream& out, bool keepClock) {
    // The header: the comments and blank lines before the first command.
    ReplayHeader header;
    std::string line;
    bool pending = false;
    while (readLine(in, line)) {
        if (parseScriptLine(line).kind != ParsedLine::Kind::skip) {
            pending = true;
            break;
        }
        if (!readHeaderLine(line, header)) {
            out << errorLine(line, "a header line that cannot be read") << '\n';
            return exitcode::badInput;
        }
    }
    session.applyHeader(header, keepClock);

    RecordingView& view = session.view();
    view.clearRecords();
    const bool started = session.start();
    out << stateLine("start", false, session.state(), view) << '\n';
    if (!started) {
        return exitcode::startFailed;
    }
    while (pending || readLine(in, line)) {
        pending = false;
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
