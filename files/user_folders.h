#pragma once

#include <filesystem>

// A folder of the XDG base directories: the variable's value where it is an absolute path (a
// relative one is not valid for it and is ignored), else `underHome` in the user's home folder.
// For example userFolder("XDG_CONFIG_HOME", ".config").
std::filesystem::path userFolder(const char* variable, const std::filesystem::path& underHome);
