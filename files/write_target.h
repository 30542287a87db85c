#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The file a write by replacement changes, or why the path cannot be written. A symbolic link (a
// settings file kept with the user's other dotfiles) is followed, so that the rename replaces the
// file and not the link, but only to a regular file: a link to a device, a pipe or a folder, or
// one that leads nowhere, is refused before anything is created.
struct WriteTarget {
    std::filesystem::path file; // absolute
    std::optional<std::string> refusal;
    bool throughLink = false;
};

WriteTarget writeTargetOf(const std::filesystem::path& file);

// The path made absolute, or as it is when that cannot be done.
std::filesystem::path absolutePath(const std::filesystem::path& file);

// Writes the whole text to the file by replacement (replaceAtomically) through writeTargetOf:
// a file that is there keeps its mode. Nothing on success; why not otherwise.
std::optional<std::string> replaceWholeFile(const std::filesystem::path& file,
                                            const std::string& text);
