#pragma once

#include <filesystem>
#include <string>

// A private folder for the files of one run (a replay's own settings file and its lock), under
// $TMPDIR or /tmp: "quillane-run-XXXXXX", for its owner only. It holds a lock for its lifetime
// and goes with the object. A run ended by a signal cannot remove it, so every new one first
// removes the folders of the same user whose lock is free: their run is over.
class RunFolder {
public:
    RunFolder();
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    // False when no folder could be made; `failure` says why.
    bool valid() const { return !folder.empty(); }
    const std::filesystem::path& path() const { return folder; }
    const std::string& failure() const { return why; }

    // Removes the folders of ended runs under `base`.
    static void removeEnded(const std::filesystem::path& base);

private:
    std::filesystem::path folder;
    std::string why;
    int lockFd = -1;
};
