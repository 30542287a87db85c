#pragma once

#include "ui/start/command_line.h"

#include <QString>

// The line to print when the window could not open for want of a display: no platform chosen
// (by -platform or QT_QPA_PLATFORM), so the toolkit would look for an X or Wayland display,
// and none is named (-display, DISPLAY, WAYLAND_DISPLAY). Empty when a display may be there.
QString missingDisplayLine(const CommandLine& commandLine);

// The line to print when the Wayland platform is chosen (by -platform or QT_QPA_PLATFORM) and no
// Wayland display is there to take it: the Wayland client library would otherwise write its own
// error before the toolkit's. Empty when the display's socket exists.
QString missingWaylandLine(const CommandLine& commandLine);

// Takes the texts the guard below tells in the player's language: called while the command
// line's translation is installed, before the window's application object is made.
void takePlatformFailureTexts();

// While it lives, a platform that the toolkit cannot open (a display named but not reachable,
// a platform without its plugin) ends the program with one line on standard error and exit
// status 1 instead of the toolkit's abort. The toolkit's messages meanwhile are held back: on
// that failure its first warning gives the reason, otherwise they are passed on when the guard
// ends. Lives around the construction of the window's application object only.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};
