#pragma once

#include "flow/controls.h"
#include "flow/replay_script.h"

#include <array>
#include <cstdint>
#include <string>

class QWidget;
class QtView;
struct ScriptCommand;
struct Table;

// Keeps the player's inputs to the window as a replay: every click, choice and spinner step as
// the table script's command, what the fields hold when a handler reads them, the answer to
// "Are you sure?" and the clock of every New game.
class ReplayRecorder {
public:
    explicit ReplayRecorder(QtView& view);

    // Listens to every control of the window that a command works, after the game's handlers.
    void connect(QWidget& window);

    // Every read of the game's clock passes here: the first seeds start-up, the others New game.
    std::uint32_t clockRead(std::uint32_t clock);

    // Start-up is done: the replay begins with the settings file's values as start-up left them.
    void begin(const Table& table);

    std::string text() const { return script.text(); }
    const ReplayScript& replay() const { return script; }

private:
    void recordOn(const Control& control, const ScriptCommand& command);
    void record(const ScriptCommand& command);
    // A field's text goes into the replay when a handler is about to read it.
    void syncField(const Control& field);
    std::string fieldText(const Control& field) const;

    QtView& view;
    QWidget* window = nullptr;
    ReplayScript script;
    bool begun = false;
    std::uint32_t startClock = 0;
    // What the replay last gave each field; only the fields' places are used.
    std::array<std::string, controlCount> recordedFields{};
};
