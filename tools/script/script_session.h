#pragma once

#include "core/recording_view.h"
#include "core/table.h"
#include "core/table_state.h"
#include "flow/hand_log.h"
#include "flow/replay_script.h"
#include "settings/settings_file.h"
#include "tools/script/script_command.h"

#include <cstdint>
#include <filesystem>

// One game run without a window: the table state, the view it is shown in, the settings file and
// the clock. Commands press the same handlers that the window's controls press.
class ScriptSession {
public:
    ScriptSession(RecordingView& view, std::filesystem::path settingsPath, std::uint32_t clock);
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    // Before start-up: a script's header sets the clock (unless `keepClock`) and the values the
    // settings file holds.
    void applyHeader(const ReplayHeader& header, bool keepClock);

    // The window's construction. False when the settings file could not be written.
    [[nodiscard]] bool start();

    // Runs one command; true when it was a click on a disabled button and did nothing.
    bool run(const ScriptCommand& command);

    const TableState& state() const { return tableState; }
    RecordingView& view() { return recordingView; }
    const RecordingView& view() const { return recordingView; }
    const HandLog& log() const { return handLog; }

private:
    bool click(ButtonId button, void (*handler)(Table&));
    void select(ChoiceId group, std::int32_t item, void (*handler)(Table&));

    TableState tableState;
    RecordingView& recordingView;
    SettingsFile settings;
    std::uint32_t clockSeconds;
    HandLog handLog;
    Table table;
};
