#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// Where a window of the given size opens beside the table's window: right of it, else left of
// it, else below it, so that it never covers the table.
QPoint besideTable(const QWidget& table, QSize size);
