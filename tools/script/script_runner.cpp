#include "tools/script/script_runner.h"

#include "chances/table_chance.h"
#include "chances/worker_pool.h"
#include "flow/script_header.h"
#include "tools/script/invocation.h"
#include "tools/script/state_line.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <thread>

namespace {
// One line, without its carriage return; false at the end of input or at a line longer than a
// whole script may be (`tooLong` then), so that endless input cannot fill the memory.
bool readLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    std::streambuf& source = *in.rdbuf();
    for (;;) {
        int next = 0;
        try {
            next = source.sbumpc();
        } catch (const std::exception&) {
            in.setstate(std::ios::badbit); // a file stream's read error (a folder, say)
            return false;
        }
        if (next == std::char_traits<char>::eof()) {
            if (line.empty()) {
                in.setstate(std::ios::eofbit);
                return false;
            }
            break;
        }
        if (next == '\n') {
            break;
        }
        if (line.size() == scriptSizeLimit) {
            tooLong = true;
            return false;
        }
        line += static_cast<char>(next);
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

// What the driver shows, with the human's chance when asked for.
Screen shownScreen(const ScriptDriver& driver, ScriptOptions options) {
    Screen screen = driver.screen(options.painted);
    if (options.chances) {
        screen.chance = chanceOnScreen(driver.state(), screen);
    }
    return screen;
}

constexpr const char* tooLongLine = "a line longer than the largest script, 16777216 bytes";
} // namespace

Screen::Chance chanceOnScreen(const TableState& state, const Screen& screen) {
    const auto enabled = [&screen](ButtonId button) {
        return screen.buttons[indexOf(button)].enabled;
    };
    // Once only Deal is enabled, or no button, the hand is over.
    const bool handRunning =
        enabled(ButtonId::checkCall) || enabled(ButtonId::raise) || enabled(ButtonId::fold);
    const std::optional<ChanceQuestion> question = chanceQuestion(state, handRunning);
    if (!question) {
        return {};
    }
    // Kept for every line of the run, as the game keeps its workers between questions.
    static WorkerPool workers(std::max(2u, std::thread::hardware_concurrency()));
    return {thousandths(potChance(*question, nullptr, &workers).value().share)};
}

int runScript(ScriptDriver& driver, std::istream& in, std::ostream& out, ScriptOptions options) {
    // The header: the comments and blank lines before the first command.
    ScriptHeaderReader header;
    std::string line;
    bool pending = false;
    bool tooLong = false;
    bool first = true;
    while (readLine(in, line, tooLong)) {
        if (first && line.compare(0, byteOrderMark.size(), byteOrderMark) == 0) {
            line.erase(0, byteOrderMark.size());
        }
        first = false;
        const ScriptHeaderReader::Line taken = header.take(line);
        if (taken == ScriptHeaderReader::Line::firstCommand) {
            pending = true;
            break;
        }
        if (taken == ScriptHeaderReader::Line::unreadable) {
            out << errorLine(line, "a header line that cannot be read") << '\n';
            return exitcode::badInput;
        }
    }
    if (tooLong) {
        out << errorLine(line, tooLongLine) << '\n';
        return exitcode::badInput;
    }
    driver.applyHeader(header.header(), options.keepClock);

    const bool started = driver.start();
    out << stateLine("start", false, driver.state(), shownScreen(driver, options)) << '\n';
    if (!started) {
        return exitcode::startFailed;
    }
    while (pending || readLine(in, line, tooLong)) {
        pending = false;
        const ParsedLine parsed = parseScriptLine(line);
        if (parsed.kind == ParsedLine::Kind::skip) {
            continue;
        }
        if (parsed.kind == ParsedLine::Kind::error) {
            out << errorLine(line, parsed.error) << '\n';
            return exitcode::badInput;
        }
        const bool ignored = driver.run(parsed.command);
        out << stateLine(line, ignored, driver.state(), shownScreen(driver, options)) << '\n';
    }
    if (tooLong) {
        out << errorLine(line, tooLongLine) << '\n';
        return exitcode::badInput;
    }
    // A read error ends the loop as the end of input does; it must not pass for a script that
    // ran to its end.
    if (in.bad()) {
        out << errorLine(line, "the script cannot be read") << '\n';
        return exitcode::badInput;
    }
    return exitcode::done;
}

int finishScript(const ScriptDriver& driver, const Invocation& invocation, int status,
                 std::ostream& out) {
    // A change the game was told it made but could not write is lost: said, and not a success.
    if (const std::optional<std::string> lost = driver.finishSettings()) {
        out << errorLine(invocation.ini, *lost) << '\n';
        status = exitcode::startFailed;
    }
    out.flush();
    if (invocation.log) {
        std::ofstream log(*invocation.log, std::ios::binary);
        log << driver.log().text();
        if (!log) {
            out << errorLine(*invocation.log, "cannot write the hand log") << '\n';
            return exitcode::badInput;
        }
    }
    return status;
}
