/*
 * Races six writers on one settings file, first as forked processes and then as threads, and
 * checks that no key is lost, doubled or briefly absent. Each writer counts a key of its own up to
 * 40, so the final values don't depend on how the writes interleave. The file's text is judged
 * only after the children are reaped or the threads joined.
 */
#include "settings/settings_file.h"
#include "tests/settings_test_folder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int writers = 6;
constexpr int writesEach = 40;

std::string keyOf(int writer) {
    return "writer" + std::to_string(writer);
}

// Writes its own key with 1 .. writesEach and ends as the program does; false at the first
// refused write.
bool writeOwnKey(const SettingsFile& settings, int writer) {
    for (int value = 1; value <= writesEach; ++value) {
        // A returned value is an error, so an empty result means the write was accepted.
        if (settings.writeint("Cash", keyOf(writer), value)) {
            return false;
        }
    }
    // An accepted write may still be waiting for the lock; finish() reports a change that never
    // reached the file.
    return !settings.finish();
}

// The same in a copy of the game: through a settings file of its own, gone before the copy ends.
bool writeOwnKeyAsACopy(const std::filesystem::path& file, int writer) {
    const SettingsFile settings(file);
    return writeOwnKey(settings, writer);
}

// Forks a process that runs the work and ends with its verdict.
template <typename Work>
pid_t spawn(Work work) {
    const pid_t child = ::fork();
    // _exit keeps the child from returning into the test runner and from flushing output buffers
    // copied from the parent.
    if (child == 0) {
        ::_exit(work() ? 0 : 1);
    }
    return child;
}

bool succeeded(pid_t child) {
    int status = 0;
    // A child ended by a signal fails WIFEXITED, so a crash counts as a failure too.
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

using SettingsConcurrency = SettingsFolder;

// Every key present with its last value, each exactly once, under a single header.
void expectWellFormed(const std::string& text, const SettingsFile& settings) {
    EXPECT_EQ(std::count(text.begin(), text.end(), '['), 1) << text;
    // One header and six keys make 7 lines; as each key must also be found below, no line is left
    // for a duplicate.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + writers) << text;
    for (int writer = 0; writer < writers; ++writer) {
        EXPECT_EQ(settings.readint("Cash", keyOf(writer), -1), writesEach) << keyOf(writer);
    }
}

TEST_F(SettingsConcurrency, ProcessesCreatingTheFileTogetherLoseNoKey) {
    const SettingsFile settings(ini());
    std::vector<pid_t> children;
    for (int writer = 0; writer < writers; ++writer) {
        // Capturing the loop variable by reference works here because fork gives the child its own
        // copy of it.
        children.push_back(spawn([&] { return writeOwnKeyAsACopy(ini(), writer); }));
    }
    for (pid_t child : children) {
        EXPECT_TRUE(succeeded(child));
    }
    expectWellFormed(contents(ini()).value_or(""), settings);
}

TEST_F(SettingsConcurrency, AReaderNeverSeesAHalfWrittenFile) {
    const SettingsFile settings(ini());
    // With every key stored as 0 beforehand, the reader's default of -1 can only mean a missing
    // key.
    for (int writer = 0; writer < writers; ++writer) {
        ASSERT_EQ(settings.writeint("Cash", keyOf(writer), 0), std::nullopt);
    }
    std::vector<pid_t> children;
    for (int writer = 0; writer < writers; ++writer) {
        children.push_back(spawn([&] { return writeOwnKeyAsACopy(ini(), writer); }));
    }
    const pid_t reader = spawn([&] {
        for (int round = 0; round < 300; ++round) {
            for (int writer = 0; writer < writers; ++writer) {
                if (settings.readint("Cash", keyOf(writer), -1) < 0) {
                    return false;
                }
            }
        }
        return true;
    });
    for (pid_t child : children) {
        EXPECT_TRUE(succeeded(child));
    }
    EXPECT_TRUE(succeeded(reader)) << "a key was missing while the others wrote";
    expectWellFormed(contents(ini()).value_or(""), settings);
}

TEST_F(SettingsConcurrency, ThreadsOfOneProcessWaitForEachOther) {
    const SettingsFile settings(ini());
    std::vector<std::thread> threads;
    // Elements of vector<bool> share bytes, so threads setting neighbours would race; chars are
    // separate objects.
    std::vector<char> done(writers, 0);
    for (int writer = 0; writer < writers; ++writer) {
        // The writer number is copied, since the loop changes it while the thread runs.
        threads.emplace_back([&, writer] { done[writer] = writeOwnKey(settings, writer); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(std::count(done.begin(), done.end(), 1), writers);
    expectWellFormed(contents(ini()).value_or(""), settings);
}

} // namespace
