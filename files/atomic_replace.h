#pragma once

#include "files/file_identity.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What a replace did: why it failed, or the version of the file it left.
struct Replacement {
    std::optional<std::string> failure;
    FileIdentity identity; // on success
    bool settled = false;  // see isSettled
};

// Whether a replacement waits until its text is on the disk.
enum class Flush {
    // The file holds either its old or its new text in whole after a crash or a power loss at
    // any moment.
    toDisk,
    // For a text that holds nothing worth keeping over the old one: after a crash the file may
    // also be empty, but never a mix of the two texts.
    no,
};

// Gives the file the new text through a temporary file in the same folder (random name,
// exclusive creation, so that nothing planted under a foreseeable name is ever written through)
// that is flushed to disk as `flush` says (the file, then the folder after the rename) and
// renamed over it. The file keeps its permission bits and, when root writes it, its owner; a new
// file is readable by its owner only, who is the owner of its folder when root makes it
// (giveToFolderOwner). On failure
// neither the file nor a temporary file is left changed.
Replacement replaceAtomically(const std::filesystem::path& file, std::string_view text,
                              Flush flush = Flush::toDisk);

// A file-size limit (ulimit -f) would kill the program with SIGXFSZ in the middle of a write;
// ignored, the write fails with "File too large" and the file stays as it was. Programs that
// write files call it once at their start.
void ignoreFileSizeSignal();
