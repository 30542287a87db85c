#pragma once

#include "flow/game_keys.h"

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

class HandLogWindow;
class OptionsPanelWidget;
class QKeySequence;
class QMainWindow;
class QMenuBar;
class ReaderSpeech;
class TableSizeChoice;

// The game's keys, made from the key table (flow/game_keys.h), in the table's window and in the
// hand log window. A key does what a click on its control does at that moment, and nothing
// while the control is disabled. Letters typed into the panel's edit fields stay text: a field
// claims printable keys before any shortcut sees them. F10 opens the menu bar to the arrow keys,
// as Alt alone does.
class KeyboardShortcuts : public QObject {
public:
    // The keys work in the hand log window too, so it must exist before them.
    KeyboardShortcuts(QMainWindow& window, OptionsPanelWidget& panel, HandLogWindow& logWindow,
                      ReaderSpeech& speech, TableSizeChoice& tableSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addKey(const QKeySequence& key, std::function<void()> press, QWidget* owner = nullptr);
    std::function<void()> pressing(ControlId id) const;
    std::function<void()> running(WindowCommand command);
    std::function<void()> resizing(std::int32_t (*next)(std::int32_t percent));
    void enterMenuBar();

    QMainWindow& window;
    HandLogWindow& logWindow;
    ReaderSpeech& speech;
    TableSizeChoice& tableSize;
    // Kept from the start: asking the window during its destruction would make a new one.
    QPointer<QMenuBar> menu;
    // Compared with the filtered object, also while the menu bar is being taken down.
    const QObject* menuObject = nullptr;
    QPointer<QWidget> focusBeforeMenu;
};
