#pragma once

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

// Runs a piece of work once, right after the first frame of a widget has been painted: what the
// first frame does not need waits for it. Header only, so that a bare window measured beside
// the game can use the very same moment.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget& painted, std::function<void()> then)
        : QObject(&painted), then(std::move(then)) {
        painted.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && then) {
            watched->removeEventFilter(this);
            // Queued: the paint this event starts is finished and on its way to the screen first.
            QMetaObject::invokeMethod(this, std::exchange(then, nullptr), Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then;
};
