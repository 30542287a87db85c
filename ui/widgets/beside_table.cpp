#include "ui/widgets/beside_table.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

QPoint besideTable(const QWidget& table, QSize size) {
    const QRect frame = table.window()->frameGeometry();
    const QScreen* screen = table.screen();
    const QRect space = screen != nullptr ? screen->availableGeometry() : QRect();
    const int gap = 8;
    QRect place(QPoint(frame.right() + gap, frame.top()), size);
    if (!space.isNull() && !space.contains(place)) {
        place.moveTopRight(QPoint(frame.left() - gap, frame.top()));
        if (!space.contains(place)) {
            place.moveTopLeft(QPoint(frame.left(), frame.bottom() + gap));
        }
    }
    return place.topLeft();
}
