#pragma once

#include <cstdint>
#include <sys/stat.h>

// Which file a path led to and in which version: device and inode tell the file (a replace by
// rename gives a new inode), size and the modification and change times with nanoseconds tell
// the version (a change in place moves the change time on).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const FileIdentity& other) const;
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

FileIdentity identityOf(const struct stat& info);

// Whether two statuses are of one file: the same device and inode, whatever its version.
bool isSameFile(const struct stat& a, const struct stat& b);

// The clock that file times are taken from, read before the file's status is taken.
struct FileClock {
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
};
FileClock fileClockNow();

// True when no later change of the file can leave this identity as it is: its change time lies
// before the clock reading `before`, taken before the status was. A change within the same tick
// of the clock as the last one could otherwise keep every field the same. On file systems that
// keep whole seconds only (no nanoseconds) two seconds must lie between.
bool isSettled(const FileIdentity& identity, const FileClock& before);
