#pragma once

#include "files/run_folder.h"
#include "flow/replay_script.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MainWindow;

// How far a replay went.
struct ReplayOutcome {
    bool complete = false;
    std::int32_t line = 0; // the line it stopped at, counted from 1
    std::string reason;    // why it stopped
    std::string savedBy;   // the version that saved the replay, when it is not this one
    // For the player: "The replay stops at line 12: ...", and which version saved it when that
    // was another.
    std::string message() const;
};

// `quillane --replay FILE`: the game's window started from a replay's header, on a settings file
// of its own, so the player's own settings stay as they are; then the script's commands run
// through the window's controls, as the player's clicks and typing.
class ReplayPlayer {
public:
    // Reads the file; nothing (and `error` says why) when it cannot be read.
    static std::unique_ptr<ReplayPlayer> open(const QString& path, std::string& error);

    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    MainWindow& window() const { return *game; }

    // Plays every command, or up to the first one the table refuses (a press of a disabled
    // button) or that is no command at all. Message boxes are answered without showing: OK, or
    // the script's answer to "Are you sure?".
    ReplayOutcome play();

private:
    ReplayPlayer(std::vector<std::string> lines, std::int32_t firstCommandLine,
                 const ReplayHeader& header);
    // Runs one command; the reason it is refused, or nothing.
    std::optional<std::string> run(const std::string& line);

    std::vector<std::string> lines;
    std::int32_t firstCommandLine;
    std::string savedBy;
    RunFolder settingsFolder;
    std::uint32_t clock = 0;
    bool answer = true;
    std::unique_ptr<MainWindow> game;
};

// The exit status of a replay that could not be read or stopped before its end.
inline constexpr int refusedStatus = 2;

// The whole of `quillane --replay FILE`: shows the final table and its log, says where a replay
// that no longer matches stopped, and runs the window until it is closed.
int runReplay(const QString& path);
