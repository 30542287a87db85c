#pragma once

#include "ui/table/widget_scaler.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class QMainWindow;
class TableWidget;

// The table size the player picks: the window with its table, texts and cards grows to it at
// once. The menu bar's "Table size" opens a small window that lists the sizes; the game's keys
// (Ctrl+Plus, Ctrl+Minus, Ctrl+0) step through them. Only a pick that changes the size is kept.
class TableSizeChoice : public QObject {
public:
    // Shows the window at the size it was kept at (any size not offered: 100 %). `keep` stores a
    // size the player picked.
    TableSizeChoice(QMainWindow& window, TableWidget& table, std::int32_t kept,
                    std::function<void(std::int32_t percent)> keep);

    std::int32_t percent() const { return current; }
    // What the player's pick does: the window shows the size, which is kept when it changed.
    void choose(std::int32_t percent);

    // The object name of the size's item in the window of sizes: "TableSize150".
    static QString itemName(std::int32_t percent);
    // The window of sizes, modal; each item picks its size at once.
    void openSizes();

private:
    void show(std::int32_t percent);

    QMainWindow& window;
    TableWidget& table;
    WidgetScaler scaler;
    std::function<void(std::int32_t)> keep;
    std::int32_t current;
};
