#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <utility>

// A piece of work run once the event loop is back, however often it was asked for before then:
// what a whole handler of the game changed is answered once, after it. It belongs to its owner,
// whose destruction drops a run still waiting.
class LaterOnce {
public:
    LaterOnce(QObject& owner, std::function<void()> work) : owner(owner), work(std::move(work)) {}
    LaterOnce(const LaterOnce&) = delete;
    LaterOnce& operator=(const LaterOnce&) = delete;

    void ask() {
        if (asked) {
            return;
        }
        asked = true;
        QMetaObject::invokeMethod(
            &owner,
            [this] {
                asked = false;
                work();
            },
            Qt::QueuedConnection);
    }

private:
    QObject& owner;
    std::function<void()> work;
    bool asked = false;
};
