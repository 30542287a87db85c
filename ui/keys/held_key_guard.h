#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <chrono>
#include <functional>

class QDialog;
class QKeyEvent;

// One press, one action. A key's auto-repeat never presses a button: not an action button (by
// its letter, or Space and Return on it), not an Enter button (Return in its field), not a
// box's button; it still moves the focus and types into a field. A dialog that opens in the
// middle of a chain of keys (a match-end box after a held Check, a confirmation after Return in
// a field) is not answered by a key that was already down when it appeared: the player must let
// go and press again, in every such dialog. Watches the keys of the whole application.
//
// Auto-repeat is known by its mark, and also where the window system sends it as a release and
// a press of the same moment without the mark (an X server does so when the press arrives a
// little late).
class HeldKeyGuard : public QObject {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit HeldKeyGuard(QObject* parent = nullptr, Clock clock = std::chrono::steady_clock::now);

    // A key still down when a dialog opens has been pressed or repeated this recently; a key
    // whose release never reached the game (it went to a window already gone) is not held.
    static constexpr std::chrono::milliseconds heldWithin{1000};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The dialog the watched object belongs to, when a modal dialog is being guarded.
    bool insideGuardedDialog(QObject* watched) const;
    bool isRepeat(const QKeyEvent& key) const;
    void heard(const QKeyEvent& key, QEvent::Type type);

    Clock clock;
    // The keys down, with when each was last pressed or repeated.
    QHash<int, std::chrono::steady_clock::time_point> keysDown;
    // When each key was last let go, in the window system's time.
    QHash<int, quint64> releasedAt;
    QPointer<QDialog> guarded;
    QSet<int> heldWhenShown;
};
