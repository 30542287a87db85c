#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Where the game's files may be reached through a symbolic link (a settings file or a history
// kept with the player's other dotfiles, a replay saved over a link), and where not. Every link
// on the way must be the player's own or root's, as the kernel's protected-symlinks rule asks
// in shared folders: a link that another user planted where the player writes would otherwise
// steer the write into a file of the planter's choosing. The file reached must be a regular file
// of the player's own: the game never writes, replaces or renames another's file through a link.
struct FollowedLink {
    std::filesystem::path file; // the file reached, absolute and without links
    std::optional<std::string> refusal;
};

// `link` is an absolute path that names a symbolic link.
FollowedLink followLink(const std::filesystem::path& link);
