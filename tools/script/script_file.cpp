/*
 * Feeds a script file to an istream through one fixed buffer. open() vets the file and sets the
 * byte budget in `left`; the stream then calls underflow() when the buffer is used up. Until
 * open() succeeds `left` is 0, so reading gives end of input at once.
 */
#include "tools/script/script_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

ScriptFileBuffer::~ScriptFileBuffer() {
    // The descriptor of a file refused after opening is also kept until here.
    if (fd >= 0) {
        ::close(fd);
    }
}

std::optional<std::string> ScriptFileBuffer::open(const std::string& path, std::size_t limit) {
    // O_NONBLOCK keeps the opening of a FIFO from waiting for a writer.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return std::generic_category().message(errno);
    }
    struct stat info {};
    // Asking about the descriptor, not the path, makes the checks apply to the very file that will
    // be read.
    if (::fstat(fd, &info) != 0) {
        return std::generic_category().message(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return std::generic_category().message(EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        return std::string("it is not a regular file");
    }
    if (static_cast<std::size_t>(info.st_size) > limit) {
        return "it is larger than " + std::to_string(limit) + " bytes";
    }
    // One byte past the limit shows a file that grew after fstat; the stream ends there.
    left = limit + 1;
    return std::nullopt;
}

ScriptFileBuffer::int_type ScriptFileBuffer::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    if (fd < 0 || left == 0) {
        return traits_type::eof();
    }
    for (;;) {
        // Asking for at most `left` bytes keeps the subtraction below from wrapping around.
        const ssize_t got = ::read(fd, buffer.data(), std::min(buffer.size(), left));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return traits_type::eof();
        }
        left -= static_cast<std::size_t>(got);
        setg(buffer.data(), buffer.data(), buffer.data() + got);
        return traits_type::to_int_type(*gptr());
    }
}
