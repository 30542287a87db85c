#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where `placed`, a window of its own whose client area wants `size`, opens by the table's window:
// right of it, else left of it, where the table's screen has room there, else over the table;
// always wholly on the table's screen, frame included, made smaller where the screen is smaller
// than the window. The result is the client area's geometry.
QRect besideTable(const QWidget& table, const QWidget& placed, QSize size);
