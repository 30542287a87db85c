// Saves of a large replay killed with SIGKILL in the middle of their writing, then one more save
// beside what they left.
#include "files/temporary_files.h"
#include "files/write_target.h"
#include "tests/script_test_support.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
std::vector<std::string> temporaryFilesIn(const std::filesystem::path& folder,
                                          const std::string& of) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (isTemporaryName(name, of)) {
            names.push_back(name);
        }
    }
    return names;
}

TEST(KilledSave, TheNextSaveRemovesWhatKilledSavesLeftAndOnlyThat) {
    TempFolder folder;
    const std::filesystem::path replay = folder / "big.script";
    const std::string text(50 << 20, 'c');
    int killed = 0;
    for (int round = 0; round < 8; ++round) {
        const std::vector<std::string> before = temporaryFilesIn(folder / "", "big.script");
        const pid_t child = ::fork();
        if (child == 0) {
            for (;;) {
                (void)replaceWholeFile(replay, text);
            }
        }
        ASSERT_GT(child, 0);
        // Killed once a temporary file of its own holds some of the text.
        for (int waited = 0; waited < 20000; ++waited) {
            bool writing = false;
            for (const std::string& name : temporaryFilesIn(folder / "", "big.script")) {
                std::error_code error;
                writing =
                    writing || (std::find(before.begin(), before.end(), name) == before.end() &&
                                std::filesystem::file_size(folder / name, error) > 1000000);
            }
            if (writing) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        killed += WIFSIGNALED(status) ? 1 : 0;
    }
    EXPECT_EQ(killed, 8);
    // Each save removed what the kill before it left; the last kill's file is there.
    ASSERT_EQ(temporaryFilesIn(folder / "", "big.script").size(), 1u);

    // A save in progress holds its file's lock; another user's file stays where it is.
    const std::filesystem::path live = folder / ".big.script.LiveAb.tmp";
    const int liveFd = ::open(live.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(liveFd, 0);
    ASSERT_EQ(::flock(liveFd, LOCK_EX), 0);
    const std::filesystem::path others = folder / ".big.script.Other1.tmp";
    std::ofstream(others) << "x";
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
    }
    std::ofstream(folder / ".notes.txt.Abcdef.tmp") << "another file's";

    ASSERT_EQ(replaceWholeFile(replay, "# version 2\ndeal\n"), std::nullopt);
    EXPECT_EQ(readFile(replay), "# version 2\ndeal\n");
    std::vector<std::string> left = temporaryFilesIn(folder / "", "big.script");
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = {".big.script.LiveAb.tmp"};
    if (asRoot) {
        expected.push_back(".big.script.Other1.tmp");
    }
    EXPECT_EQ(left, expected);
    EXPECT_TRUE(std::filesystem::exists(folder / ".notes.txt.Abcdef.tmp"));
    ::close(liveFd);
}
} // namespace
