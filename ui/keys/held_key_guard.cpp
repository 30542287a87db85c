#include "ui/keys/held_key_guard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <xcb/xcb.h>

namespace {
// Keys whose repeat walks or scrolls and presses nothing.
bool movesOnly(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

bool pressesFocusedControl(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
           key == Qt::Key_Select;
}

// Where a held key types: a read-only text (the hand log) takes the game's keys as the table does.
bool isTextInput(const QWidget* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
        return !line->isReadOnly();
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) {
        return !spin->isReadOnly();
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(widget)) {
        return !text->isReadOnly();
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
        return !plain->isReadOnly();
    }
    return false;
}

// Whether the repeat of this key, with the focus where it is, could press a button or run a
// command: Return (a field's Enter button, the focused button) and Space anywhere but in text,
// and every key but those that only move, except where it types.
bool repeatMayPress(const QKeyEvent& key) {
    if (movesOnly(key.key())) {
        return false;
    }
    const bool typing = isTextInput(QApplication::focusWidget());
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        return true;
    }
    if (pressesFocusedControl(key.key())) {
        return !typing;
    }
    return !typing || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
}
} // namespace

HeldKeyGuard::HeldKeyGuard(QObject* parent, Clock clock)
    : QObject(parent), clock(std::move(clock)) {
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
    repeatsAlwaysMarked = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void HeldKeyGuard::pressedByWindowSystem(quint32 scanCode, quint32 time) {
    ServerKey& key = serverKeys[scanCode];
    // A repeat comes as a press while the key is down, or as a release and a press of the same
    // moment.
    key.lastPressRepeated = key.down || (key.released && key.releasedAt == time);
    key.down = true;
}

void HeldKeyGuard::releasedByWindowSystem(quint32 scanCode, quint32 time) {
    ServerKey& key = serverKeys[scanCode];
    key.down = false;
    key.released = true;
    key.releasedAt = time;
    // Let go, though Qt may never bring the release: a key held when the dialog opened is free.
    for (auto held = heldWhenShown.begin(); held != heldWhenShown.end();) {
        held = held->scanCode == scanCode ? heldWhenShown.erase(held) : std::next(held);
    }
    for (auto down = keysDown.begin(); down != keysDown.end();) {
        down = down->scanCode == scanCode ? keysDown.erase(down) : std::next(down);
    }
}

bool HeldKeyGuard::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType == "xcb_generic_event_t") {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const auto type = event->response_type & 0x7f;
        if (type == XCB_KEY_PRESS) {
            const auto* press = static_cast<const xcb_key_press_event_t*>(message);
            pressedByWindowSystem(press->detail, press->time);
        } else if (type == XCB_KEY_RELEASE) {
            const auto* release = static_cast<const xcb_key_release_event_t*>(message);
            releasedByWindowSystem(release->detail, release->time);
        }
    }
    return false;
}

const HeldKeyGuard::ServerKey* HeldKeyGuard::serverKey(const QKeyEvent& key) const {
    const auto found = serverKeys.constFind(key.nativeScanCode());
    return key.nativeScanCode() == 0 || found == serverKeys.constEnd() ? nullptr : &*found;
}

bool HeldKeyGuard::insideGuardedDialog(QObject* watched) const {
    if (guarded == nullptr || !guarded->isVisible()) {
        return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget != nullptr && (widget == guarded || guarded->isAncestorOf(widget));
}

bool HeldKeyGuard::isRepeat(const QKeyEvent& key) const {
    if (key.isAutoRepeat()) {
        return true;
    }
    // The server tells a repeat by its order and times, also of a copy that lost its time.
    if (const ServerKey* server = serverKey(key)) {
        return server->lastPressRepeated;
    }
    // Events made up by the program carry no time; the window system's always do.
    const auto released = releasedAt.constFind(key.key());
    return key.timestamp() != 0 && released != releasedAt.constEnd() &&
           *released == key.timestamp();
}

void HeldKeyGuard::heard(const QKeyEvent& key, QEvent::Type type) {
    if (type == QEvent::KeyPress) {
        // A press the server has let go of already (a quick tap whose copy comes late) is not
        // down.
        const ServerKey* server = serverKey(key);
        if (server == nullptr || server->down) {
            keysDown.insert(key.key(), {clock(), key.nativeScanCode()});
        }
    } else if (type == QEvent::KeyRelease && !key.isAutoRepeat()) {
        keysDown.remove(key.key());
        heldWhenShown.remove(key.key());
        releasedAt.insert(key.key(), key.timestamp());
    }
}

bool HeldKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        if (auto* dialog = qobject_cast<QDialog*>(watched);
            dialog != nullptr && dialog->isModal()) {
            guarded = dialog;
            heldWhenShown.clear();
            const auto now = clock();
            for (auto key = keysDown.constBegin(); key != keysDown.constEnd(); ++key) {
                if (now - key.value().when <= heldWithin) {
                    heldWhenShown.insert(key.key(), key.value());
                }
            }
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
        // The window system's window sees each key before the widgets do; the widgets decide.
        if (!watched->isWidgetType()) {
            break;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        const bool repeat = event->type() != QEvent::KeyRelease && isRepeat(*key);
        const bool stale = repeat || (event->type() != QEvent::KeyRelease && !repeatsAlwaysMarked &&
                                      heldWhenShown.contains(key->key()));
        // Qt offers a key to the focus widget and then to its parents while nobody takes it;
        // hearing it again changes nothing. A shortcut's check comes before its press.
        if (event->type() != QEvent::ShortcutOverride) {
            heard(*key, event->type());
        }
        const bool keep = insideGuardedDialog(watched) ? stale : repeat && repeatMayPress(*key);
        if (keep) {
            // Taken here, so neither a shortcut nor a button sees it.
            key->accept();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
