#include "ui/held_key_guard.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

HeldKeyGuard::HeldKeyGuard(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

bool HeldKeyGuard::insideGuardedDialog(QObject* watched) const {
    if (guarded == nullptr || !guarded->isVisible()) {
        return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget != nullptr && (widget == guarded || guarded->isAncestorOf(widget));
}

bool HeldKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        if (auto* dialog = qobject_cast<QDialog*>(watched);
            dialog != nullptr && dialog->isModal()) {
            guarded = dialog;
            heldWhenShown = keysDown;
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
        const bool stale = key->isAutoRepeat() || heldWhenShown.contains(key->key());
        // Qt offers a key to the focus widget and then to its parents while nobody takes it;
        // counting it again changes nothing.
        if (!key->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress) {
                keysDown.insert(key->key());
            } else if (event->type() == QEvent::KeyRelease) {
                keysDown.remove(key->key());
                heldWhenShown.remove(key->key());
            }
        }
        if (stale && insideGuardedDialog(watched)) {
            // Taken here, so neither a shortcut of the dialog nor its buttons see it.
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
