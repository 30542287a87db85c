#pragma once

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

// Another process that holds the lock on a file until the test ends (or for the given seconds),
// as a second copy of the game or a hostile user would. Stopped, it stands for a copy that sits
// in a debugger or was stopped with Ctrl+Z.
class LockHolder {
public:
    LockHolder(const std::filesystem::path& lockFile, unsigned seconds) {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            const int fd = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(ready[1], "L", 1) != 1) {
                ::_exit(1);
            }
            ::sleep(seconds);
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        holding = child > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~LockHolder() {
        if (child > 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool holds() const { return holding; }
    void stop() const { ::kill(child, SIGSTOP); }

private:
    pid_t child = -1;
    bool holding = false;
};

// Runs the work in a child process that is killed when it takes longer than the limit, so that
// a write that hangs fails the test instead of stopping it. True when the work ended in time
// and returned true.
template <typename Work>
bool finishesWithin(unsigned seconds, Work work) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}
