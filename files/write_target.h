#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The file a write by replacement changes, or why the path cannot be written. A symbolic link (a
// settings file kept with the user's other dotfiles) is followed, so that the rename replaces the
// file and not the link, but only as followLink allows: to a regular file of the player's, through
// links of the player's or root's. A link to a device, a pipe or a folder, one that leads nowhere,
// one that another user made or one to another user's file is refused before anything is created.
struct WriteTarget {
    std::filesystem::path file; // absolute
    std::optional<std::string> refusal;
    bool throughLink = false;
};

WriteTarget writeTargetOf(const std::filesystem::path& file);

// The path made absolute, or as it is when that cannot be done.
std::filesystem::path absolutePath(const std::filesystem::path& file);

// Writes the whole text to the file by replacement (replaceAtomically) through writeTargetOf:
// a file that is there keeps its mode. The temporary files of killed writes of it go first
// (removeLeftovers). Nothing on success; why not otherwise.
std::optional<std::string> replaceWholeFile(const std::filesystem::path& file,
                                            const std::string& text);
