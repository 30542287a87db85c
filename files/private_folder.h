#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Makes the folder and every missing folder above it, each readable by its owner only, as a
// user's configuration folders should be, and (giveToFolderOwner) of the owner of the folder
// they are made in. Folders that exist keep their mode. Nothing on
// success; otherwise why not.
std::optional<std::string> createPrivateFolders(const std::filesystem::path& folder);
