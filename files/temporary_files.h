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

// Removes what killed writes left behind in the file's folder, and only what is sure to be
// abandoned: every writer holds a lock on its own temporary file until the file is renamed, so
// a temporary file that can be locked has no writer any more. Only regular files of the
// writer's own under a temporary name go; what another user or a link put there stays. Nothing
// that cannot be removed counts as a failure.
void removeLeftovers(const std::filesystem::path& file);
