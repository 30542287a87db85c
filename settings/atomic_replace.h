#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Gives the file the new text through a temporary file in the same folder that is flushed to
// disk and renamed over it, so that after a crash or a power loss at any moment the file holds
// either its old or its new text in whole. The file keeps its permission bits. Nothing on
// success; otherwise why not, and neither the file nor a temporary file is left changed.
std::optional<std::string> replaceAtomically(const std::filesystem::path& file,
                                             std::string_view text);
