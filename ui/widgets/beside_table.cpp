#include "ui/widgets/beside_table.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

QRect besideTable(const QWidget& table, const QWidget& placed, QSize size) {
    const QRect frame = table.window()->frameGeometry();
    const QScreen* screen = table.window()->screen();
    const QRect space = screen != nullptr ? screen->availableGeometry() : QRect();
    // The window system's frame around the placed window; before the window manager has framed
    // it, the frame it gave the table's window.
    const QWidget& framed = placed.frameGeometry() != placed.geometry() ? placed : *table.window();
    const QPoint clientOffset = framed.geometry().topLeft() - framed.frameGeometry().topLeft();
    const QSize frameExtra = framed.frameGeometry().size() - framed.geometry().size();
    const int gap = 8;
    QRect place(QPoint(frame.right() + 1 + gap, frame.top()), size + frameExtra);
    if (!space.isNull()) {
        if (!space.contains(place)) {
            place.moveTopRight(QPoint(frame.left() - 1 - gap, frame.top()));
        }
        if (!space.contains(place)) {
            // Over the table, near its top-left corner.
            place.moveTopLeft(frame.topLeft() + QPoint(4 * gap, 4 * gap));
        }
        place.setSize(place.size().boundedTo(space.size()));
        place.moveLeft(std::clamp(place.left(), space.left(), space.right() + 1 - place.width()));
        place.moveTop(std::clamp(place.top(), space.top(), space.bottom() + 1 - place.height()));
    }
    return {place.topLeft() + clientOffset, place.size() - frameExtra};
}
