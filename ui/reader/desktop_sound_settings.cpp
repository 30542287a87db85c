/*
 * Asks the X server for the desktop's settings property and picks the two sound settings out of
 * its bytes. read() goes step by step from the connection to the atoms, the selection's owner and
 * its property, and gives up with both settings open as soon as one step yields nothing.
 * parseXSettings then walks the entries in order through PropertyReader, which keeps the position
 * and the byte order. It needs no X server, so it can be run on bytes alone.
 */
#include "ui/reader/desktop_sound_settings.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {
// Reads the property's numbers in the byte order it names, and never past its end.
class PropertyReader {
public:
    // Keeps a reference, so the bytes must outlive the reader.
    explicit PropertyReader(const QByteArray& data) : data(data) {}

    bool ok() const { return good; }
    void setBigEndian(bool big) { bigEndian = big; }
    // Gives 0 when too few bytes are left, so a caller checks ok() before it believes a 0. The
    // bytes 01 02 read as 258 in big-endian order and as 513 in little-endian order.
    std::uint32_t number(int bytes) {
        if (!has(bytes)) {
            return 0;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            const auto byte = static_cast<std::uint8_t>(data[at + (bigEndian ? i : bytes - 1 - i)]);
            value = (value << 8) | byte;
        }
        at += bytes;
        return value;
    }
    // A text of `length` bytes, padded to four.
    std::string text(std::uint32_t length) {
        // Rounds up to a multiple of four: 5 becomes (5 + 3) / 4 * 4 = 8, while 4 stays 4 and 0
        // stays 0.
        const qsizetype padded = (static_cast<qsizetype>(length) + 3) / 4 * 4;
        if (length > static_cast<std::uint32_t>(data.size()) || !has(padded)) {
            return {};
        }
        // The text takes just its own length; the position moves past the padding too, to where
        // the next number starts.
        std::string value(data.constData() + at, length);
        at += padded;
        return value;
    }
    void skip(qsizetype bytes) {
        if (has(bytes)) {
            at += bytes;
        }
    }

private:
    bool has(qsizetype bytes) {
        // Once this check fails `good` stays false, so the later checks fail as well and the
        // position no longer moves.
        good = good && bytes >= 0 && at + bytes <= data.size();
        return good;
    }
    const QByteArray& data;
    qsizetype at = 0;
    bool bigEndian = false;
    bool good = true;
};

enum SettingType : std::uint8_t { integerSetting = 0, stringSetting = 1, colorSetting = 2 };

// xcb hands out its replies from malloc, so they go back through free() and not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// The 1 asks for an existing atom only: a name nobody has registered gives XCB_ATOM_NONE and is
// not created on the server.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}
} // namespace

DesktopSoundSettings parseXSettings(const QByteArray& property) {
    DesktopSoundSettings settings;
    PropertyReader in(property);
    // The first byte names the order of all later numbers, and being a single byte it reads the
    // same in either order.
    in.setBigEndian(in.number(1) == 1);
    in.skip(3);
    in.number(4); // the serial
    const std::uint32_t count = in.number(4);
    // The count comes from the property itself, so ok() ends the loop when it promises more
    // entries than there are bytes.
    for (std::uint32_t i = 0; i < count && in.ok(); ++i) {
        const std::uint32_t type = in.number(1);
        in.skip(1);
        const std::string name = in.text(in.number(2));
        in.number(4); // the serial of its last change
        if (type == integerSetting) {
            const auto value = static_cast<std::int32_t>(in.number(4));
            // Without ok() a value cut short would read as 0 and turn the sounds off.
            if (in.ok() && name == "Net/EnableEventSounds") {
                settings.eventSounds = value != 0;
            }
        } else if (type == stringSetting) {
            const std::string value = in.text(in.number(4));
            // An empty theme name counts as not said and leaves the theme open.
            if (in.ok() && name == "Net/SoundThemeName" && !value.empty()) {
                settings.theme = value;
            }
        } else if (type == colorSetting) {
            // A colour is four numbers of two bytes each.
            in.skip(8);
        } else {
            // The size of an unknown type's value is not known, so the next entry cannot be found;
            // what was read so far is kept.
            break;
        }
    }
    return settings;
}

DesktopSoundSettings DesktopSoundSettings::read() {
    // The interface is null when Qt does not run on X11, as on Wayland.
    const auto* x11 = qGuiApp == nullptr
                          ? nullptr
                          : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 == nullptr ? nullptr : x11->connection();
    if (connection == nullptr) {
        return {};
    }
    const xcb_atom_t selection = atom(connection, "_XSETTINGS_S0");
    const xcb_atom_t settingsAtom = atom(connection, "_XSETTINGS_SETTINGS");
    if (selection == XCB_ATOM_NONE || settingsAtom == XCB_ATOM_NONE) {
        return {};
    }
    const std::unique_ptr<xcb_get_selection_owner_reply_t, FreeReply> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                      nullptr));
    // No owner means that no settings manager is running.
    if (!owner || owner->owner == XCB_WINDOW_NONE) {
        return {};
    }
    // The settings of a desktop fit in a few kilobytes; more than 256 is no settings property.
    constexpr std::uint32_t mostWords = 65536;
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, owner->owner, settingsAtom, settingsAtom, 0, mostWords),
        nullptr));
    // A property that does not exist comes back with format 0, so this covers it too.
    if (!reply || reply->format != 8) {
        return {};
    }
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    // The bytes belong to the reply; QByteArray copies them, and the parsed settings hold copies
    // of their own.
    return parseXSettings(
        QByteArray(bytes, static_cast<qsizetype>(xcb_get_property_value_length(reply.get()))));
}
