#pragma once

#include <QFont>

// The table's layout is measured for Tahoma at 8 points, whose characters are 11 pixels high.
// Debian's fonts-wine ships a metric-compatible Tahoma; where it is missing, a common
// sans-serif face takes its place.
QFont tableFont();

// Makes fontconfig know Tahoma where the system's fonts lack it, while no toolkit exists yet to
// have listed them: from then on the toolkit's font database holds it as one of the system's.
// Once fontconfig is initialised; on any thread.
void findTahomaBeforeListing();

// Measures a word in the table's font on a thread of its own, while the window's thread builds
// the window: the toolkit keeps the faces that a face falls back on for the whole program, and
// finding them is the larger part of the first font's cost. Font engines stay with the thread
// that made them. After the table's font was first made on the window's thread.
void measureInTableFont();

// The result line: yellow bold Tahoma with a character height of 16 pixels.
QFont resultFont();
