#pragma once

#include "core/table.h"
#include "core/table_state.h"
#include "flow/table_sounds.h"
#include "ui/widgets/later_once.h"

#include <QObject>
#include <functional>
#include <memory>

class QAction;
class SoundPlayer;

// "Sounds": while the option is on, the window plays a sound for what the player should hear at
// once (your turn, the cards, a raise, the pot won or lost, the end of the match), once the
// handler that played is done. It is off at first; the option is read at start-up and written
// only when the player changes it. The player is made at the first sound.
class EventSounds : public QObject {
public:
    using MakePlayer = std::function<std::unique_ptr<SoundPlayer>()>;

    // `option` is the checkable menu item.
    EventSounds(Table& table, TableSounds& sounds, QAction& option, MakePlayer makePlayer,
                QObject* parent = nullptr);
    ~EventSounds() override;

    bool on() const { return playing; }
    // Plays to this player from now on, for the tests.
    void playTo(std::unique_ptr<SoundPlayer> player);

private:
    void optionToggled(bool checked);
    void queue();
    void flush();

    Table& table;
    TableSounds& sounds;
    QAction& option;
    MakePlayer makePlayer;
    std::unique_ptr<SoundPlayer> player;
    bool playing = false;
    LaterOnce flushing{*this, [this] { flush(); }};
};
