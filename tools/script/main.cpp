// quillane-script: plays the game without a window, from a script of commands, and prints the
// whole observable state after every command as one JSON line.
#include "tools/script/invocation.h"
#include "tools/script/script_runner.h"
#include "tools/script/state_line.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const std::optional<Invocation> invocation = parseInvocation(arguments, error);
    if (!invocation) {
        std::cout << error << '\n';
        return exitcode::badInput;
    }
    std::ifstream file;
    if (invocation->script) {
        file.open(*invocation->script);
        if (!file) {
            std::cout << errorLine(*invocation->script, "cannot open the script file") << '\n';
            return exitcode::badInput;
        }
    }
    RecordingView view;
    ScriptSession session(view, invocation->ini, invocation->clock);
    std::istream& in = invocation->script ? static_cast<std::istream&>(file) : std::cin;
    const int status = runScript(session, in, std::cout, invocation->clockGiven);
    std::cout.flush();
    if (invocation->log) {
        std::ofstream log(*invocation->log, std::ios::binary);
        log << session.log().text();
        if (!log) {
            std::cout << errorLine(*invocation->log, "cannot write the hand log") << '\n';
            return exitcode::badInput;
        }
    }
    return status;
}
