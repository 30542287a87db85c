// The settings file as the program writes it at start-up: the whole process, traced or limited
// as a player's system may limit it.
#include "tests/settings_test_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using SettingsProgram = SettingsFolder;

const std::string firstRunText = "[Background]\nColor=0\n\n[Cash]\nfreak=1200\nplayer=1200\n"
                                 "geek=1200\nmaster=1200\nchamp=1200\npinhead=1200\nuntil=600\n"
                                 "initial=1200\n\n[Card]\nback=52\n";

struct ProgramRun {
    int status = -1;
    std::string output;
};

// Runs quillane-script (after the wrapper's words) on an empty script beside the file, after
// `before` in the child; its standard output comes through a pipe, which no file-size limit
// cuts short.
template <typename Before>
ProgramRun runScript(const std::filesystem::path& ini, const std::vector<std::string>& wrapper,
                     Before before) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(channel[1], STDOUT_FILENO);
        ::close(channel[0]);
        ::close(channel[1]);
        before();
        std::vector<std::string> words = wrapper;
        for (const char* word : {QUILLANE_SCRIPT_PATH, "--ini"}) {
            words.emplace_back(word);
        }
        words.push_back(ini.string());
        words.push_back((ini.parent_path() / "empty.script").string());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(channel[1]);
    ProgramRun run;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        run.output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    ::waitpid(child, &run.status, 0);
    return run;
}

struct WriteCalls {
    int renames = 0;
    int syncs = 0;
};

// Runs quillane-script on an empty script under strace and counts its renames and syncs.
WriteCalls tracedStart(const std::filesystem::path& ini, std::string& output) {
    const std::filesystem::path trace = ini.parent_path() / "trace";
    const ProgramRun run = runScript(ini,
                                     {"strace", "-f", "-qq", "-o", trace.string(), "-e",
                                      "trace=rename,renameat,renameat2,fsync,fdatasync"},
                                     withoutLeakCheck);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
    output = run.output;
    std::ifstream calls(trace);
    WriteCalls counted;
    for (std::string line; std::getline(calls, line);) {
        counted.renames += line.find(" rename") != std::string::npos ? 1 : 0;
        counted.syncs += line.find(" fsync(") != std::string::npos ||
                                 line.find(" fdatasync(") != std::string::npos
                             ? 1
                             : 0;
    }
    std::filesystem::remove(trace);
    return counted;
}

// Start-up writes its ten values in one replacement of the file, which then holds what ten
// writes of one value each would leave. A file that holds nothing yet gets only defaults, which
// a crash cannot lose, so they are not synced to the disk; a file with a player's value is
// synced, the new file and its folder.
TEST_F(SettingsProgram, TheStartWritesTheFileInOneReplacementSyncedWhenItHoldsAChoice) {
    put(folder / "empty.script", "");
    const struct {
        std::optional<std::string> before;
        std::string after;
        int syncs;
    } cases[] = {
        {std::nullopt, firstRunText, 0},
        {"", firstRunText, 0},
        {"[Cash]\nplayer=5000\n",
         "[Cash]\nplayer=5000\nfreak=1200\ngeek=1200\nmaster=1200\nchamp=1200\n"
         "pinhead=1200\nuntil=600\ninitial=1200\n\n[Background]\nColor=0\n\n[Card]\nback=52\n",
         2},
        {"[Card]\nback=52\n",
         "[Card]\nback=52\n\n[Background]\nColor=0\n\n[Cash]\nfreak=1200\nplayer=1200\n"
         "geek=1200\nmaster=1200\nchamp=1200\npinhead=1200\nuntil=600\ninitial=1200\n",
         2},
    };
    for (const auto& start : cases) {
        std::filesystem::remove(ini());
        if (start.before) {
            put(ini(), *start.before);
        }
        std::string output;
        const WriteCalls calls = tracedStart(ini(), output);
        const std::string name = start.before ? "\"" + *start.before + "\"" : "no file";
        EXPECT_EQ(contents(ini()), start.after) << name;
        EXPECT_EQ(calls.renames, 1) << name;
        EXPECT_EQ(calls.syncs, start.syncs) << name;
    }
}

// A crash just after a first start's unsynced write leaves the file whole, empty (the rename
// reached the disk, the text did not) or missing (neither did). Each of them starts the next
// run with every default, and that start writes the whole file again.
TEST_F(SettingsProgram, AStartAfterACrashThatLostTheFirstWriteHasTheDefaults) {
    put(folder / "empty.script", "");
    for (const std::optional<std::string>& left :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>(firstRunText)}) {
        std::filesystem::remove(ini());
        if (left) {
            put(ini(), *left);
        }
        const ProgramRun run = runScript(ini(), {}, [] {});
        const std::string name = left ? "\"" + *left + "\"" : "no file";
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << name;
        for (const char* shown :
             {"\"you\": 1200, \"freak\": 1200, \"geek\": 1200, \"master\": 1200, "
              "\"champ\": 1199, \"pinhead\": 1198}",
              "\"initialcash\": 1200, \"untilcash\": 600",
              "\"backgroundindex\": 0, \"backimage\": 52"}) {
            EXPECT_NE(run.output.find(shown), std::string::npos) << name << ": " << shown;
        }
        EXPECT_EQ(contents(ini()), firstRunText) << name;
    }
}

// Under a file-size limit smaller than the file, the write fails with an error that the start
// line carries; the program is not killed by SIGXFSZ and the old file stays whole.
TEST_F(SettingsProgram, AFileSizeLimitFailsTheWriteWithAnError) {
    put(folder / "empty.script", "");
    const std::string before = "[Cash]\nplayer=5000\n";
    put(ini(), before);
    const ProgramRun run = runScript(ini(), {}, [] {
        const rlimit small{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &small);
    });
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status);
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    const std::string& output = run.output;
    EXPECT_NE(output.find("File too large"), std::string::npos) << output;
    EXPECT_EQ(contents(ini()), before);
    EXPECT_EQ(names(),
              (std::set<std::string>{"empty.script", "quillane.ini", "quillane.ini.lock"}));
}

} // namespace
