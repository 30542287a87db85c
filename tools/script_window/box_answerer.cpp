/*
 * Watches the application's events for a message box being shown, notes its text and title, and
 * queues the click that answers it. The filter is in place from construction to destruction, so
 * the QApplication must exist before this object and outlive it.
 */
#include "tools/script_window/box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

BoxAnswerer::BoxAnswerer() {
    QApplication::instance()->installEventFilter(this);
}

BoxAnswerer::~BoxAnswerer() {
    QApplication::instance()->removeEventFilter(this);
}

bool BoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
    if (box == nullptr) {
        return QObject::eventFilter(watched, event);
    }
    // The parent may be a widget inside a window, so the title is compared with that of its
    // top-level window.
    const QWidget* owner = box->parentWidget() != nullptr ? box->parentWidget()->window() : nullptr;
    const bool ownTitle = owner != nullptr && box->windowTitle() == owner->windowTitle();
    seen.push_back({box->text().toStdString(), ownTitle ? "" : box->windowTitle().toStdString()});
    QAbstractButton* button = box->button(answer);
    if (button == nullptr) {
        button = box->button(QMessageBox::Ok);
    }
    // Pressed from the box's own event loop, which starts once it is shown.
    QMetaObject::invokeMethod(
        button, [button] { button->click(); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}
