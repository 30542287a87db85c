#pragma once

#include <QByteArray>
#include <optional>
#include <string>

// What the desktop says of event sounds: whether they are on, and the sound theme to find them
// in. GNOME, Xfce, MATE and Cinnamon publish both as X settings (Net/EnableEventSounds,
// Net/SoundThemeName), which GTK programs follow through libcanberra; what a desktop does not
// say is left open.
struct DesktopSoundSettings {
    std::optional<bool> eventSounds;
    std::optional<std::string> theme;

    // The settings as the X settings manager publishes them now; none without one (Wayland
    // alone, or a desktop that runs none). Safe on any thread.
    static DesktopSoundSettings read();
};

// Reads the two settings from the X settings manager's property, as it is laid out in the
// XSETTINGS protocol; a property cut short or malformed yields what was read before it.
DesktopSoundSettings parseXSettings(const QByteArray& property);
