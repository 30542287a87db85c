#include "ui/keyboard_shortcuts.h"

#include "ui/hand_log_window.h"
#include "ui/main_window.h"
#include "ui/options_panel_widget.h"
#include "ui/reader_speech.h"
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
    HandLogWindow& log = window.handLogWindow();
    for (const ActionKey& action : actionKeys) {
        QPushButton* button = table.button(action.button);
        // click() does nothing on a disabled button, just as the mouse does nothing there.
        addGameKey(QKeySequence(action.key), [button] {
            if (!typingInField()) {
                button->click();
            }
        });
        button->setToolTip(QString::fromLatin1(action.tooltip));
    }
    const auto trigger = [&window](const char* name) {
        return [action = menuItem(window, name)] { action->trigger(); };
    };
    addGameKey(QKeySequence(Qt::CTRL | Qt::Key_N), trigger("Pokervariant1"));
    addGameKey(QKeySequence(Qt::Key_O), [open = trigger("Options1")] {
        if (!typingInField()) {
            open();
        }
    });
    addGameKey(QKeySequence(Qt::Key_F1), trigger("About"));
    addGameKey(QKeySequence(Qt::CTRL | Qt::Key_Q), [&window] { window.close(); });
    addGameKey(QKeySequence(Qt::Key_W), [&window] {
        if (!typingInField()) {
            window.readerSpeech().sayWholeTable();
        }
    });
    // The table has L as its menu item's own key; the log window raises itself with it.
    addKey(QKeySequence(Qt::Key_L), trigger("HandLog1"), &log);
    addKey(QKeySequence(Qt::Key_F10), [this] { enterMenuBar(); });
    menu = window.menuBar();
    menuObject = menu;
    menu->installEventFilter(this);
    // Only while the panel is shown: a shortcut of a hidden widget does not fire.
    addKey(
        QKeySequence(Qt::Key_Escape), [close = panel.closeButton()] { close->click(); }, &panel);
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        addKey(
            key, [&log] { log.close(); }, &log);
    }
}

void KeyboardShortcuts::addGameKey(const QKeySequence& key, const std::function<void()>& press) {
    addKey(key, press);
    addKey(key, press, &window.handLogWindow());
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
