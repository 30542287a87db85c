#pragma once

#include <QMetaObject>
#include <QObject>
#include <mutex>
#include <utility>

// Runs `work` later on the thread of `context` (the window's), from one of the game's own
// threads (the history's writer, the chance worker). The toolkit's event queue orders the
// hand-over already, but inside the toolkit, where a thread checker built into the game cannot
// see; the lock here orders it where the checker sees it too: what the thread wrote into `work`
// before it let go of the lock is read only after the window's thread has taken it.
inline std::mutex& handOverLock() {
    static std::mutex lock;
    return lock;
}

template <typename Work>
void runOnThreadOf(QObject* context, Work work) {
    const std::lock_guard<std::mutex> handing(handOverLock());
    QMetaObject::invokeMethod(
        context,
        [work = std::move(work)]() mutable {
            { const std::lock_guard<std::mutex> taken(handOverLock()); }
            work();
        },
        Qt::QueuedConnection);
}
