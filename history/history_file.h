#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Where the history lives and what may stand in its place.

// $XDG_DATA_HOME/quillane/history.sqlite3, or ~/.local/share/quillane/history.sqlite3 when that
// variable is unset, empty or not an absolute path.
std::filesystem::path defaultHistoryPath();

// The file to open for `path`, or why the path cannot hold the history. As with the settings
// file, a symbolic link is followed only as followLink allows (to a regular file of the
// player's); a folder, a device, a pipe, another user's file or a link the rule refuses is left
// as it is.
struct HistoryTarget {
    std::filesystem::path file;
    bool exists = false;
    std::optional<std::string> refusal;
    // The path cannot be looked at now (a folder on the way that may not be searched): no
    // refusal, which lasts, but nothing to open either.
    std::optional<std::string> unreachable;
    // Reached through a symbolic link: the file lies where the player keeps it, not in the
    // game's own folder, and the game never renames it.
    bool throughLink = false;
};
HistoryTarget historyTargetOf(const std::filesystem::path& path);

// Makes the missing folders (for the owner only) and the empty file (mode 0600) that SQLite
// then fills; a file made by another copy at the same moment is as good. Nothing on success;
// otherwise why not.
std::optional<std::string> createHistoryFile(const std::filesystem::path& file);

// Renames the file, and its write-ahead log with it, to a name beside it that tells why and
// when: "history.sqlite3.damaged-20261224-214233". The log's index is removed: SQLite makes it
// anew. The new name on success; nothing when the file could not be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file,
                                              const std::string& why);
