#include "ui/reader/event_sounds.h"

#include "flow/sound_option.h"
#include "ui/reader/sound_player.h"

#include <QAction>
#include <QSignalBlocker>

EventSounds::EventSounds(Table& table, TableSounds& sounds, QAction& option, MakePlayer makePlayer,
                         QObject* parent)
    : QObject(parent), table(table), sounds(sounds), option(option),
      makePlayer(std::move(makePlayer)) {
    playing = soundsOn(table);
    option.setCheckable(true);
    option.setChecked(playing);
    connect(&option, &QAction::toggled, this, [this](bool checked) { optionToggled(checked); });
    sounds.heard = [this] { queue(); };
}

EventSounds::~EventSounds() {
    this->sounds.heard = nullptr;
}

void EventSounds::playTo(std::unique_ptr<SoundPlayer> recording) {
    player = std::move(recording);
}

void EventSounds::optionToggled(bool checked) {
    if (checked == playing) {
        return;
    }
    if (!keepSoundsOn(table, checked)) {
        // The settings file refused it, and the player has been told: the option stays.
        const QSignalBlocker quiet(option);
        option.setChecked(playing);
        return;
    }
    playing = checked;
}

void EventSounds::queue() {
    // After the handler: the whole chain of the click has been played by then, and whose turn
    // it is is known.
    flushing.ask();
}

void EventSounds::flush() {
    const std::vector<SoundEvent> due = sounds.take(table.state);
    if (!playing || due.empty()) {
        return;
    }
    if (!player) {
        player = makePlayer();
    }
    for (const SoundEvent event : due) {
        player->play(event);
    }
}
