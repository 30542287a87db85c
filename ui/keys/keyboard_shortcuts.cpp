#include "ui/keys/keyboard_shortcuts.h"

#include "core/table_sizes.h"
#include "ui/log/hand_log_window.h"
#include "ui/options/options_panel_widget.h"
#include "ui/reader/reader_speech.h"
#include "ui/table/table_size_choice.h"
#include "ui/widgets/latin1_text.h"
#include "ui/widgets/named_child.h"
#include "ui/widgets/shown_text.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <cassert>
#include <string>

namespace {
// A key typed into an edit field belongs to the field, whatever shortcut it also is.
bool typingInField() {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
}

// Full screen, and back to the window as it was before, maximized or not.
void toggleFullScreen(QWidget& window) {
    window.setWindowState(window.windowState() ^ Qt::WindowFullScreen);
}
} // namespace

KeyboardShortcuts::KeyboardShortcuts(QMainWindow& window, OptionsPanelWidget& panel,
                                     HandLogWindow& logWindow, ReaderSpeech& speech,
                                     TableSizeChoice& tableSize)
    : QObject(&window), window(window), logWindow(logWindow), speech(speech), tableSize(tableSize) {
    menu = window.menuBar();
    menuObject = menu;
    menu->installEventFilter(this);
    for (const GameKey& key : gameKeys) {
        if (key.sequence.empty()) {
            continue;
        }
        std::function<void()> press = key.control ? pressing(*key.control) : running(key.command);
        if (key.letter) {
            press = [press = std::move(press)] {
                if (!typingInField()) {
                    press();
                }
            };
        }
        // A panel's key works only while the panel is shown: a hidden widget's shortcut does
        // not fire.
        const bool onPanel = key.control && control(*key.control).kind == ControlKind::panelButton;
        const QKeySequence sequence(latin1(key.sequence), QKeySequence::PortableText);
        if (worksIn(key.place, KeyPlace::table)) {
            addKey(sequence, press, onPanel ? &panel : nullptr);
        }
        if (worksIn(key.place, KeyPlace::handLog)) {
            addKey(sequence, press, &logWindow);
        }
        if (key.control && !key.tooltip.empty()) {
            controlObject<QWidget>(window, *key.control)
                ->setToolTip(shownText("Keys", key.tooltip));
        }
    }
}

std::function<void()> KeyboardShortcuts::pressing(ControlId id) const {
    if (control(id).kind == ControlKind::menuItem) {
        return [action = controlObject<QAction>(window, id)] { action->trigger(); };
    }
    // click() does nothing on a disabled button, just as the mouse does nothing there.
    return [button = controlObject<QAbstractButton>(window, id)] { button->click(); };
}

std::function<void()> KeyboardShortcuts::running(WindowCommand command) {
    switch (command) {
    case WindowCommand::quit:
        return [this] { window.close(); };
    case WindowCommand::openMenuBar:
        return [this] { enterMenuBar(); };
    case WindowCommand::readTable:
        return [this] { speech.sayWholeTable(); };
    case WindowCommand::saveReplay:
        return [this] { logWindow.saveReplayAs(); };
    case WindowCommand::closeHandLog:
        return [this] { logWindow.close(); };
    case WindowCommand::largerTable:
        return resizing(largerTableSize);
    case WindowCommand::smallerTable:
        return resizing(smallerTableSize);
    case WindowCommand::normalTable:
        return resizing([](std::int32_t) { return normalTableSize; });
    case WindowCommand::fullScreen:
        return [this] { toggleFullScreen(window); };
    case WindowCommand::none:
    case WindowCommand::toolkit:
        break;
    }
    assert(false && "a key that works no control runs a window command");
    return [] {};
}

std::function<void()> KeyboardShortcuts::resizing(std::int32_t (*next)(std::int32_t percent)) {
    // Said, since nothing else tells a player who does not see it; also when the size stays.
    return [this, next] {
        tableSize.choose(next(tableSize.percent()));
        speech.say(QCoreApplication::translate("Reader", "Table size %1 %.")
                       .arg(tableSize.percent())
                       .toStdString());
    };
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
