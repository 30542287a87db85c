#pragma once

#include "core/table.h"

#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class HandLog;
class HandLogWindow;
class ChanceWorker;
class QAction;

// "Show my chances": while the option is on, the human's chance of taking the pot stands in the
// hand log window's header, and the log takes a line of it at each of the human's turns. The
// figure is worked out away from the user-interface thread after every change of the table.
// The option is read at start-up and written only when the player changes it.
class ChanceDisplay : public QObject {
public:
    // `option` is the checkable menu item; `handRunning` tells whether a hand is being played
    // (a button other than Deal is enabled).
    ChanceDisplay(Table& table, HandLog& log, HandLogWindow& logWindow, QAction& option,
                  std::function<bool()> handRunning, QObject* parent = nullptr);
    ~ChanceDisplay() override;

    // The table may have changed: the figure follows.
    void tableChanged();

    bool shown() const { return on; }

    // Says a new figure to the screen reader, besides the header's accessible name: `awaited`
    // runs when a figure is asked for, then `speak` with its line, or `dropped` when there is
    // none to say after all, so that the reader can hear the play and the figure as one.
    std::function<void()> awaited;
    std::function<void(const std::string& line)> speak;
    std::function<void()> dropped;

private:
    // The player checked or unchecked the menu item.
    void optionToggled(bool checked);
    void answered(std::int32_t thousandths);
    // No figure is coming for the reader.
    void dropFigure();

    // Where the log stood: the hand and how many lines it had.
    struct LogMark {
        std::int32_t hand = -1;
        std::size_t lines = 0;
        bool operator==(const LogMark& other) const {
            return hand == other.hand && lines == other.lines;
        }
    };
    LogMark logMark() const;

    Table& table;
    HandLog& log;
    HandLogWindow& logWindow;
    QAction& option;
    std::function<bool()> handRunning;
    ChanceWorker* worker = nullptr;
    bool on = false;
    LogMark asked;  // where the log stood when the figure being worked out was asked for
    LogMark logged; // where it stood after the last line of the chance
    QString lastSpoken;
};
