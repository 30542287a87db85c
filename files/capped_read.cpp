/*
 * Reads a regular file whole into memory, up to a byte limit, and reports the outcome as a status
 * with a reason. Kind and size are checked on the open descriptor, so they belong to the same file
 * that is then read, even if the name is moved to another. The size from fstat is just a first
 * guess: the loop reads until end of file or until the limit is passed.
 */
#include "files/capped_read.h"

#include "core/translation.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::string errorText(int code) {
    return std::generic_category().message(code);
}

// Builds a fresh result, so assigning it over a half-filled one also drops the text read so far.
CappedRead failure(CappedRead::Status status, std::string why) {
    CappedRead result;
    result.status = status;
    result.why = std::move(why);
    return result;
}

} // namespace

CappedRead readCapped(const std::filesystem::path& file, std::size_t limit) {
    // Non-blocking, so that a named pipe in the file's place cannot stall the game.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist there
        // either.
        const bool absent = errno == ENOENT || errno == ENOTDIR;
        return failure(absent ? CappedRead::Status::missing : CappedRead::Status::failed,
                       errorText(errno));
    }
    CappedRead result;
    // Taken before fstat, since isSettled below compares the file's identity with this moment.
    const FileClock before = fileClockNow();
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result = failure(CappedRead::Status::failed, errorText(errno));
    } else if (S_ISDIR(info.st_mode)) {
        result = failure(CappedRead::Status::failed, errorText(EISDIR));
    } else if (!S_ISREG(info.st_mode)) {
        //: Why a file cannot be used, after a colon in a longer notice; "it" is the file.
        result =
            failure(CappedRead::Status::failed, translated("Files", "it is not a regular file"));
    } else if (static_cast<std::size_t>(info.st_size) > limit) {
        result = failure(CappedRead::Status::tooBig, "");
    } else {
        result.status = CappedRead::Status::read;
        // One byte more than the limit shows a file that grew after fstat.
        result.text.resize(static_cast<std::size_t>(info.st_size) + 1);
        std::size_t used = 0;
        for (;;) {
            // A full buffer means the file has outgrown its size from fstat. With a limit of 100
            // and a size of 10, the buffer goes from 11 to 86 and then to 101 bytes; filling all
            // 101 proves the file too big, while exactly 100 bytes still pass.
            if (used == result.text.size()) {
                if (used > limit) {
                    result = failure(CappedRead::Status::tooBig, "");
                    break;
                }
                // As used is at most limit here, the new size is larger than used. The next read
                // therefore asks for at least one byte, and a result of 0 can only mean end of
                // file.
                result.text.resize(std::min(limit + 1, used * 2 + 64));
            }
            const ssize_t got = ::read(fd, result.text.data() + used, result.text.size() - used);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                result = failure(CappedRead::Status::failed, errorText(errno));
                break;
            }
            if (got == 0) {
                // Cuts off the unused tail, which holds zero bytes and not file content.
                result.text.resize(used);
                break;
            }
            used += static_cast<std::size_t>(got);
        }
    }
    ::close(fd);
    // Set after the loop because failure() replaces the whole result. The identity comes from the
    // fstat made before reading.
    if (result.status == CappedRead::Status::read || result.status == CappedRead::Status::tooBig) {
        result.identity = identityOf(info);
        result.settled = isSettled(result.identity, before);
    }
    if (result.status == CappedRead::Status::tooBig) {
        //: %1 is a number of bytes, always a large one (16777216).
        result.why = withArguments(translated("Files", "it is larger than %1 bytes"),
                                   {std::to_string(limit)});
    }
    return result;
}
