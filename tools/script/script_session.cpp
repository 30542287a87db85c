/*
 * Drives the game without a window, with a RecordingView standing in for the widgets. run() hands
 * a control's command to press(), which checks or changes the control in the view and then calls
 * its handler on the table; screen() reads the view back. Drawing calls reach `painted` through a
 * callback that stays set for the life of the session. start() and run() clear the view's records
 * first, so what is read afterwards belongs to that step.
 */
#include "tools/script/script_session.h"

#include "core/painting.h"
#include "flow/startup.h"

#include <iostream>
#include <string_view>

namespace {
void tellOnStandardError(const std::string& text) {
    std::cerr << "quillane-script: " + text + "\n" << std::flush;
}
} // namespace

// The table gets the clock as a function that reads `clockSeconds` at each call, so a later change
// by the header or a clock command takes effect without rebuilding the table.
ScriptSession::ScriptSession(RecordingView& view, std::filesystem::path settingsPath,
                             std::uint32_t clock, std::optional<std::filesystem::path> historyPath)
    : recordingView(view), settings(std::move(settingsPath)), clockSeconds(clock),
      writer(historyPath ? std::make_unique<HistoryWriter>(*historyPath, tellOnStandardError)
                         : nullptr),
      recorder(writer ? std::make_unique<HandRecorder>(tableState, *writer) : nullptr),
      listeners{&handLog}, table{tableState, recordingView, settings,
                                 [this] { return clockSeconds; }, listeners} {
    // Without a history path both writer and recorder are null, and the hand log is the only
    // listener.
    if (recorder) {
        listeners.add(*recorder);
    }
    recordingView.drawn = [this](const RecordingView::Drawing& drawing) {
        painted.follow(drawing);
    };
}

ScriptSession::~ScriptSession() {
    // The view belongs to the caller and can outlive the session, while the callback holds `this`;
    // it must not stay behind.
    recordingView.drawn = nullptr;
}

void ScriptSession::applyHeader(const ReplayHeader& header, bool keepClock) {
    if (header.clock && !keepClock) {
        clockSeconds = *header.clock;
    }
    // `keepClock` holds back only the clock; the header's settings are stored either way.
    storeHeaderSettings(header, settings);
}

bool ScriptSession::start() {
    recordingView.clearRecords();
    if (!startup(table)) {
        return false;
    }
    // The window paints the whole table when it is first shown, right after start-up.
    redraw(table);
    return true;
}

std::optional<std::string> ScriptSession::finishSettings() const {
    if (const std::optional<SettingsError> lost = settings.finish()) {
        return lost->message;
    }
    return std::nullopt;
}

Screen ScriptSession::screen(bool withPainted) const {
    Screen shown = readScreen(recordingView);
    if (withPainted) {
        shown.painted = painted.shown();
    }
    return shown;
}

// True only for a disabled table button. Text and selection are put into the view before the
// handler runs, so that the handler finds the new values there.
bool ScriptSession::press(const Control& control, const ScriptCommand& command) {
    switch (control.kind) {
    case ControlKind::tableButton: {
        const auto button = static_cast<ButtonId>(indexNamed(buttonNames, control.objectName));
        if (!recordingView.button(button).enabled) {
            return true;
        }
        break;
    }
    case ControlKind::menuItem: {
        // Only New game asks; its answer comes with the command.
        const bool answer = command.yes;
        // The answer is captured by value because the function stays in the view after this call
        // has returned.
        recordingView.yesNoAnswer = [answer](std::string_view, std::string_view) { return answer; };
        break;
    }
    case ControlKind::panelButton:
        break;
    case ControlKind::field:
        recordingView.setFieldText(static_cast<FieldId>(indexNamed(fieldNames, control.objectName)),
                                   command.text);
        break;
    case ControlKind::spinner:
        // The spinner announces the step before it takes it.
        control.handler(table);
        recordingView.stepSpinner(command.step);
        // Returning here keeps the shared call at the end from running the handler a second time.
        return false;
    case ControlKind::radioGroup: {
        const auto group = static_cast<ChoiceId>(indexNamed(choiceNames, control.objectName));
        const auto item = static_cast<std::int32_t>(command.number);
        // Choosing the item that is already chosen is no change, so no handler runs.
        if (recordingView.selectedItem(group) == item) {
            return false;
        }
        recordingView.selectItem(group, item);
        break;
    }
    }
    // For a control without a handler, the change to the view is the whole effect.
    if (control.handler != nullptr) {
        control.handler(table);
    }
    return false;
}

bool ScriptSession::run(const ScriptCommand& command) {
    recordingView.clearRecords();
    if (command.control != nullptr) {
        return press(*command.control, command);
    }
    if (command.kind == CommandKind::clock) {
        // No handler runs for a clock command; the new time shows when the table next reads the
        // clock.
        clockSeconds = command.number;
    }
    return false;
}
