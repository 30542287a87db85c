#pragma once

#include <filesystem>

// Root that writes into another user's folder (a settings folder reached through a link, or
// sudo -E with the user's home) makes its new files and folders that user's: they are the
// user's settings and history, and a file of root's among them would refuse the user's own
// copies of the game, or be refused by them. Anyone else's new files are theirs anyway.
// `fd` is the new file or folder, opened without following links.
void giveToFolderOwner(int fd, const std::filesystem::path& folder);
