/*
 * Plays a script against the game's real window and returns the exit status, with a WindowSession
 * standing between the script runner and Qt.
 */
#include "tools/script_window/window_script.h"

#include "tools/script/script_runner.h"
#include "tools/script_window/window_session.h"
#include "ui/table/game_fonts.h"

#include <QApplication>

int runThroughWindow(const Invocation& invocation, std::istream& in, std::ostream& out, int& argc,
                     char** argv) {
    // Qt picks its platform while the application is constructed, so this has to come first.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setFont(tableFont());
    std::optional<std::filesystem::path> history;
    if (invocation.history) {
        history = *invocation.history;
    }
    // Declared after the application, so the window is destroyed before it, as Qt requires of
    // widgets.
    WindowSession session(invocation.ini, invocation.clock, history);
    const int status =
        runScript(session, in, out,
                  ScriptOptions{invocation.painted, invocation.clockGiven, invocation.chances});
    return finishScript(session, invocation, status, out);
}
