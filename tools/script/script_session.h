#pragma once

#include "core/recording_view.h"
#include "core/table.h"
#include "core/table_state.h"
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

    // The window's construction. False when the settings file could not be written.
    [[nodiscard]] bool start();

    // Runs one command; true when it was a click on a disabled button and did nothing.
    bool run(const ScriptCommand& command);

    const TableState& state() const { return tableState; }
    RecordingView& view() { return recordingView; }
    const RecordingView& view() const { return recordingView; }

private:
    // Works one control as the command says; true when it was a disabled button.
    bool press(const Control& control, const ScriptCommand& command);

    TableState tableState;
    RecordingView& recordingView;
    SettingsFile settings;
    std::uint32_t clockSeconds;
    Table table;
};
