#pragma once

#include <QImage>

// All pictures drawn at `scale` side by side on one sheet, to look at them together, and the
// application icon at its sizes below them.
QImage contactSheet(int scale);
