// Real processes on one history file: quillane-script killed with SIGKILL in the middle of its
// writes, and two copies recording into the same file at the same time.
#include "tests/history_from_log.h"
#include "tests/history_samples.h"
#include "tests/history_session.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// Spawns the built script program as child processes on one SQLite history file, then inspects
// what they left in it. A generated script goes into a temporary folder, each child plays it under
// its own clock value, and the parent either kills the child or waits for it to end. The file is
// examined only after the children have been reaped, so nobody is writing to it by then. The
// totals it keeps are compared with figures rebuilt from its hand rows and, for two concurrent
// children, also with the same script replayed inside the test process.
extern char** environ;

namespace {
// Hands played to their end by calls, now and then a new match that drops the hand in play.
std::string callingScript(int rounds) {
    std::string script;
    // Counting from 1 puts the extra lines after rounds 40, 80 and so on, so 400 rounds give 2400
    // lines of hands and ten match changes.
    for (int round = 1; round <= rounds; ++round) {
        script += "deal\ncall\ncall\ncall\ncall\ncall\n";
        if (round % 40 == 0) {
            script += "call\nnewgame yes\n";
        }
    }
    return script;
}

// Its standard error, where it tells what the history has to say, goes to `errors`.
pid_t startScript(const std::filesystem::path& script, const std::filesystem::path& ini,
                  const std::filesystem::path& history, std::uint32_t clock,
                  const std::filesystem::path& errors = "/dev/null") {
    const std::string clockText = std::to_string(clock);
    const std::vector<std::string> arguments = {
        QUILLANE_SCRIPT_PATH, "--ini",          ini.string(),   "--clock", clockText,
        "--history",          history.string(), script.string()};
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // These pointers lead into the strings of `arguments`, which must therefore stay complete
        // and unchanged until the spawn has returned.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t child = -1;
    // posix_spawn does not search PATH, so argv[0] has to be a usable path. It returns an error
    // number instead of setting errno, and `child` counts only when that number is 0.
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? child : -1;
}

int waitFor(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child) {
        return -1;
    }
    // A death by signal is folded into the shell's convention: SIGKILL is 9, so a killed child
    // gives 137, apart from the -1 of a failed wait.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// What the script makes of the figures, played in this process without a history.
LogFigures playedHere(const std::string& script, std::uint32_t clock) {
    TempFolder folder;
    RecordingView view;
    // The same clock value as the child's is what makes this replay comparable with the child's
    // game; no history path is passed, so the shared file is not touched.
    ScriptSession session(view, folder / "quillane.ini", clock);
    EXPECT_TRUE(session.start());
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        session.run(parseScriptLine(line).command);
    }
    return figuresFromLog(session.log());
}

// The file can be read, passes SQLite's own check, and its totals are those of its hands.
void expectWhole(const std::filesystem::path& file, const std::string& when) {
    EXPECT_EQ(queryText(file, "PRAGMA integrity_check"), "ok") << when;
    HistoryDatabase reader(file);
    const HistoryTotals totals = reader.totals();
    ASSERT_TRUE(totals.available) << when;
    // A reader opening the file after a kill must have nothing to report, so recovery has to pass
    // without a notice.
    EXPECT_TRUE(reader.takeNotices().empty()) << when;
    // The rebuilt figures come from addHand alone, without addMatch, so seats and the best hand
    // are compared but not the match counts by level.
    const Statistics recorded = figuresOfRecordedHands(file);
    for (const std::int32_t code : allSeats) {
        EXPECT_EQ(totals.figures.seat(code), recorded.seat(code))
            << when << ", " << seatInfo(code).name;
    }
    EXPECT_EQ(totals.figures.best, recorded.best) << when;
}

TEST(HistoryProcessTest, KillNineInTheMiddleOfWritingLosesAtMostTheHandInPlay) {
    TempFolder folder;
    const std::filesystem::path script = folder / "long.script";
    // 100000 rounds make 605000 lines, meant to keep a child busy well past the longest wait of
    // 700 ms.
    std::ofstream(script) << callingScript(100000);
    const std::filesystem::path history = folder / "history.sqlite3";
    std::int64_t handsBefore = 0;
    int killed = 0;
    for (const int waitMs : {40, 90, 160, 250, 400, 700}) {
        // Each child continues in the file its killed predecessor left; the clock runs from 47 to
        // 707, so no two children get the same one.
        const pid_t child = startScript(script, folder / "quillane.ini", history, 7u + waitMs);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        ::kill(child, SIGKILL);
        killed += waitFor(child) == 128 + SIGKILL ? 1 : 0;
        const std::string when = "after the kill at " + std::to_string(waitMs) + " ms";
        if (!std::filesystem::exists(history)) {
            // A missing file is acceptable only while no earlier child has left hands behind.
            EXPECT_EQ(handsBefore, 0) << when; // killed before anything was written
            continue;
        }
        expectWhole(history, when);
        const std::int64_t hands = queryNumber(history, "SELECT count(*) FROM hands");
        EXPECT_GE(hands, handsBefore) << when << ": no hand recorded before is lost";
        handsBefore = hands;
    }
    // A child that finished early would have exited normally, and its round would have tested no
    // interruption at all.
    EXPECT_EQ(killed, 6) << "every copy was killed before its script ended";
    EXPECT_GT(handsBefore, 0);
}

TEST(HistoryProcessTest, TwoCopiesRecordingIntoOneFileLoseNoHand) {
    TempFolder folder;
    const std::filesystem::path script = folder / "hands.script";
    const std::string text = callingScript(400);
    std::ofstream(script) << text;
    const std::filesystem::path history = folder / "history.sqlite3";
    const pid_t first =
        startScript(script, folder / "first.ini", history, 1001, folder / "first.errors");
    // Both children are started before either is waited for, so that their writing can overlap.
    // Settings and error files are separate, which leaves the history as the only file both write
    // to.
    const pid_t second =
        startScript(script, folder / "second.ini", history, 2002, folder / "second.errors");
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_EQ(waitFor(first), 0);
    EXPECT_EQ(waitFor(second), 0);
    for (const char* errors : {"first.errors", "second.errors"}) {
        std::ifstream told(folder / errors);
        const std::string text((std::istreambuf_iterator<char>(told)),
                               std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "") << "nothing to tell the player";
    }

    const LogFigures one = playedHere(text, 1001);
    const LogFigures two = playedHere(text, 2002);
    // Guards against a comparison that would pass because hardly any hands were played.
    ASSERT_GT(one.hands, 100);
    EXPECT_EQ(queryNumber(history, "SELECT count(*) FROM hands"), one.hands + two.hands);
    // Holds only if no match row stands without a hand, even when two writers add matches side by
    // side.
    EXPECT_EQ(queryNumber(history, "SELECT count(*) FROM matches"),
              queryNumber(history, "SELECT count(DISTINCT match) FROM hands"));
    HistoryDatabase reader(history);
    const HistoryTotals totals = reader.totals();
    ASSERT_TRUE(totals.available);
    for (const std::int32_t code : allSeats) {
        SeatFigures both = one.figures.seat(code);
        addFigures(both, two.figures.seat(code));
        EXPECT_EQ(totals.figures.seat(code), both) << seatInfo(code).name;
    }
    expectWhole(history, "after both");
}
} // namespace
