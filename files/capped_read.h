#pragma once

#include "files/file_identity.h"

#include <cstddef>
#include <filesystem>
#include <string>

// The settings file is a few hundred bytes; anything past this is not a settings file.
constexpr std::size_t settingsSizeLimit = std::size_t{16} << 20;

// A whole file read into memory, never more than a limit, never waiting on a pipe or device.
struct CappedRead {
    enum class Status { read, missing, failed, tooBig };
    Status status = Status::missing;
    std::string text;
    std::string why; // for `failed` and `tooBig`
    // For `read` and `tooBig`: the version of the file that was read, and whether a later
    // change is sure to show in it (isSettled).
    FileIdentity identity;
    bool settled = false;
};

CappedRead readCapped(const std::filesystem::path& file, std::size_t limit);
