#pragma once

#include "core/view_ids.h"
#include "flow/replay_script.h"

#include <array>
#include <cstdint>
#include <string>

class OptionsPanelWidget;
class QAction;
class QtView;
class TableWidget;
struct Table;

// Keeps the player's inputs to the window as a replay: every click, choice and spinner step as
// the table script's command, what the fields hold when a handler reads them, the answer to
// "Are you sure?" and the clock of every New game.
class ReplayRecorder {
public:
    ReplayRecorder(TableWidget& table, OptionsPanelWidget& panel, QtView& view);

    // Listens to the controls; `options` is the menu's item that shows the options panel.
    void connect(QAction& options);

    // Every read of the game's clock passes here: the first seeds start-up, the others New game.
    std::uint32_t clockRead(std::uint32_t clock);

    // Start-up is done: the replay begins with the settings file's values as start-up left them.
    void begin(const Table& table);

    std::string text() const { return script.text(); }
    const ReplayScript& replay() const { return script; }

private:
    template <typename Sender, typename Signal>
    void recordOn(Sender* sender, Signal signal, std::string command);
    // A field's text goes into the replay when a handler is about to read it.
    void syncField(FieldId field);

    TableWidget& table;
    OptionsPanelWidget& panel;
    QtView& view;
    ReplayScript script;
    bool begun = false;
    std::uint32_t startClock = 0;
    std::array<std::string, fieldCount> recordedFields{};
};
