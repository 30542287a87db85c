#pragma once

#include "core/settings_keys.h"
#include "core/settings_store.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A match is decided by its clock seeds, the settings it started from and the player's inputs.
// A replay keeps all three as a table script: header comments first, then one command per input.
//
//     # Quillane replay
//     # version 2.3
//     # clock 1766530000
//     # new game clocks 1766530100 1766530160
//     # setting Background Color 0
//     # setting Cash freak 1200
//     ...
//     call
//     deal
//     clock 1766530100
//     dealNextHand yes
//
// "# clock N" is the clock of start-up and "# setting SECTION KEY VALUE" the ten values the
// settings file held then; a player of the script writes them into its settings file and sets
// its clock before start-up. "# version" names the game that saved it, which may have played
// differently; "# new game clocks" is for the reader: every New game's clock is in the commands
// too, as the clock command before it.

// What the header of a script asks for before start-up, and who wrote it.
struct ReplayHeader {
    std::optional<std::uint32_t> clock;
    std::vector<std::pair<Setting, std::int32_t>> settings;
    std::string version; // empty when the header names none
};

// Takes one line of the header; lines that are not header lines change nothing. False when the
// line is a header line that cannot be read (a bad number, an unknown key).
[[nodiscard]] bool readHeaderLine(std::string_view line, ReplayHeader& header);

// A replay of a very long match is well under this; anything larger is not a replay.
inline constexpr std::size_t scriptSizeLimit = std::size_t{16} << 20;

// A table script read whole from a file: its lines, or why it was not read. Only a regular file
// is read, never more than scriptSizeLimit, and the open never waits (a named pipe or a device
// in the file's place is refused at once).
struct ScriptFile {
    std::vector<std::string> lines;
    std::optional<std::string> refusal;
};
ScriptFile readScriptFile(const std::filesystem::path& file);

// The lines of a script as its readers take them: a UTF-8 byte-order mark at the start and a
// carriage return before each line end are not part of them.
std::vector<std::string> scriptLines(std::string_view text);

// A UTF-8 byte-order mark that some editors put at the start of a text file.
inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Puts the header's values into the store before start-up. A value that cannot be written is
// left: start-up writes every value again and fails there, with its message.
void storeHeaderSettings(const ReplayHeader& header, const SettingsStore& store);

// Writes a replay while the match is played.
class ReplayScript {
public:
    // The match has started: the game's version, the clock that seeded the first deal, and the
    // ten values of the settings file, in the order of their keys.
    void begin(std::string_view version, std::uint32_t clock, const SettingValues& values);

    // The clock was read for a new seed (New game); a command sets it when it changed.
    void clockRead(std::uint32_t clock);

    // One input of the player, as the table script's command ("deal", "money 500").
    void input(std::string command);

    std::string text() const;

private:
    std::string gameVersion;
    std::uint32_t startClock = 0;
    std::uint32_t lastClock = 0;
    std::vector<std::uint32_t> newGameClocks;
    SettingValues startValues{};
    // One command a line. A long session makes hundreds of thousands of them: kept as one
    // text, they cost their bytes, not a string object each.
    std::string inputs;
};
