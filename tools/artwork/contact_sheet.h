#pragma once

#include <QImage>

// All pictures drawn at `scale` side by side on one sheet, to look at them together.
QImage contactSheet(int scale);
