// The history file on disk: where it goes and with which modes, and what becomes of a file that
// is damaged, not a database, of a newer version, not a regular file, in a folder that cannot be
// written or on a disk that is full.
#include "history/history_file.h"
#include "history/schema.h"
#include "tests/history_samples.h"
#include "tests/script_test_support.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Uses lstat, so a link reports its own mode and not its target's. The mask drops the file type
// bits, and a missing path gives 0, which matches none of the modes expected here.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order; sorting lets two listings of one folder be compared
    // directly.
    std::sort(names.begin(), names.end());
    return names;
}

// The name beside the file that starts so, or an empty path.
std::filesystem::path asideNamed(const std::filesystem::path& file, const std::string& start) {
    for (const std::string& name : namesIn(file.parent_path())) {
        // rfind with position 0 is a prefix test, so "history.sqlite3.damaged-" plus any ending
        // matches. A write-ahead log put aside with the file would match too, hence the second
        // condition.
        if (name.rfind(file.filename().string() + "." + start, 0) == 0 &&
            name.find("-wal") == std::string::npos) {
            return file.parent_path() / name;
        }
    }
    return {};
}

std::int64_t handsIn(const std::filesystem::path& file) {
    return queryNumber(file, "SELECT count(*) FROM hands");
}

// A file of a few hands, closed, so that everything is in the main file.
void writeHands(const std::filesystem::path& file, int hands) {
    // The database closes when this function returns, before the caller touches the file. A failed
    // ASSERT leaves only this helper, and the calling test carries on.
    HistoryDatabase database(file);
    for (int i = 1; i <= hands; ++i) {
        ASSERT_TRUE(database.record(sampleHand(1, i)));
    }
}

struct HistoryFileTest : ::testing::Test {
    TempFolder folder;
    // Only a path: neither the two folders nor the file exist until a test or HistoryDatabase
    // makes them.
    std::filesystem::path file = folder / "data" / "quillane" / "history.sqlite3";
};

