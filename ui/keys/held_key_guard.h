#pragma once

#include <QAbstractNativeEventFilter>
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
// little late). A key held when the dialog opened counts again once let go: any later press of
// it is a fresh one, however short.
//
// On an X server the keys are also followed as the server sends them, in its order and with its
// times, since what Qt brings can lose both: Qt drops a key's release that goes to a window a
// dialog blocks (the release of a quick tap whose press opened the dialog), and with the
// accessibility bus on, Qt holds each key event back until the screen reader has seen it and
// then sends a copy without its time.
class HeldKeyGuard : public QObject, public QAbstractNativeEventFilter {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit HeldKeyGuard(QObject* parent = nullptr, Clock clock = std::chrono::steady_clock::now);

    // A key still down when a dialog opens has been pressed or repeated this recently; a key
    // whose release never reached the game (it went to a window already gone) is not held.
    static constexpr std::chrono::milliseconds heldWithin{1000};

    // The X server pressed or let go of the key with this scan code at this time of its own.
    void pressedByWindowSystem(quint32 scanCode, quint32 time);
    void releasedByWindowSystem(quint32 scanCode, quint32 time);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The dialog the watched object belongs to, when a modal dialog is being guarded.
    bool insideGuardedDialog(QObject* watched) const;
    bool isRepeat(const QKeyEvent& key) const;
    void heard(const QKeyEvent& key, QEvent::Type type);
    // The key as the X server has it, when it has told of it.
    struct ServerKey {
        bool down = false;
        bool lastPressRepeated = false;
        bool released = false;
        quint32 releasedAt = 0;
    };
    const ServerKey* serverKey(const QKeyEvent& key) const;

    struct Down {
        std::chrono::steady_clock::time_point when; // last pressed or repeated
        quint32 scanCode = 0;
    };

    Clock clock;
    QHash<int, Down> keysDown;
    // When each key was last let go, in the window system's time.
    QHash<int, quint64> releasedAt;
    QHash<quint32, ServerKey> serverKeys; // by scan code
    QPointer<QDialog> guarded;
    QHash<int, Down> heldWhenShown;
    // Qt makes a Wayland compositor's repeats itself, and marks every one.
    bool repeatsAlwaysMarked = false;
};
