#pragma once

#include "core/settings_keys.h"
#include "core/settings_store.h"

#include <array>
#include <cstdint>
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

    const std::vector<std::string>& commands() const { return inputs; }
    std::string text() const;

private:
    std::string gameVersion;
    std::uint32_t startClock = 0;
    std::uint32_t lastClock = 0;
    std::vector<std::uint32_t> newGameClocks;
    SettingValues startValues{};
    std::vector<std::string> inputs;
};
