#include "tools/script/script_session.h"

#include "flow/deal.h"
#include "flow/new_match.h"
#include "flow/options_panel.h"
#include "flow/player_actions.h"
#include "flow/startup.h"

#include <string_view>

ScriptSession::ScriptSession(RecordingView& view, std::filesystem::path settingsPath,
                             std::uint32_t clock)
    : recordingView(view), settings(std::move(settingsPath)),
      clockSeconds(clock), table{tableState, recordingView, settings,
                                 [this] { return clockSeconds; }, handLog} {}

void ScriptSession::applyHeader(const ReplayHeader& header, bool keepClock) {
    if (header.clock && !keepClock) {
        clockSeconds = *header.clock;
    }
    // A file that cannot be written fails start-up, which writes every value again.
    for (const auto& [setting, value] : header.settings) {
        (void)settings.writeint(settingsKey(setting).section, settingsKey(setting).key, value);
    }
}

bool ScriptSession::start() {
    return startup(table);
}

bool ScriptSession::click(ButtonId button, void (*handler)(Table&)) {
    if (!recordingView.button(button).enabled) {
        return true;
    }
    handler(table);
    return false;
}

void ScriptSession::select(ChoiceId group, std::int32_t item, void (*handler)(Table&)) {
    // Choosing the item that is already chosen is no change, so no handler runs.
    if (recordingView.selectedItem(group) == item) {
        return;
    }
    recordingView.selectItem(group, item);
    if (handler != nullptr) {
        handler(table);
    }
}

bool ScriptSession::run(const ScriptCommand& command) {
    const auto item = static_cast<std::int32_t>(command.number);
    switch (command.kind) {
    case CommandKind::deal:
        return click(ButtonId::btnnew, newgame);
    case CommandKind::call:
        return click(ButtonId::btnstay, playerstays);
    case CommandKind::raise:
        return click(ButtonId::btnbet, playerbets);
    case CommandKind::fold:
        return click(ButtonId::btnpass, playerpasses);
    case CommandKind::newgame: {
        const bool answer = command.yes;
        recordingView.yesNoAnswer = [answer](std::string_view, std::string_view) { return answer; };
        NewGame1Click(table);
        break;
    }
    case CommandKind::options:
        Options1Click(table);
        break;
    case CommandKind::close:
        CloseClick(table);
        break;
    case CommandKind::money:
        recordingView.setFieldText(FieldId::money, command.text);
        break;
    case CommandKind::enter:
        enterClick(table);
        break;
    case CommandKind::until:
        recordingView.setFieldText(FieldId::until, command.text);
        break;
    case CommandKind::unenter:
        unenterClick(table);
        break;
    case CommandKind::spin:
        // The spinner announces the step before it takes it.
        betchange(table);
        recordingView.stepSpinner(command.step);
        break;
    case CommandKind::level:
        select(ChoiceId::Levels, item, nullptr);
        break;
    case CommandKind::background:
        select(ChoiceId::background, item, Backchange);
        break;
    case CommandKind::cardback:
        select(ChoiceId::cardbacks, item, Changeback);
        break;
    case CommandKind::clock:
        clockSeconds = command.number;
        break;
    case CommandKind::state:
        break;
    }
    return false;
}
