// Copies of the game writing one settings file at once, as real processes: one of them stopped
// by strace after it wrote its temporary file and before its rename, with the lock held. No
// change that a copy was told it made may be missing from the file at the end.
#include "settings/settings_file.h"
#include "tests/settings_test_folder.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The stat letter of a process ('t' or 'T' when stopped), or nothing once it is gone.
char processState(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const std::size_t close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? '\0' : text[close + 2];
}

bool isStopped(pid_t pid) {
    const char state = processState(pid);
    return state == 't' || state == 'T';
}

bool hasTemporaryFile(const std::filesystem::path& ini) {
    for (const auto& entry : std::filesystem::directory_iterator(ini.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("." + ini.filename().string() + ".", 0) == 0 && name.size() > 4 &&
            name.compare(name.size() - 4, 4, ".tmp") == 0) {
            return true;
        }
    }
    return false;
}

// quillane-script started under strace, which stops it (SIGSTOP) when its first fsync returns:
// the new text is in its temporary file, the rename is still to come, the lock is held. The file
// already holds a value of the player's (the initial cash, at its default), so the copy's write of
// the other defaults is synced: a file of nothing but defaults is written without a sync.
class StoppedCopy {
public:
    StoppedCopy(const std::filesystem::path& ini, const std::filesystem::path& script) {
        std::ofstream(ini, std::ios::binary | std::ios::trunc) << "[Cash]\ninitial=1200\n";
        tracer = ::fork();
        if (tracer == 0) {
            const int log = ::open((ini.parent_path() / "a.out").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            ::dup2(log, STDOUT_FILENO);
            ::dup2(log, STDERR_FILENO);
            withoutLeakCheck();
            ::execlp("strace", "strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync", "-e",
                     "inject=fsync:signal=SIGSTOP:when=1", QUILLANE_SCRIPT_PATH, "--ini",
                     ini.c_str(), script.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Stopped where it should be: its temporary file is there. (strace also stops it for
        // a moment when it starts.)
        for (int tries = 0; tries < 1000 && game <= 0; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::ifstream children("/proc/" + std::to_string(tracer) + "/task/" +
                                   std::to_string(tracer) + "/children");
            pid_t child = 0;
            if (children >> child && isStopped(child) && hasTemporaryFile(ini)) {
                game = child;
            }
        }
    }
    ~StoppedCopy() {
        if (tracer > 0) {
            ::kill(tracer, SIGKILL);
            ::waitpid(tracer, nullptr, 0);
        }
        if (game > 0) {
            ::kill(game, SIGKILL);
        }
    }
    StoppedCopy(const StoppedCopy&) = delete;
    StoppedCopy& operator=(const StoppedCopy&) = delete;

    bool stopped() const { return game > 0; }
    // A SIGCONT that comes while strace still delivers the stop is undone by it: sent until
    // the game runs.
    void resume() const {
        for (int tries = 0; tries < 500; ++tries) {
            ::kill(game, SIGCONT);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!isStopped(game)) {
                return;
            }
        }
    }
    // The wait status of strace, which ends as the game does: 0 when it ran to its end.
    int finished() {
        int status = -1;
        if (::waitpid(tracer, &status, 0) != tracer) {
            status = -1;
        }
        tracer = -1;
        return status;
    }

private:
    pid_t tracer = -1;
    pid_t game = -1;
};

// Runs quillane-script on the script; its standard output arrives on `output`.
pid_t startCopy(const std::filesystem::path& ini, const std::filesystem::path& script,
                int& output) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(channel[1], STDOUT_FILENO);
        ::close(channel[0]);
        ::close(channel[1]);
        ::execl(QUILLANE_SCRIPT_PATH, QUILLANE_SCRIPT_PATH, "--ini", ini.c_str(), script.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(channel[1]);
    output = channel[0];
    return child;
}

// Reads from the descriptor until `lines` lines have come or it ends.
std::string readLines(int fd, int lines) {
    std::string text;
    char buffer[4096];
    while (std::count(text.begin(), text.end(), '\n') < lines) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

bool exitedWell(pid_t child) {
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

using SettingsCopies = SettingsFolder;

// The first start of copy A stops before its rename; copy B, started meanwhile, chooses the
// palm tree card back and is told at once that it is done. When A goes on, its rename must not
// take B's card back away: B writes it again under the lock, over A's version.
TEST_F(SettingsCopies, AStoppedWriterDoesNotUndoTheChangeOfTheCopyThatWaitedForIt) {
    put(folder / "a.script", "");
    put(folder / "b.script", "cardback 1\n");
    StoppedCopy a(ini(), folder / "a.script");
    ASSERT_TRUE(a.stopped()) << "strace could not stop the first copy";

    int output = -1;
    const pid_t b = startCopy(ini(), folder / "b.script", output);
    ASSERT_GT(b, 0);
    // Long enough for a copy that gives up waiting after two seconds to write without the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    a.resume();
    EXPECT_EQ(a.finished(), 0) << contents(folder / "a.out").value_or("");
    const std::string lines = readLines(output, 3);
    EXPECT_TRUE(exitedWell(b)) << lines;
    EXPECT_NE(lines.find("\"backimage\": 53"), std::string::npos) << lines;
    ::close(output);
    const SettingsFile settings(ini());
    EXPECT_EQ(settings.readint("Card", "back", 0), 53) << contents(ini()).value_or("");
    EXPECT_EQ(settings.readint("Cash", "initial", 0), 1200) << contents(ini()).value_or("");
}

// While A is stopped, many copies write one key of their own each and are told they made it.
// Every one of those keys, and A's ten, are in the file at the end; no write failed.
TEST_F(SettingsCopies, ManyCopiesWaitingForAStoppedWriterLoseNoKey) {
    constexpr int copies = 60;
    put(folder / "a.script", "");
    StoppedCopy a(ini(), folder / "a.script");
    ASSERT_TRUE(a.stopped()) << "strace could not stop the first copy";
    std::filesystem::remove(folder / "a.out"); // the folder holds only the settings at the end

    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    std::vector<pid_t> children;
    for (int copy = 0; copy < copies; ++copy) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(told[0]);
            int status = 1;
            {
                // Gone before the copy exits, as at the end of the game.
                const SettingsFile settings(ini());
                if (!settings.writeint("Copies", "copy" + std::to_string(copy), copy)) {
                    (void)!::write(told[1], "t", 1);
                    status = settings.finish() ? 2 : 0;
                }
            }
            ::_exit(status);
        }
        children.push_back(child);
    }
    ::close(told[1]);
    int confirmed = 0;
    char byte = 0;
    const auto start = std::chrono::steady_clock::now();
    while (confirmed < copies && ::read(told[0], &byte, 1) == 1) {
        ++confirmed;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500))
        << "the copies waited for the lock";
    ::close(told[0]);
    a.resume();
    EXPECT_EQ(a.finished(), 0);
    int failed = 0;
    for (const pid_t child : children) {
        failed += exitedWell(child) ? 0 : 1;
    }
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(confirmed, copies);

    const SettingsFile settings(ini());
    int lost = 0;
    for (int copy = 0; copy < copies; ++copy) {
        lost += settings.readint("Copies", "copy" + std::to_string(copy), -1) == copy ? 0 : 1;
    }
    EXPECT_EQ(lost, 0) << contents(ini()).value_or("");
    EXPECT_EQ(settings.readint("Cash", "until", 0), 600) << "the stopped copy's own write";
    const std::set<std::string> left = names();
    EXPECT_EQ(left, (std::set<std::string>{"a.script", "quillane.ini", "quillane.ini.lock"}));
}

} // namespace
