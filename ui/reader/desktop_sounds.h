#pragma once

#include "ui/reader/sound_player.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

struct ca_context;

// Plays the event sounds through libcanberra, the desktop's own player of event sounds: it goes
// to the sound server as an event sound, so the desktop's volume for event sounds holds; it is
// played only while the desktop's event sounds are on, and a sound theme that has the event's
// name plays its own sound in place of the game's. The sounds play one after the other on a
// thread of their own, which also opens the sound server at the first sound: no click of the
// table ever waits for one.
class DesktopSounds : public SoundPlayer {
public:
    // `folder` holds the game's own sounds, one file per event.
    explicit DesktopSounds(std::filesystem::path folder);
    ~DesktopSounds() override;

    void play(SoundEvent event) override;

    // The game's sounds as installed beside the program: share/quillane/sounds next to its bin
    // or games folder.
    static std::filesystem::path installedFolder();

    // Sounds asked for while this many wait are dropped: a burst of keys does not leave a long
    // tail of sounds.
    static constexpr std::size_t mostWaiting = soundEventCount;

private:
    void work();
    void playNow(ca_context* context, SoundEvent event);

    std::filesystem::path folder;
    std::mutex guard;
    std::condition_variable wake;
    std::deque<SoundEvent> waiting;
    bool quitting = false;
    std::thread thread; // from the first sound on
};
