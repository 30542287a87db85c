// quillane-script: plays the game from a script of commands, without a window or through the
// real one, and prints the whole observable state after every command as one JSON line.
#include "files/atomic_replace.h"
#include "flow/replay_script.h"
#include "tools/script/invocation.h"
#include "tools/script/script_file.h"
#include "tools/script/script_runner.h"
#include "tools/script/script_session.h"
#include "tools/script/state_line.h"
#include "tools/script_window/window_script.h"

#include <iostream>

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const std::optional<Invocation> invocation = parseInvocation(arguments, error);
    if (!invocation) {
        std::cout << error << '\n';
        return exitcode::badInput;
    }
    // A script file is a regular file of at most a replay's limit, and opening it never waits.
    ScriptFileBuffer buffer;
    std::istream file(&buffer);
    if (invocation->script) {
        if (const std::optional<std::string> why =
                buffer.open(*invocation->script, scriptSizeLimit)) {
            std::cout << errorLine(*invocation->script, "cannot open the script file: " + *why)
                      << '\n';
            return exitcode::badInput;
        }
    }
    std::istream& in = invocation->script ? file : std::cin;
    const ScriptOptions options{invocation->painted, invocation->clockGiven, invocation->chances};
    if (invocation->window) {
        // The application's arguments are the program's name alone: the script's options are
        // not Qt's.
        int qtArgc = 1;
        return runThroughWindow(*invocation, in, std::cout, qtArgc, argv);
    }
    RecordingView view;
    std::optional<std::filesystem::path> history;
    if (invocation->history) {
        history = *invocation->history;
    }
    ScriptSession session(view, invocation->ini, invocation->clock, history);
    const int status = runScript(session, in, std::cout, options);
    return finishScript(session, *invocation, status, std::cout);
}
