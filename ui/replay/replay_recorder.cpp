/*
 * Turns what the player does in the window into lines of a replay script. The controls table
 * drives it: connect() hooks up the controls that have a command, and their signals end in
 * record(), which writes a changed field's text before the command that reads it. The order of
 * calls matters: connect() sets the window that begin() looks the fields up in, and clock reads
 * before begin() set the start clock instead of adding to the script.
 */
#include "ui/replay/replay_recorder.h"

#include "core/game_version.h"
#include "core/table.h"
#include "flow/script_command.h"
#include "ui/options/horizontal_spinner.h"
#include "ui/view/qt_view.h"
#include "ui/widgets/named_child.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QToolButton>
#include <cassert>

ReplayRecorder::ReplayRecorder(QtView& view) : view(view) {}

void ReplayRecorder::connect(QWidget& gameWindow) {
    window = &gameWindow;
    for (const Control& control : controls) {
        if (const std::optional<ScriptCommand> command = commandWorking(control)) {
            recordOn(control, *command);
        }
    }
}

void ReplayRecorder::recordOn(const Control& control, const ScriptCommand& command) {
    // The command is captured by value, because the reference is to a local of connect() that is
    // gone when the signal comes.
    const auto recordCommand = [this, command] { record(command); };
    switch (control.kind) {
    case ControlKind::tableButton:
    case ControlKind::panelButton:
        // The window is the context object, so Qt ends these connections with the window, not with
        // the recorder, which has to outlive the signals.
        QObject::connect(namedChild<QAbstractButton>(*window, control.objectName),
                         &QAbstractButton::clicked, window, recordCommand);
        break;
    case ControlKind::menuItem:
        if (control.argument == CommandArgument::answer) {
            // The item reads the clock, asks "Are you sure?", then reads its field: the input is
            // its answer, which comes last.
            view.answered = [this, command](bool yes) {
                ScriptCommand answered = command;
                answered.yes = yes;
                record(answered);
            };
        } else {
            QObject::connect(namedChild<QAction>(*window, control.objectName), &QAction::triggered,
                             window, recordCommand);
        }
        break;
    case ControlKind::field:
        // What is typed goes into the replay when a handler reads it.
        break;
    case ControlKind::spinner: {
        const auto& spinner =
            dynamic_cast<HorizontalSpinner&>(*namedChild<QWidget>(*window, control.objectName));
        // Both arrows share the spinner's command and differ in the step alone: 1 for up, -1 for
        // down.
        for (const std::int32_t step : {1, -1}) {
            ScriptCommand arrow = command;
            arrow.step = step;
            QObject::connect(step > 0 ? spinner.upButton() : spinner.downButton(),
                             &QToolButton::clicked, window, [this, arrow] { record(arrow); });
        }
        break;
    }
    case ControlKind::radioGroup:
        QObject::connect(namedChild<QButtonGroup>(*window, control.objectName),
                         &QButtonGroup::idToggled, window, [this, command](int id, bool checked) {
                             // A change from button 1 to button 3 signals twice, 1 unchecked and 3
                             // checked. Recording the checked one alone gives a single command,
                             // with number 3.
                             if (checked) {
                                 ScriptCommand choice = command;
                                 choice.number = static_cast<std::uint32_t>(id);
                                 record(choice);
                             }
                         });
        break;
    }
}

void ReplayRecorder::record(const ScriptCommand& command) {
    if (command.control->reads) {
        syncField(control(*command.control->reads));
    }
    script.input(scriptLine(command));
}

std::uint32_t ReplayRecorder::clockRead(std::uint32_t clock) {
    if (begun) {
        script.clockRead(clock);
    } else {
        // Each read before begin() overwrites the last, so the replay starts from the latest one.
        startClock = clock;
    }
    return clock;
}

void ReplayRecorder::begin(const Table& game) {
    SettingValues values{};
    for (std::size_t i = 0; i < allSettings.size(); ++i) {
        values[i] = readSetting(game, allSettings[i]);
    }
    script.begin(gameVersion, startClock, values);
    // The fields' present texts are the baseline for syncField(): a field left untouched adds no
    // line.
    for (const Control& control : controls) {
        if (control.kind == ControlKind::field) {
            recordedFields[static_cast<std::size_t>(control.id)] = fieldText(control);
        }
    }
    begun = true;
}

std::string ReplayRecorder::fieldText(const Control& field) const {
    return namedChild<QLineEdit>(*window, field.objectName)->text().toStdString();
}

void ReplayRecorder::syncField(const Control& field) {
    std::string text = fieldText(field);
    std::string& recorded = recordedFields[static_cast<std::size_t>(field.id)];
    // With "50" typed and its button clicked twice, the text is written once, before the first
    // click's command. Emptying the field counts as a change too.
    if (text != recorded) {
        recorded = text;
        std::optional<ScriptCommand> typing = commandWorking(field);
        assert(typing);
        typing->text = std::move(text);
        script.input(scriptLine(*typing));
    }
}
