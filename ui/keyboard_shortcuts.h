#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class MainWindow;
class OptionsPanelWidget;
class QKeySequence;
class QMenuBar;
class TableWidget;

// The game's keys: D deal, C check or call, R raise, F fold, Ctrl+N new game, O the options
// panel (Escape closes it), F1 the rules window, W the whole table read out, Ctrl+Q quit. A key
// does what a click on its control does at that moment, and nothing while the control is
// disabled. They work alike in the hand log window, which Escape and Ctrl+W close. Letters typed
// into the panel's edit fields stay text: a field claims printable keys before any shortcut sees
// them. F10 opens the menu bar to the arrow keys, as Alt alone does.
class KeyboardShortcuts : public QObject {
public:
    KeyboardShortcuts(MainWindow& window, TableWidget& table, OptionsPanelWidget& panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addKey(const QKeySequence& key, std::function<void()> press, QWidget* owner = nullptr);
    // A key of the game: in the table's window and in the hand log window.
    void addGameKey(const QKeySequence& key, const std::function<void()>& press);
    void enterMenuBar();

    MainWindow& window;
    // Kept from the start: asking the window during its destruction would make a new one.
    QPointer<QMenuBar> menu;
    // Compared with the filtered object, also while the menu bar is being taken down.
    const QObject* menuObject = nullptr;
    QPointer<QWidget> focusBeforeMenu;
};
