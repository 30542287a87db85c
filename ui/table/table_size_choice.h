#pragma once

#include "ui/table/widget_scaler.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class FeltFrame;
class QMainWindow;
class TableWidget;

// The table size: the table, its texts and its cards at the largest size the window's client
// area holds, keeping their proportions, whatever size the player drags, maximizes or turns full
// screen the window to. The sizes 100-300 % are quick choices that set the window to that size:
// the menu's "Table size" opens a small window that lists them; the game's keys (Ctrl+Plus,
// Ctrl+Minus, Ctrl+0) step through them. A choice larger than the screen's room gives the
// largest step that fits, and the player is told. Only a choice that changes the size is kept.
class TableSizeChoice : public QObject {
public:
    // Opens the window at the size it was kept at (any size not offered: 100 %) where the screen
    // has room for it. `keep` stores a size the player picked.
    TableSizeChoice(QMainWindow& window, FeltFrame& frame, TableWidget& table, std::int32_t kept,
                    std::function<void(std::int32_t percent)> keep);

    // The last quick choice.
    std::int32_t percent() const { return current; }
    // The factor the table is shown at now (1 at 100 %).
    qreal factor() const { return shownFactor; }
    // What the player's pick does: the window takes the size, or the largest step that fits its
    // screen; the size is kept when it changed.
    void choose(std::int32_t percent);

    // The object name of the size's item in the window of sizes: "TableSize150".
    static QString itemName(std::int32_t percent);
    // The window of sizes, modal; each item picks its size at once.
    void openSizes();

    // The largest step up to `percent` whose window fits the room of the window's screen.
    std::int32_t largestFitting(std::int32_t percent) const;

    // Told whenever the table is shown at another factor.
    std::function<void(qreal factor)> rescaled;

private:
    void show(std::int32_t percent);
    void scaleTo(qreal factor);
    QSize windowSizeAt(std::int32_t percent) const;

    QMainWindow& window;
    FeltFrame& frame;
    TableWidget& table;
    WidgetScaler scaler;
    std::function<void(std::int32_t)> keep;
    std::int32_t current;
    qreal shownFactor = 1.0;
};
