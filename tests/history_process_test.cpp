// Real processes on one history file: quillane-script killed with SIGKILL in the middle of its
// writes, two copies recording into the same file at the same time, a file that another
// program holds while the game plays and quits, and a long upgrade beside a copy that records.
#include "history/schema.h"
#include "tests/history_from_log.h"
#include "tests/history_samples.h"
#include "tests/history_session.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Runs the game's script player in child processes, or forks this one, against a history file in a
// temporary folder, then judges the file with SQL queries and with HistoryDatabase. Where exact
// figures are expected, playedHere plays the same script with the same clock value in this
// process, and the file must hold those figures added to whatever was there before. A child from
// startScript is collected with waitFor before its output or hands are examined, and expectWhole
// is the common final check of a file. ExclusiveHolder stands in for a foreign program and is
// steered by two pipes, so those steps depend on events and not on sleeps.
extern char** environ;

namespace {
// Hands played to their end by calls, now and then a new match that drops the hand in play.
std::string callingScript(int rounds) {
    std::string script;
    for (int round = 1; round <= rounds; ++round) {
        script += "deal\ncall\ncall\ncall\ncall\ncall\n";
        // Rounds that are multiples of 40 get one more call and a new game, so 400 rounds ask for
        // ten new games and 30 rounds for none.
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
    // These strings own the text that argv points into, so they have to outlive the posix_spawn
    // call.
    const std::vector<std::string> arguments = {
        QUILLANE_SCRIPT_PATH, "--ini",          ini.string(),   "--clock", clockText,
        "--history",          history.string(), script.string()};
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // The cast only satisfies the char* signature; posix_spawn does not change the argument
        // strings.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // The argument list has no count, so the null pointer is what ends it.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    // File actions take effect in the child only, so this process keeps its own output streams.
    // Truncating the error file means that its text comes from this one run.
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t child = -1;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number and leaves the pid unusable on failure. Turning that
    // into -1 lets callers test for a pid above zero.
    return started == 0 ? child : -1;
}

// Folds both ways of ending into one number, as a shell does: a normal exit gives its status, a
// signal gives 128 plus its number, so SIGKILL (9) gives 137. It returns -1 if the child cannot be
// waited for, as when it was already collected.
int waitFor(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// What the script makes of the figures, played in this process without a history.
LogFigures playedHere(const std::string& script, std::uint32_t clock) {
    // A fresh folder gives this session a settings file of its own, just as the spawned copies are
    // given one. The clock has to be the value passed to the copy, or the two plays cannot be
    // compared.
    TempFolder folder;
    RecordingView view;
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
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(totals.available) << when;
    // Asked after totals(), so that a notice raised while opening the file or reading the figures
    // would show up too.
    EXPECT_TRUE(reader.takeNotices().empty()) << when;
    // The stored totals are held against figures worked out anew from the recorded hands, so
    // totals that drifted from their hands are caught even when SQLite finds the file sound.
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
    std::ofstream(script) << callingScript(100000);
    const std::filesystem::path history = folder / "history.sqlite3";
    std::int64_t handsBefore = 0;
    int killed = 0;
    // All six runs go on with the same history file, so each one also has to open what the
    // previous kill left behind. The growing waits move the kill from start-up into steady
    // recording, and each run gets another clock value, from 47 to 707.
    for (const int waitMs : {40, 90, 160, 250, 400, 700}) {
        const pid_t child = startScript(script, folder / "quillane.ini", history, 7u + waitMs);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        ::kill(child, SIGKILL);
        // Only 137 counts as killed; a copy that ended by itself before the signal gives another
        // number and fails the count after the loop.
        killed += waitFor(child) == 128 + SIGKILL ? 1 : 0;
        const std::string when = "after the kill at " + std::to_string(waitMs) + " ms";
        if (!std::filesystem::exists(history)) {
            EXPECT_EQ(handsBefore, 0) << when; // killed before anything was written
            continue;
        }
        expectWhole(history, when);
        const std::int64_t hands = queryNumber(history, "SELECT count(*) FROM hands");
        EXPECT_GE(hands, handsBefore) << when << ": no hand recorded before is lost";
        // Carried to the next run, so the number of hands may grow or stay from kill to kill but
        // never shrink.
        handsBefore = hands;
    }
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
    // Guards against a script that plays hardly any hands, which would let the sums below agree
    // without showing much.
    ASSERT_GT(one.hands, 100);
    // An exact sum catches both a hand lost when the copies collide and a hand written twice after
    // a retry.
    EXPECT_EQ(queryNumber(history, "SELECT count(*) FROM hands"), one.hands + two.hands);
    // A match row that has no hands would make the first count the larger one.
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

// Another program that holds the file in an exclusive transaction until the pipe it reads is
// closed; started once the transaction is open.
struct ExclusiveHolder {
    // Returns once the child has reported or died. The child sends one byte through `ready` when
    // it has the transaction, then blocks on `release` until this side closes it.
    explicit ExclusiveHolder(const std::filesystem::path& file) {
        int release[2];
        int ready[2];
        EXPECT_EQ(::pipe(release), 0);
        EXPECT_EQ(::pipe(ready), 0);
        child = ::fork();
        // The child closes its copy of the writing end of `release`, because a pipe reports its
        // end only when every writer is closed; otherwise it would wait for itself forever. It
        // leaves through _exit so that the test's destructors and the test framework's exit work
        // do not run a second time.
        if (child == 0) {
            ::close(release[1]);
            ::close(ready[0]);
            sqlite3* db = nullptr;
            if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
                sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
                ::_exit(1);
            }
            (void)!::write(ready[1], "x", 1);
            char byte = 0;
            // No byte is ever sent here: read returns 0 when the last writing end closes, which
            // also happens if the test process dies.
            while (::read(release[0], &byte, 1) > 0) {
            }
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            ::_exit(0);
        }
        ::close(release[0]);
        ::close(ready[1]);
        releaseFd = release[1];
        char byte = 0;
        // If the child fails before its byte, read returns 0 and `held` stays false. That needs
        // this process's own writing end of `ready` closed first, as above, or the read would
        // never return.
        held = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    // Ends the transaction and returns the child's exit status, 0 after a normal release. A second
    // call finds both members at -1 and returns -1, so the destructor may follow an explicit call.
    // Processes started meanwhile inherit the pipe's writing end, so they have to finish before
    // this call, or the child goes on waiting for them.
    int letGo() {
        if (releaseFd >= 0) {
            ::close(releaseFd);
            releaseFd = -1;
        }
        return child > 0 ? waitFor(std::exchange(child, -1)) : -1;
    }
    // Also releases the file and collects the child when a failed assertion leaves the test early.
    ~ExclusiveHolder() { letGo(); }

    pid_t child = -1;
    int releaseFd = -1;
    bool held = false;
};

std::vector<std::string> journalsIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Matches the mark anywhere in the name, so an unfinished temporary file such as the
        // leftover in the test below is counted as well as a finished journal.
        if (name.find(".waiting-") != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(HistoryProcessTest, AFileHeldByAnotherProgramNeitherHoldsTheGameNorLosesAHand) {
    TempFolder folder;
    const std::filesystem::path history = folder / "history.sqlite3";
    {
        // The block closes this connection before the holder takes the file. Its single hand is
        // the 1 in the counts further down.
        HistoryDatabase made(history);
        ASSERT_TRUE(made.record(sampleHand(1, 1)));
    }
    const std::filesystem::path script = folder / "hands.script";
    const std::string text = callingScript(30);
    std::ofstream(script) << text;
    const LogFigures played = playedHere(text, 31);
    ASSERT_GT(played.hands, 10);

    ExclusiveHolder holder(history);
    ASSERT_TRUE(holder.held);
    const auto started = std::chrono::steady_clock::now();
    const pid_t copy = startScript(script, folder / "q.ini", history, 31, folder / "held.errors");
    ASSERT_GT(copy, 0);
    EXPECT_EQ(waitFor(copy), 0);
    // The time covers the whole life of the copy, from start to exit, so it includes the wait at
    // the end.
    const auto took = std::chrono::steady_clock::now() - started;
    // Every hand waited for the file while the table went on; at the end the game gave up
    // waiting after a few seconds and kept the hands beside the file.
    EXPECT_LT(took, std::chrono::milliseconds(5500));
    EXPECT_EQ(textOf(folder / "held.errors"), "") << "nothing lost, nothing to tell";
    const std::vector<std::string> journals = journalsIn(history.parent_path());
    // One journal takes all the waiting hands of a copy; there is not one for each hand.
    ASSERT_EQ(journals.size(), 1u);
    EXPECT_EQ(holder.letGo(), 0);
    EXPECT_EQ(queryNumber(history, "SELECT count(*) FROM hands"), 1) << "none of them yet";

    // What a copy killed while it wrote its journal would leave.
    const std::filesystem::path leftover =
        history.parent_path() / ".history.sqlite3.waiting-AbCdEfGhIjKl.Xy12Ab.tmp";
    // Only the first line is there, announcing one hand with none after it. The file has to be
    // gone at the end without adding to the count.
    std::ofstream(leftover) << "quillane waiting hands 1\n";

    // Two copies reach the free file at the same moment: the journal goes in once.
    const std::filesystem::path oneHand = folder / "one.script";
    std::ofstream(oneHand) << "fold\ndeal\nfold\n";
    const LogFigures onePlayed = playedHere("fold\ndeal\nfold\n", 5);
    // Both copies get the same clock value and so play alike; their hands must still be counted as
    // separate ones.
    const pid_t first = startScript(oneHand, folder / "a.ini", history, 5, folder / "a.errors");
    const pid_t second = startScript(oneHand, folder / "b.ini", history, 5, folder / "b.errors");
    EXPECT_EQ(waitFor(first), 0);
    EXPECT_EQ(waitFor(second), 0);
    EXPECT_EQ(textOf(folder / "a.errors") + textOf(folder / "b.errors"), "");
    EXPECT_TRUE(journalsIn(history.parent_path()).empty());
    EXPECT_FALSE(std::filesystem::exists(leftover));
    // The sample hand, the hands from the journal, and the short script once for each of the two
    // copies. A journal added twice would exceed this by played.hands.
    EXPECT_EQ(queryNumber(history, "SELECT count(*) FROM hands"),
              1 + played.hands + 2 * onePlayed.hands);
    EXPECT_EQ(queryNumber(history, "SELECT count(*) FROM added_journals"), 1);
    HistoryDatabase reader(history);
    const HistoryTotals totals = reader.totals();
    ASSERT_TRUE(totals.available);
    Statistics expected;
    addHand(expected, sampleHand(1, 1));
    for (const std::int32_t code : allSeats) {
        // The held copy's figures go in once and the short script's twice, the same make-up as the
        // count of hands above.
        addFigures(expected.seat(code), played.figures.seat(code));
        addFigures(expected.seat(code), onePlayed.figures.seat(code));
        addFigures(expected.seat(code), onePlayed.figures.seat(code));
        EXPECT_EQ(totals.figures.seat(code), expected.seat(code)) << seatInfo(code).name;
    }
    EXPECT_EQ(queryNumber(history, "SELECT count(*) FROM matches"),
              queryNumber(history, "SELECT count(DISTINCT match) FROM hands"));
    expectWhole(history, "after the journal was added");
}

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(HistoryProcessTest, DamageAnywhereInTheFileIsSeenBeforeTheFirstHandIsAdded) {
    TempFolder folder;
    const std::filesystem::path pristine = folder / "pristine.sqlite3";
    {
        HistoryDatabase made(pristine);
        std::vector<HandRecord> hands;
        for (int i = 1; i <= 6000; ++i) {
            // Spreads the hands over seven matches without repeating a pair: i = 999 gives hand
            // 1000 of match 1, i = 1000 gives hand 1 of match 2, and i = 6000 gives hand 1 of
            // match 7.
            hands.push_back(sampleHand(1 + i / 1000, i % 1000 + 1));
        }
        ASSERT_TRUE(made.recordAll(hands));
    }
    // Read after the block has closed the database, so that the bytes are a complete file without
    // a write-ahead log beside it.
    const std::string clean = bytesOf(pristine);
    // The places below are fractions of the size; a file this large keeps them on pages far apart.
    ASSERT_GT(clean.size(), 400000u);
    const std::filesystem::path script = folder / "hands.script";
    std::ofstream(script) << "fold\ndeal\nfold\ndeal\nfold\n";
    // A fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 random(30);
    // The header, pages at their starts, pages in their middles, the last page.
    const std::size_t size = clean.size();
    const std::vector<std::size_t> places = {0,
                                             4096,
                                             size / 9,
                                             size / 5,
                                             size / 3 + 1000,
                                             size / 2,
                                             size * 3 / 5 + 77,
                                             size * 3 / 4,
                                             size * 7 / 8 + 2048,
                                             size - 4096};
    for (const std::size_t place : places) {
        const std::string when = "4 KB of noise at byte " + std::to_string(place);
        // Each place gets its own folder, so files put aside in one round cannot be counted in
        // another.
        const std::filesystem::path history = folder / ("at-" + std::to_string(place));
        std::filesystem::create_directory(history);
        const std::filesystem::path file = history / "history.sqlite3";
        std::string damaged = clean;
        for (std::size_t i = place; i < place + 4096 && i < damaged.size(); ++i) {
            damaged[i] = static_cast<char>(random());
        }
        std::ofstream(file, std::ios::binary) << damaged;
        // Makes sure that the noise hit something SQLite can notice; otherwise the round would
        // prove nothing about the game. Opening the file may leave -wal and -shm files, which are
        // removed below so that the copy meets the damaged bytes alone.
        ASSERT_NE(queryText(file, "PRAGMA integrity_check"), "ok") << when;
        std::ofstream(file, std::ios::binary) << damaged; // as it was before the check above
        ::unlink((file.string() + "-wal").c_str());
        ::unlink((file.string() + "-shm").c_str());

        const pid_t copy = startScript(script, history / "q.ini", file, 3, history / "errors");
        ASSERT_GT(copy, 0);
        // Damage must not stop the play: the copy still runs its script to the end and exits with
        // 0.
        EXPECT_EQ(waitFor(copy), 0) << when;
        const std::string told = textOf(history / "errors");
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << when << ": " << told;
        EXPECT_NE(told.find("put aside"), std::string::npos) << when << ": " << told;
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(history)) {
            // A write-ahead log may be put aside together with its database; leaving it out makes
            // this a count of databases.
            if (entry.path().filename().string().find(".damaged-") != std::string::npos &&
                entry.path().extension() != ".sqlite3-wal") {
                aside.push_back(entry.path());
            }
        }
        EXPECT_EQ(aside.size(), 1u) << when;
        // The lines below need aside[0], so this round ends here, while the remaining places are
        // still tried.
        if (aside.size() != 1) {
            continue;
        }
        EXPECT_EQ(bytesOf(aside[0]), damaged) << when << ": what it held stays for the player";
        EXPECT_EQ(queryText(file, "PRAGMA integrity_check"), "ok") << when;
        EXPECT_GE(queryNumber(file, "SELECT count(*) FROM hands"), 1) << when;
    }
}

// A file of the first version with `count` hands, all of them one packed hand, made by SQLite
// itself in a moment.
void writeFirstVersion(const std::filesystem::path& file, std::int64_t count) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    SqliteConnection db(raw);
    ASSERT_EQ(migrateSchema(db.get(), 1), SQLITE_OK);
    ASSERT_EQ(runSql(db.get(), "INSERT INTO matches(id, started, level, money)"
                               " VALUES (1, 1766530000, 1, 1200)"),
              SQLITE_OK);
    // The recursive query yields 1 to `count`, so a count of 3 makes hands 1, 2 and 3, played at
    // 1766530001 to 1766530003. The first row comes before the limit is tested, so a count of 0
    // would still make one hand.
    SqliteStatement insert(db.get(),
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                           " WHERE i < ?1) INSERT INTO hands(match, number, played, record)"
                           " SELECT 1, i, 1766530000 + i, ?2 FROM n");
    insert.bind(1, count);
    insert.bind(2, packHand(sampleHand(1, 1)));
    ASSERT_EQ(insert.step(), SQLITE_DONE);
    // SQLite keeps this mode in the file, so later connections use it too; it lets readers work
    // while one connection writes.
    ASSERT_EQ(runSql(db.get(), "PRAGMA journal_mode = WAL"), SQLITE_OK);
}

TEST(HistoryProcessTest, ALongUpgradeHoldsACopyThatRecordsOnlyForAMoment) {
    TempFolder folder;
    const std::filesystem::path history = folder / "history.sqlite3";
    // Enough old hands to keep the upgrade busy while dozens of new ones are recorded beside it.
    constexpr std::int64_t oldHands = 300000;
    writeFirstVersion(history, oldHands);
    // The upgrade counts as running while the schema lists totals_rebuild. Each call asks the file
    // again, so the answer follows the other process.
    const auto rebuilding = [&] {
        return queryNumber(history, "SELECT count(*) FROM sqlite_master"
                                    " WHERE name = 'totals_rebuild'") == 1;
    };
    // One copy opens the statistics, which makes the figures of the old hands.
    const pid_t upgrading = ::fork();
    // Forked before `recording` is opened below, because an SQLite connection must not be carried
    // across a fork. The exit status brings the result back; at least oldHands is asked for, since
    // the other copies may already have added some.
    if (upgrading == 0) {
        HistoryDatabase database(history);
        ::_exit(database.totals().hands >= oldHands ? 0 : 1);
    }
    ASSERT_GT(upgrading, 0);
    // Polls for at least five seconds in all. If the upgrade is never seen, the test goes on and
    // fails at the count of hands recorded during it.
    for (int waited = 0; waited < 5000 && !rebuilding(); ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Meanwhile another copy of the game plays and records, and this one records a hand every
    // few milliseconds and gives up on one that waits a whole second (it would then wait in
    // the journal).
    const std::filesystem::path script = folder / "hands.script";
    const std::string text = callingScript(100);
    std::ofstream(script) << text;
    const pid_t playing = startScript(script, folder / "b.ini", history, 9, folder / "b.errors");
    ASSERT_GT(playing, 0);
    HistoryDatabase recording(history, std::chrono::milliseconds(1000));
    int recorded = 0;
    int duringUpgrade = 0;
    // Records at least 40 hands and goes on while the upgrade runs; the limit of 2000 ends the
    // loop even if the upgrade never does.
    for (; recorded < 40 || (rebuilding() && recorded < 2000); ++recorded) {
        duringUpgrade += rebuilding() ? 1 : 0;
        EXPECT_TRUE(recording.record(sampleHand(7, recorded + 1))) << "hand " << recorded;
        // Nothing may be left waiting after a hand, so each one went into the file itself and not
        // just into the queue.
        EXPECT_EQ(recording.waitingCount(), 0u);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Without this, an upgrade that finished too early would let the test pass without any
    // overlap.
    EXPECT_GT(duringUpgrade, 5) << "the hands were recorded while the upgrade went on";
    EXPECT_EQ(waitFor(upgrading), 0);
    EXPECT_EQ(waitFor(playing), 0);
    EXPECT_EQ(textOf(folder / "b.errors"), "");
    EXPECT_TRUE(journalsIn(history.parent_path()).empty());
    // Old hands, those of this process and those of the playing copy: each writer's share must be
    // there in full.
    EXPECT_EQ(queryNumber(history, "SELECT count(*) FROM hands"),
              oldHands + recorded + playedHere(text, 9).hands);
    EXPECT_TRUE(recording.takeNotices().empty());
    expectWhole(history, "after the upgrade");
}
} // namespace
