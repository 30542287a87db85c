#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Tells without a system call whether what a path leads to may have changed since an earlier
// look: a thread of its own waits for the kernel's change notices (inotify) of the file and of
// every folder on its way down from the root, and of the mounts, and counts those that concern
// the path. While the count stands still, a status taken of the path earlier is still its
// status.
//
// A change reaches the count as soon as that thread has woken, a few microseconds after it was
// made; an ask in between is answered as if it had come just before the change.
//
// Where notices cannot be trusted to cover every change, the path is not watched and every ask
// must look at the file itself: a symbolic link on the way (its target's folders are not
// watched), a file system whose changes may come from elsewhere (a network or user-space one:
// only local ones are trusted), a folder that cannot be watched, or no inotify at all.
class PathWatch {
public:
    // Starts watching `file`; until the watch is set up, the path counts as not watched.
    explicit PathWatch(std::filesystem::path file);
    // Stops the thread and ends the watch.
    ~PathWatch();
    PathWatch(const PathWatch&) = delete;
    PathWatch& operator=(const PathWatch&) = delete;

    // While the path is watched, a number that changes whenever what the path leads to may have
    // changed, and is never given again for another state; nothing while it is not watched.
    std::optional<std::uint64_t> changes() const noexcept;

private:
    // One inotify watch: a folder on the way, whose entry `next` leads on toward the file, or
    // the file itself (`next` empty).
    struct Watched {
        int descriptor = -1;
        std::string next;
    };

    void watchUntilStopped();
    // Sets up the watches anew on a fresh inotify instance, then gives a new count; gives
    // nothing (not watched) when they cannot be trusted.
    void watchAnew();
    bool addWatches(int instance);
    // Reads the notices waiting on the instance; true when one concerns the path.
    bool concernsThePath();

    const std::filesystem::path file;
    // 0 while not watched; else the count, which only grows.
    std::atomic<std::uint64_t> published{0};
    std::uint64_t lastCount = 0;
    int instance = -1;
    int mounts = -1;
    int stopper = -1;
    std::vector<Watched> watched;
    std::thread thread;
};
