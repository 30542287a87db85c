#pragma once

#include "core/listener_list.h"
#include "core/painted_places.h"
#include "core/recording_view.h"
#include "core/table.h"
#include "core/table_state.h"
#include "flow/hand_log.h"
#include "flow/replay_script.h"
#include "flow/script_command.h"
#include "history/hand_recorder.h"
#include "history/history_writer.h"
#include "settings/settings_file.h"
#include "tools/script/script_driver.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

// One game run without a window: the table state, the view it is shown in, the settings file and
// the clock. Commands press the same handlers that the window's controls press. The card places
// are followed from the view's drawing calls and the window's full repaints. With a history file,
// every hand is also recorded there, as the game records it; what the history has to tell the
// player goes to the standard error, so that the lines printed stay the same.
class ScriptSession : public ScriptDriver {
public:
    ScriptSession(RecordingView& view, std::filesystem::path settingsPath, std::uint32_t clock,
                  std::optional<std::filesystem::path> historyPath = std::nullopt);
    ~ScriptSession() override;
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    void applyHeader(const ReplayHeader& header, bool keepClock) override;
    // The window's construction, and its first showing when start-up went well.
    [[nodiscard]] bool start() override;
    bool run(const ScriptCommand& command) override;
    const TableState& state() const override { return tableState; }
    Screen screen(bool withPainted) const override;
    const HandLog& log() const override { return handLog; }
    std::optional<std::string> finishSettings() const override;
    // The recorder and the writer of the history, when there is one.
    HandRecorder* historyRecorder() const { return recorder.get(); }
    HistoryWriter* historyWriter() const { return writer.get(); }

    RecordingView& view() { return recordingView; }
    const RecordingView& view() const { return recordingView; }

private:
    // Works one control as the command says; true when it was a disabled button.
    bool press(const Control& control, const ScriptCommand& command);

    TableState tableState;
    RecordingView& recordingView;
    SettingsFile settings;
    std::uint32_t clockSeconds;
    HandLog handLog;
    std::unique_ptr<HistoryWriter> writer;
    std::unique_ptr<HandRecorder> recorder;
    ListenerList listeners;
    Table table;
    PaintedPlaces painted;
};
