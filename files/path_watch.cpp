#include "files/path_watch.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <system_error>
#include <unistd.h>

namespace {

// File systems whose every change is made through this machine's kernel, which then notices
// it. A network file system (changes from other machines) or a user-space one (changes behind
// the kernel's back) is not among them.
constexpr std::array<decltype(statfs::f_type), 8> localFileSystems = {
    0xEF53,     // ext2, ext3, ext4
    0x58465342, // xfs
    0x9123683E, // btrfs
    0x01021994, // tmpfs
    0x858458F6, // ramfs
    0xF2F52010, // f2fs
    0x2FC12FC1, // zfs
    0x3153464A, // jfs
};

bool isLocal(const std::filesystem::path& folder) {
    struct statfs info {};
    if (::statfs(folder.c_str(), &info) != 0) {
        return false;
    }
    for (const auto type : localFileSystems) {
        if (info.f_type == type) {
            return true;
        }
    }
    return false;
}

// A folder's entries coming and going, and the folder's own status: what can change where the
// next step of the path leads. A change inside the file is seen by the file's own watch.
constexpr std::uint32_t folderChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                        IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR |
                                        IN_DONT_FOLLOW;
// Watched on the file's inode as well as through its folder: a write through another hard link
// to it is noticed only there.
constexpr std::uint32_t fileChanges =
    IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_DONT_FOLLOW;

void closeIfOpen(int fd) {
    if (fd >= 0) {
        ::close(fd);
    }
}

} // namespace

PathWatch::PathWatch(std::filesystem::path path) : file(std::move(path)) {
    // A relative path would depend on the working folder, and one with "." or ".." steps on
    // where links lead: neither is followed step by step here.
    if (!file.is_absolute() || file != file.lexically_normal() || !file.has_filename()) {
        return;
    }
    // Mount changes are told through the mount table: something mounted over a folder on the
    // way changes where the path leads without any notice of inotify's.
    mounts = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    stopper = ::eventfd(0, EFD_CLOEXEC);
    if (mounts < 0 || stopper < 0) {
        return;
    }
    try {
        thread = std::thread([this] { watchUntilStopped(); });
    } catch (const std::system_error&) {
        // No thread: the path is never watched.
    }
}

PathWatch::~PathWatch() {
    if (thread.joinable()) {
        const std::uint64_t one = 1;
        while (::write(stopper, &one, sizeof one) < 0 && errno == EINTR) {
        }
        thread.join();
    }
    closeIfOpen(instance);
    closeIfOpen(mounts);
    closeIfOpen(stopper);
}

std::optional<std::uint64_t> PathWatch::changes() const noexcept {
    const std::uint64_t count = published.load(std::memory_order_acquire);
    if (count == 0) {
        return std::nullopt;
    }
    return count;
}

void PathWatch::watchUntilStopped() {
    watchAnew();
    for (;;) {
        std::array<pollfd, 3> waits = {
            {{stopper, POLLIN, 0}, {instance, POLLIN, 0}, {mounts, POLLPRI, 0}}};
        if (::poll(waits.data(), waits.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            published.store(0, std::memory_order_release);
            return;
        }
        if (waits[0].revents != 0) {
            return;
        }
        bool again = (waits[2].revents & (POLLPRI | POLLERR)) != 0 ||
                     (waits[1].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
        if ((waits[1].revents & POLLIN) != 0 && concernsThePath()) {
            again = true;
        }
        if (again) {
            watchAnew();
        }
    }
}

void PathWatch::watchAnew() {
    // The new watches are in place before the new count is given, so that a look at the file
    // after that count sees every change up to it, and every later change moves it on.
    const int fresh = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const bool trusted = fresh >= 0 && addWatches(fresh);
    closeIfOpen(instance);
    instance = fresh;
    published.store(trusted ? ++lastCount : 0, std::memory_order_release);
}

bool PathWatch::addWatches(int fresh) {
    watched.clear();
    std::filesystem::path folder = file.root_path();
    const auto last = std::prev(file.end());
    for (auto step = std::next(file.begin()); step != file.end(); ++step) {
        if (!isLocal(folder)) {
            return false;
        }
        const int descriptor = ::inotify_add_watch(fresh, folder.c_str(), folderChanges);
        if (descriptor < 0) {
            return false;
        }
        watched.push_back({descriptor, step->string()});
        // Looked at after its folder is watched: a change after this look is noticed there.
        const std::filesystem::path next = folder / *step;
        struct stat info {};
        if (::lstat(next.c_str(), &info) != 0) {
            // Missing: its coming is noticed in the folder; anything else is not understood.
            return errno == ENOENT;
        }
        if (S_ISLNK(info.st_mode)) {
            return false;
        }
        if (step == last) {
            if (S_ISREG(info.st_mode)) {
                const int own = ::inotify_add_watch(fresh, next.c_str(), fileChanges);
                if (own < 0) {
                    return false;
                }
                watched.push_back({own, std::string()});
            }
            return true;
        }
        if (!S_ISDIR(info.st_mode)) {
            return true; // the path leads nowhere until this entry changes
        }
        folder = next;
    }
    return true;
}

bool PathWatch::concernsThePath() {
    alignas(inotify_event) std::array<char, 4096> notices;
    bool concerns = false;
    for (;;) {
        const ssize_t got = ::read(instance, notices.data(), notices.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return concerns || errno != EAGAIN;
        }
        if (got == 0) {
            return concerns;
        }
        std::size_t at = 0;
        while (at + sizeof(inotify_event) <= static_cast<std::size_t>(got)) {
            inotify_event notice{};
            std::memcpy(&notice, notices.data() + at, sizeof notice);
            std::string_view name(notices.data() + at + sizeof notice,
                                  std::min<std::size_t>(notice.len, static_cast<std::size_t>(got) -
                                                                        at - sizeof notice));
            name = name.substr(0, name.find('\0'));
            at += sizeof notice + notice.len;
            if ((notice.mask & (IN_Q_OVERFLOW | IN_IGNORED)) != 0) {
                concerns = true;
                continue;
            }
            for (const Watched& watch : watched) {
                // The file's own watch, a folder's own status, or the entry on the way.
                if (watch.descriptor == notice.wd &&
                    (watch.next.empty() || notice.len == 0 || name == watch.next)) {
                    concerns = true;
                }
            }
        }
    }
}
