#include "ui/window_place.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
// The screen under the pointer, or the first one.
const QScreen* screenUnderPointer() {
    if (const QScreen* under = QGuiApplication::screenAt(QCursor::pos())) {
        return under;
    }
    return QGuiApplication::primaryScreen();
}
} // namespace

WindowPlace::WindowPlace(QWidget& window, QRect kept, std::function<void(const QRect&)> keep)
    : QObject(&window), window(window), keep(std::move(keep)) {
    if (!kept.isEmpty() && kept.width() >= window.minimumWidth() &&
        kept.height() >= window.minimumHeight() && fitsAScreen(kept)) {
        window.setGeometry(kept);
    } else if (const QScreen* screen = screenUnderPointer()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        // A window larger than the room shows its menu and its top-left corner.
        const QRect room = screen->availableGeometry();
        frame.moveLeft(std::max(frame.left(), room.left()));
        frame.moveTop(std::max(frame.top(), room.top()));
        window.move(frame.topLeft());
    }
    opened = current();
    window.installEventFilter(this);
}

QRect WindowPlace::current() const {
    if (window.isMaximized() || window.isFullScreen()) {
        return window.normalGeometry();
    }
    return window.geometry();
}

bool WindowPlace::fitsAScreen(const QRect& place) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(place)) {
            return true;
        }
    }
    return false;
}

bool WindowPlace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window) {
        switch (event->type()) {
        case QEvent::Show:
            // The window system may have moved the window to where it wants it: that is no
            // change of the player's.
            if (!shown) {
                shown = true;
                opened = current();
            }
            break;
        case QEvent::WindowActivate:
            // ... and it has once it first gives the window the keys.
            if (shown && !activated) {
                activated = true;
                opened = current();
            }
            break;
        case QEvent::Close: {
            const QRect now = current();
            if (shown && now != opened && keep) {
                keep(now);
                opened = now;
            }
            break;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
