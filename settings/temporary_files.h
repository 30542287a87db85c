#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The temporary files that carry a new text of a file until they are renamed over it: hidden,
// in the same folder, named after the file with a random part (".quillane.ini.Ab3xYz.tmp").

// The name pattern for mkstemps: six X's for the random part, then the suffix.
std::string temporaryPattern(const std::filesystem::path& file);
inline constexpr int temporarySuffixLength = 4; // ".tmp"

// True for a name that a temporary file of `fileName` has, also in the form of earlier versions
// (".quillane.ini.<process>.<count>.tmp").
bool isTemporaryName(std::string_view name, std::string_view fileName);

// Removes what killed writes left behind in the file's folder. With `anyAge` false, another
// write may be running at the same time, so only what is older than a minute goes; no write
// takes that long. Nothing that cannot be removed counts as a failure.
void removeLeftovers(const std::filesystem::path& file, bool anyAge);
