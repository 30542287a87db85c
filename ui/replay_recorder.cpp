/*
 * Records the player's clicks, choices and answers as text commands in a replay script. connect()
 * ties signals of the table, the panel and the options action to fixed command words, and the
 * commands that depend on a field first pass through syncField(), which adds the field's text if
 * it has changed. begin() opens the script and sets what later texts are compared with; clock
 * reads before it supply the start clock.
 */
#include "ui/replay_recorder.h"

#include "core/game_version.h"
#include "core/table.h"
#include "ui/horizontal_spinner.h"
#include "ui/options_panel_widget.h"
#include "ui/qt_view.h"
#include "ui/table_widget.h"

#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
// The script's command of each action button.
struct ButtonCommand {
    ButtonId button;
    const char* command;
};
constexpr ButtonCommand buttonCommands[] = {
    {ButtonId::btnnew, "deal"},
    {ButtonId::btnstay, "call"},
    {ButtonId::btnbet, "raise"},
    {ButtonId::btnpass, "fold"},
};

struct ChoiceCommand {
    ChoiceId group;
    const char* command;
};
constexpr ChoiceCommand choiceCommands[] = {
    {ChoiceId::Levels, "level"},
    {ChoiceId::background, "background"},
    {ChoiceId::cardbacks, "cardback"},
};

// Looked up with indexOf(FieldId), so the order here has to match the order of the ids.
constexpr const char* fieldCommands[fieldCount] = {"money", "until"};
} // namespace

ReplayRecorder::ReplayRecorder(TableWidget& table, OptionsPanelWidget& panel, QtView& view)
    : table(table), panel(panel), view(view) {}

template <typename Sender, typename Signal>
void ReplayRecorder::recordOn(Sender* sender, Signal signal, std::string command) {
    // The lambda owns its copy of the command and has the table as context, so Qt drops the
    // connection when the table goes.
    QObject::connect(sender, signal, &table, [this, command] { script.input(command); });
}

void ReplayRecorder::connect(QAction& options) {
    for (const ButtonCommand& entry : buttonCommands) {
        recordOn(table.button(entry.button), &QPushButton::clicked, entry.command);
    }
    recordOn(&options, &QAction::triggered, "options");
    recordOn(panel.closeButton(), &QPushButton::clicked, "close");
    recordOn(panel.spinner()->upButton(), &QToolButton::clicked, "spin up");
    recordOn(panel.spinner()->downButton(), &QToolButton::clicked, "spin down");

    QObject::connect(panel.enterButton(), &QPushButton::clicked, &table, [this] {
        // The field goes first, so that a replay has the text in place when the command reads it:
        // "money 500", then "enter".
        syncField(FieldId::money);
        script.input("enter");
    });
    QObject::connect(panel.unenterButton(), &QPushButton::clicked, &table, [this] {
        syncField(FieldId::until);
        script.input("unenter");
    });
    // New game reads the clock, asks, then reads the field: the answer comes last.
    view.answered = [this](bool yes) {
        syncField(FieldId::money);
        script.input(yes ? "newgame yes" : "newgame no");
    };
    for (const ChoiceCommand& entry : choiceCommands) {
        const std::string command = entry.command;
        QObject::connect(panel.group(entry.group), &QButtonGroup::idToggled, &table,
                         [this, command](int id, bool checked) {
                             // idToggled also comes for the button that loses the choice. Skipping
                             // that one leaves a single line, such as "level 2".
                             if (checked) {
                                 script.input(command + " " + std::to_string(id));
                             }
                         });
    }
}

std::uint32_t ReplayRecorder::clockRead(std::uint32_t clock) {
    if (begun) {
        script.clockRead(clock);
    } else {
        // Held until begin() writes it; a later read before then replaces it.
        startClock = clock;
    }
    return clock;
}

void ReplayRecorder::begin(const Table& game) {
    // Filled in the order of allSettings, which may have no more entries than this array.
    std::array<std::int32_t, 10> values{};
    for (std::size_t i = 0; i < allSettings.size(); ++i) {
        values[i] = readSetting(game, allSettings[i]);
    }
    script.begin(gameVersion, startClock, values);
    for (std::size_t i = 0; i < fieldCount; ++i) {
        recordedFields[i] = view.fieldText(static_cast<FieldId>(i));
    }
    // From here on clockRead() writes to the script.
    begun = true;
}

void ReplayRecorder::syncField(FieldId field) {
    std::string text = view.fieldText(field);
    std::string& recorded = recordedFields[indexOf(field)];
    // Comparing with the text last recorded keeps a second click on the same amount from repeating
    // the field's line.
    if (text != recorded) {
        recorded = text;
        script.input(std::string(fieldCommands[indexOf(field)]) + " " + text);
    }
}
