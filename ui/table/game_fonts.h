#pragma once

#include <QFont>

// The table's layout is measured for Tahoma at 8 points, whose characters are 11 pixels high.
// Debian's fonts-wine ships a metric-compatible Tahoma; where it is missing, a common
// sans-serif face takes its place.
QFont tableFont();

// The result line: yellow bold Tahoma with a character height of 16 pixels.
QFont resultFont();
