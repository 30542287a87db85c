#pragma once

#include "tools/script/invocation.h"

#include <iosfwd>

// Runs the script through the real main window, on the offscreen platform unless another one is
// asked for; argc and argv are the application's, and must outlive the run. Returns the exit
// status.
int runThroughWindow(const Invocation& invocation, std::istream& in, std::ostream& out, int& argc,
                     char** argv);