TEST_F(HistoryFileTest, ANewFileIsMadeForTheOwnerOnlyInWriteAheadMode) {
    HistoryDatabase database(file);
    ASSERT_TRUE(database.record(sampleHand(1, 1)));
    EXPECT_EQ(modeOf(file.parent_path()), 0700u);
    EXPECT_EQ(modeOf(file.parent_path().parent_path()), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);
    // Has to be looked at while the database is open, because SQLite normally removes the log when
    // the last connection closes.
    EXPECT_EQ(modeOf(file.string() + "-wal"), 0600u) << "the log is as private as the file";
    EXPECT_EQ(queryText(file, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(queryNumber(file, "PRAGMA user_version"), historySchemaVersion);
    EXPECT_EQ(handsIn(file), 1);
    EXPECT_TRUE(database.takeNotices().empty());
}

TEST_F(HistoryFileTest, TheDefaultPathFollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied into a string, since the pointer from getenv may no longer hold the old value after
    // setenv.
    const std::string before = saved != nullptr ? saved : "";
    ::setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(defaultHistoryPath(), "/somewhere/data/quillane/history.sqlite3");
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    // A relative value is ignored in favour of the default data folder. Two steps up from
    // ".../share/quillane/history.sqlite3" is the folder named "share".
    EXPECT_EQ(defaultHistoryPath().parent_path().parent_path().filename(), "share");
    if (saved != nullptr) {
        ::setenv("XDG_DATA_HOME", before.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

// What the player is told once the file has been put aside, and that a new file goes on.
void expectSetAside(const std::filesystem::path& file, HistoryDatabase& database,
                    const std::string& start, const std::string& told) {
    // Expects the caller to have opened the database and recorded exactly one hand since. Taking
    // the notices also empties them, which is what lets the later check show that nothing is told
    // twice.
    const std::vector<std::string> notices = database.takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find(told), std::string::npos) << notices[0];
    const std::filesystem::path aside = asideNamed(file, start);
    ASSERT_FALSE(aside.empty()) << "put aside beside the file";
    EXPECT_NE(notices[0].find(aside.filename().string()), std::string::npos) << notices[0];
    EXPECT_EQ(handsIn(file), 1) << "a new file holds the new hand";
    ASSERT_TRUE(database.record(sampleHand(1, 3)));
    EXPECT_TRUE(database.takeNotices().empty()) << "told once";
    EXPECT_EQ(handsIn(file), 2);
}

TEST_F(HistoryFileTest, ADamagedFileIsSetAsideAndANewOneStarted) {
    writeHands(file, 40);
    {
        // The schema's page is overwritten past the file header: the file is a database still,
        // and a damaged one.
        std::fstream damage(file, std::ios::in | std::ios::out | std::ios::binary);
        // An SQLite file header is 100 bytes long, so the garbage covers bytes 100 to 3099 and
        // leaves the header whole. The stream closes at the end of the block, which puts the
        // damage on disk before the database is opened.
        damage.seekp(100);
        const std::string garbage(3000, '\x5a');
        damage.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    HistoryDatabase database(file);
    EXPECT_TRUE(database.record(sampleHand(1, 2)));
    expectSetAside(file, database, "damaged-", "is damaged");
}

TEST_F(HistoryFileTest, AFileThatIsNoDatabaseIsSetAside) {
    std::filesystem::create_directories(file.parent_path());
    // The content matters: SQLite takes an empty file for a new database, while this one lacks the
    // header it looks for. The temporary stream is flushed and closed at the end of the statement.
    std::ofstream(file) << std::string(5000, 'q') << "not a database\n";
    HistoryDatabase database(file);
    EXPECT_TRUE(database.record(sampleHand(1, 2)));
    expectSetAside(file, database, "damaged-", "is not a database");
    std::ifstream kept(asideNamed(file, "damaged-"));
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, std::string(5000, 'q') + "not a database\n") << "kept as it was";
}

TEST_F(HistoryFileTest, AFileOfANewerVersionIsSetAsideUntouched) {
    writeHands(file, 5);
    {
        // Goes to SQLite directly to set a version that HistoryDatabase itself would not write.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        SqliteConnection db(raw);
        ASSERT_EQ(runSql(db.get(), "PRAGMA user_version = 99"), SQLITE_OK);
    }
    HistoryDatabase database(file);
    EXPECT_TRUE(database.record(sampleHand(1, 2)));
    expectSetAside(file, database, "newer-", "newer version");
    const std::filesystem::path aside = asideNamed(file, "newer-");
    // Both the version and the hands are read from the file put aside, so a migration or a rewrite
    // on the way would show.
    EXPECT_EQ(queryNumber(aside, "PRAGMA user_version"), 99);
    EXPECT_EQ(handsIn(aside), 5);
}

TEST_F(HistoryFileTest, ALinkToARegularFileIsFollowed) {
    const std::filesystem::path kept = folder / "elsewhere.sqlite3";
    writeHands(kept, 2);
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::create_symlink(kept, file);
    HistoryDatabase database(file);
    ASSERT_TRUE(database.record(sampleHand(1, 3)));
    EXPECT_TRUE(database.takeNotices().empty());
    EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the link stays a link";
    // Counted through the target's own path: 2 hands from before and 1 written through the link.
    EXPECT_EQ(handsIn(kept), 3);
}

// A folder, a pipe, a link to either: left as it is, told once, and the game goes on.
class HistoryNotARegularFile : public HistoryFileTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(HistoryNotARegularFile, IsLeftAloneAndToldOnce) {
    const std::string kind = GetParam();
    std::filesystem::create_directories(file.parent_path());
    // For "folder" and "pipe" the thing stands at the history path itself; for the link kinds it
    // stands elsewhere and the history path becomes a link to it.
    const std::filesystem::path thing = kind.rfind("link", 0) == 0 ? folder / "thing" : file;
    if (kind.find("folder") != std::string::npos) {
        std::filesystem::create_directory(thing);
    } else {
        ASSERT_EQ(::mkfifo(thing.c_str(), 0600), 0);
    }
    if (thing != file) {
        std::filesystem::create_symlink(thing, file);
    }
    // Listed before the database is opened, so that a log, a journal or a renamed file left in the
    // folder would make the later comparison fail.
    const auto namesBefore = namesIn(file.parent_path());
    HistoryDatabase database(file);
    // Opening a pipe for reading with no writer normally blocks, so a plain open of the path could
    // hang the test here instead of failing it.
    EXPECT_FALSE(database.record(sampleHand(1, 1)));
    const std::vector<std::string> notices = database.takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("left as it is"), std::string::npos) << notices[0];
    EXPECT_FALSE(database.record(sampleHand(1, 2)));
    EXPECT_FALSE(database.totals().available);
    EXPECT_TRUE(database.takeNotices().empty());
    EXPECT_EQ(namesIn(file.parent_path()), namesBefore) << "nothing made beside it";
    EXPECT_EQ(std::filesystem::is_fifo(thing), kind.find("pipe") != std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HistoryNotARegularFile,
                         ::testing::Values("folder", "pipe", "link to a folder", "link to a pipe"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Test names may hold only letters, digits and underscores, so "link
                             // to a pipe" becomes "link_to_a_pipe".
                             std::string name;
                             for (const char* c = info.param; *c != '\0'; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// Runs `body` in a child process and gives its exit status, or -1.
int inChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    // Leaves by _exit, so the child runs neither exit handlers nor the destructors of objects it
    // shares by copy with the parent, such as the fixture's folder. Objects local to the body are
    // still destroyed when it returns.
    if (child == 0) {
        ::_exit(body());
    }
    int status = 0;
    // A child killed by a signal gives -1 as well. Only the low 8 bits of an exit status survive,
    // so bodies must return 0 to 255.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// In the child: 0 when every write was refused, told exactly once, and nothing went wrong
// otherwise; another number says what did.
int expectRefusedWrites(const std::filesystem::path& file, int hands) {
    // Runs in a child, where a failed expectation would be lost to the parent's test; the outcome
    // therefore travels as a number.
    HistoryDatabase database(file);
    int stored = 0;
    for (int i = 1; i <= hands; ++i) {
        stored += database.record(sampleHand(1, i)) ? 1 : 0;
    }
    const std::vector<std::string> notices = database.takeNotices();
    if (notices.size() != 1) {
        // No notice gives 10 and two give 12, so the status tells how many there were.
        return 10 + static_cast<int>(notices.size());
    }
    if (notices[0].find("cannot be written") == std::string::npos) {
        return 20;
    }
    // One refused hand is enough for 0: with 200 hands, 199 stored still gives 0, and only 200
    // stored gives 30. A limit on file size may let some through first.
    return stored == hands ? 30 : 0;
}

// Folders the child may search and read but not write; a child of root gives up its rights, as
// root writes anywhere. 99 when it cannot.
int asReader(const std::filesystem::path& top, const std::function<int()>& body) {
    // Folders keep their read and search bits, so the walk can still go down into one whose mode
    // it has just changed.
    for (auto at = std::filesystem::recursive_directory_iterator(top);
         at != std::filesystem::recursive_directory_iterator(); ++at) {
        ::chmod(at->path().c_str(), at->is_directory() ? 0555 : 0444);
    }
    ::chmod(top.c_str(), 0555);
    const int status = inChild([&] {
        if (::geteuid() == 0) {
            constexpr uid_t nobody = 65534;
            // The order matters: once setuid has given up root, the process may no longer change
            // its groups. Left in place, root's groups could still grant access.
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
                return 99;
            }
        }
        return body();
    });
    // Done in the parent, which kept its rights, so that the file can be opened for writing and
    // the folder cleared afterwards. The modes set are fixed ones, not those found before.
    for (auto at = std::filesystem::recursive_directory_iterator(top);
         at != std::filesystem::recursive_directory_iterator(); ++at) {
        ::chmod(at->path().c_str(), at->is_directory() ? 0700 : 0600);
    }
    ::chmod(top.c_str(), 0700);
    return status;
}

TEST_F(HistoryFileTest, AReadOnlyFolderLeavesTheHandsUnrecordedAndIsToldOnce) {
    std::filesystem::create_directories(file.parent_path());
    const int status = asReader(folder / "data", [&] { return expectRefusedWrites(file, 5); });
    // Checked before the expectation, so that a system where rights cannot be dropped skips the
    // test and does not fail it.
    if (status == 99) {
        GTEST_SKIP() << "root cannot give up its rights here";
    }
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing made";
}

TEST_F(HistoryFileTest, AReadOnlyFileLeavesTheHandsUnrecordedAndIsToldOnce) {
    writeHands(file, 3);
    const int status = asReader(folder / "data", [&] { return expectRefusedWrites(file, 5); });
    if (status == 99) {
        GTEST_SKIP() << "root cannot give up its rights here";
    }
    EXPECT_EQ(status, 0);
    // Counted after asReader has put the write permissions back.
    EXPECT_EQ(handsIn(file), 3) << "the file is as it was";
}

TEST_F(HistoryFileTest, AFullDiskLeavesTheHandsUnrecordedAndIsToldOnceAndTheFileStaysReadable) {
    writeHands(file, 3);
    // Measured after writeHands has closed the database, so the size includes hands that were in
    // the log.
    const std::int64_t sizeBefore = static_cast<std::int64_t>(std::filesystem::file_size(file));
    const int status = inChild([&] {
        // No file may grow past its size now: every write past it fails as on a full disk.
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit holds for each file separately, the log included. With the signal ignored, a
        // write past it returns an error; otherwise the signal would end the child and inChild
        // would give -1.
        rlimit limit{static_cast<rlim_t>(sizeBefore), static_cast<rlim_t>(sizeBefore)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return 98;
        }
        return expectRefusedWrites(file, 200);
    });
    EXPECT_EQ(status, 0);
    HistoryDatabase after(file);
    const HistoryTotals totals = after.totals();
    EXPECT_TRUE(totals.available);
    // At least 3 and not exactly 3, because the child may have stored some hands before it reached
    // the limit.
    EXPECT_GE(totals.hands, 3);
    EXPECT_EQ(queryText(file, "PRAGMA integrity_check"), "ok");

    // Opening the file again must not set it aside or complain: the failed writes left a usable
    // database.
    EXPECT_TRUE(after.takeNotices().empty());
}
} // namespace
