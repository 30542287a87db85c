#include "ui/reader/desktop_sounds.h"

#include "ui/reader/desktop_sound_settings.h"

#include <QCoreApplication>
#include <canberra.h>
#include <chrono>
#include <memory>
#include <string>

namespace {
// The longest sound lasts under a second: a sound whose end is never told holds the next one
// back no longer than this.
constexpr std::chrono::milliseconds longestSound{1500};

// Where libcanberra tells the end of a sound, on a thread of its own.
struct SoundEnd {
    std::mutex guard;
    std::condition_variable ended;
    bool done = false;
};

void soundEnded(ca_context*, std::uint32_t, int, void* data) {
    auto* end = static_cast<SoundEnd*>(data);
    const std::lock_guard<std::mutex> lock(end->guard);
    end->done = true;
    end->ended.notify_all();
}
} // namespace

DesktopSounds::DesktopSounds(std::filesystem::path folder) : folder(std::move(folder)) {}

DesktopSounds::~DesktopSounds() {
    {
        const std::lock_guard<std::mutex> lock(guard);
        quitting = true;
        waiting.clear();
    }
    wake.notify_one();
    if (thread.joinable()) {
        thread.join();
    }
}

std::filesystem::path DesktopSounds::installedFolder() {
    const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
    return program.parent_path() / "share" / "quillane" / "sounds";
}

void DesktopSounds::play(SoundEvent event) {
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (waiting.size() >= mostWaiting) {
            return;
        }
        waiting.push_back(event);
        if (!thread.joinable()) {
            thread = std::thread([this] { work(); });
        }
    }
    wake.notify_one();
}

void DesktopSounds::work() {
    ca_context* context = nullptr;
    if (ca_context_create(&context) == CA_SUCCESS) {
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Quillane",
                                CA_PROP_APPLICATION_ID, "org.quillane.Quillane", nullptr);
    } else {
        context = nullptr;
    }
    std::unique_lock<std::mutex> lock(guard);
    while (true) {
        wake.wait(lock, [this] { return quitting || !waiting.empty(); });
        if (quitting) {
            break;
        }
        const SoundEvent event = waiting.front();
        waiting.pop_front();
        lock.unlock();
        if (context != nullptr) {
            playNow(context, event);
        }
        lock.lock();
    }
    lock.unlock();
    if (context != nullptr) {
        ca_context_destroy(context);
    }
}

void DesktopSounds::playNow(ca_context* context, SoundEvent event) {
    // Asked at every sound, so that turning the desktop's event sounds off silences the game at
    // once.
    const DesktopSoundSettings desktop = DesktopSoundSettings::read();
    if (desktop.eventSounds == false) {
        return;
    }
    const SoundName& name = soundName(event);
    const std::string themeName(name.themeName);
    const std::string file = (folder / std::string(name.file)).string();
    ca_proplist* sound = nullptr;
    if (ca_proplist_create(&sound) != CA_SUCCESS) {
        return;
    }
    ca_proplist_sets(sound, CA_PROP_EVENT_ID, themeName.c_str());
    ca_proplist_sets(sound, CA_PROP_EVENT_DESCRIPTION, themeName.c_str());
    if (desktop.theme) {
        ca_proplist_sets(sound, CA_PROP_CANBERRA_XDG_THEME_NAME, desktop.theme->c_str());
    }
    auto end = std::make_unique<SoundEnd>();
    int played = ca_context_play_full(context, 0, sound, soundEnded, end.get());
    if (played == CA_ERROR_NOTFOUND) {
        // The theme has no sound of its own for it: the game's.
        ca_proplist_sets(sound, CA_PROP_MEDIA_FILENAME, file.c_str());
        played = ca_context_play_full(context, 0, sound, soundEnded, end.get());
    }
    ca_proplist_destroy(sound);
    if (played != CA_SUCCESS) {
        return;
    }
    // One after the other: the next waits for this one's end.
    const auto ended = [&end] { return end->done; };
    std::unique_lock<std::mutex> lock(end->guard);
    if (!end->ended.wait_for(lock, longestSound, ended)) {
        lock.unlock();
        ca_context_cancel(context, 0);
        lock.lock();
        if (!end->ended.wait_for(lock, longestSound, ended)) {
            // Its end may still be told: the few bytes it is told into are never freed.
            lock.unlock();
            (void)end.release();
        }
    }
}
