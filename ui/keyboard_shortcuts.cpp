#include "ui/keyboard_shortcuts.h"

#include "ui/main_window.h"
#include "ui/options_panel_widget.h"
#include "ui/table_keys.h"
#include "ui/table_widget.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {
QAction* menuItem(const MainWindow& window, const char* name) {
    return window.menuBar()->findChild<QAction*>(QString::fromLatin1(name));
}

// A key typed into an edit field belongs to the field, whatever shortcut it also is.
bool typingInField() {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
}
} // namespace

KeyboardShortcuts::KeyboardShortcuts(MainWindow& window, TableWidget& table,
                                     OptionsPanelWidget& panel)
    : QObject(&window), window(window) {
    for (const ActionKey& action : actionKeys) {
        QPushButton* button = table.button(action.button);
        // click() does nothing on a disabled button, just as the mouse does nothing there.
        addKey(QKeySequence(action.key), [button] {
            if (!typingInField()) {
                button->click();
            }
        });
        button->setToolTip(QString::fromLatin1(action.tooltip));
    }
    const auto trigger = [&window](const char* name) {
        return [action = menuItem(window, name)] { action->trigger(); };
    };
    addKey(QKeySequence(Qt::CTRL | Qt::Key_N), trigger("Pokervariant1"));
    addKey(QKeySequence(Qt::Key_O), [open = trigger("Options1")] {
        if (!typingInField()) {
            open();
        }
    });
    addKey(QKeySequence(Qt::Key_F1), trigger("About"));
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Q), [&window] { window.close(); });
    addKey(QKeySequence(Qt::Key_F10), [this] { enterMenuBar(); });
    menu = window.menuBar();
    menuObject = menu;
    menu->installEventFilter(this);
    // Only while the panel is shown: a shortcut of a hidden widget does not fire.
    addKey(
        QKeySequence(Qt::Key_Escape), [close = panel.closeButton()] { close->click(); }, &panel);
}

void KeyboardShortcuts::addKey(const QKeySequence& key, std::function<void()> press,
                               QWidget* owner) {
    auto* shortcut = new QShortcut(key, owner != nullptr ? owner : &window);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, std::move(press));
}

void KeyboardShortcuts::enterMenuBar() {
    if (menu == nullptr || menu->actions().isEmpty() || menu->hasFocus()) {
        return;
    }
    // As after Alt alone: the arrow keys walk the items, Return opens one, Escape leaves.
    focusBeforeMenu = QApplication::focusWidget();
    menu->setFocus(Qt::MenuBarFocusReason);
    menu->setActiveAction(menu->actions().constFirst());
}

bool KeyboardShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuObject && event->type() == QEvent::KeyPress) {
        // Once the menu bar has let go of its item (opened or left), the focus goes back.
        QTimer::singleShot(0, this, [this] {
            if (menu != nullptr && menu->hasFocus() && menu->activeAction() == nullptr &&
                focusBeforeMenu != nullptr) {
                focusBeforeMenu->setFocus(Qt::MenuBarFocusReason);
            }
        });
    }
    return QObject::eventFilter(watched, event);
}
