#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks of the program. Besides its own options the game accepts the
// toolkit's (-platform, -display, -style and the like), which the window's application object
// reads again for itself.
struct CommandLine {
    // Set when the command line has been answered already (--help, --version, a mistake): the
    // program ends with this status without opening a window.
    std::optional<int> exitStatus;
    // The toolkit's -platform and -display, empty when not given.
    QString platform;
    QString display;
    // --replay FILE: the saved match to play in the window; empty for a new game.
    QString replay;
};

// Reads the program's arguments (the program's name first). Prints the help or the version on
// standard output, and a mistake with the usage on standard error (exit status 2). Needs an
// application object of any kind, none of which asks for a display, for the program's name and
// version.
CommandLine readCommandLine(const QStringList& arguments);
