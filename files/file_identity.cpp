/*
 * Turns a stat result into a comparable record of one file version and judges whether a later
 * change is sure to alter it. The order matters: fileClockNow is read first, then the status is
 * taken, and isSettled compares the two.
 */
#include "files/file_identity.h"

#include <ctime>

bool FileIdentity::operator==(const FileIdentity& other) const {
    // The access time is left out, so merely reading a file does not make it unequal.
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedSeconds == other.modifiedSeconds &&
           modifiedNanoseconds == other.modifiedNanoseconds &&
           changedSeconds == other.changedSeconds && changedNanoseconds == other.changedNanoseconds;
}

bool isSameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

FileIdentity identityOf(const struct stat& info) {
    FileIdentity identity;
    identity.device = static_cast<std::uint64_t>(info.st_dev);
    identity.inode = static_cast<std::uint64_t>(info.st_ino);
    identity.size = static_cast<std::int64_t>(info.st_size);
    identity.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    identity.modifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    identity.changedSeconds = static_cast<std::int64_t>(info.st_ctim.tv_sec);
    identity.changedNanoseconds = static_cast<std::int64_t>(info.st_ctim.tv_nsec);
    return identity;
}

FileClock fileClockNow() {
    // The kernel stamps files from its coarse clock; the fine clock can run ahead of it.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    // If the clock call fails, both fields stay zero and no file changed since 1970 counts as
    // settled.
    return FileClock{static_cast<std::int64_t>(now.tv_sec), static_cast<std::int64_t>(now.tv_nsec)};
}

bool isSettled(const FileIdentity& identity, const FileClock& before) {
    const bool wholeSeconds = identity.changedNanoseconds == 0 && identity.modifiedNanoseconds == 0;
    if (wholeSeconds) {
        // With a reading of 100 s, a change at 98 s is settled and one at 99 s is not.
        return identity.changedSeconds <= before.seconds - 2;
    }
    // Strictly earlier, since an equal time may belong to a tick still running.
    return identity.changedSeconds < before.seconds ||
           (identity.changedSeconds == before.seconds &&
            identity.changedNanoseconds < before.nanoseconds);
}
