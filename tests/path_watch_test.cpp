/*
 * Makes real changes in a temporary folder and checks how the count given by PathWatch::changes
 * answers them. The count is empty until the watch is set up, and stays empty for a path that is
 * not watched. As the watch works on its own thread, the tests poll: settledCount waits for a
 * first count, the change is made after that, and movesOn waits for a different one. The tests
 * cover changes that must move the count, changes nearby that must not, and paths that get no
 * count or lose it.
 */
#include "files/path_watch.h"
#include "tests/settings_test_folder.h"

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using std::chrono::steady_clock;

// Long enough for the watch's thread to wake on the slowest machine that runs the tests; a watch
// that works answers within microseconds.
constexpr std::chrono::seconds patience{10};

// Polls every millisecond and gives an empty result if no count has come within the patience, so
// callers assert on it before they use the value.
std::optional<std::uint64_t> settledCount(const PathWatch& watch) {
    const auto until = steady_clock::now() + patience;
    while (!watch.changes() && steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return watch.changes();
}

// Whether the count moves on from `before` within the patience.
bool movesOn(const PathWatch& watch, std::uint64_t before) {
    // A working watch ends this loop almost at once; the full ten seconds pass when the count
    // stays as it was.
    const auto until = steady_clock::now() + patience;
    while (steady_clock::now() < until) {
        // An empty count also differs from a number, so a watch that has ended gives true here. A
        // test that needs the watch to be still alive must check changes() afterwards.
        if (watch.changes() != before) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Keeps the file one folder below the test's own folder, so that tests can rename or replace its
// parent and still have a place to work in.
class PathWatchTest : public SettingsFolder {
protected:
    // This is a path and creates nothing; tests make the folder where they need it.
    std::filesystem::path config() const { return folder / "config"; }
    std::filesystem::path watched() const { return config() / "quillane.ini"; }
};

// One case of the test below: `what` names it in failures, `make` gets the watched path and
// performs the change, and `fileThereBefore` set to false starts with the folder but no file.
struct OutsideChange {
    const char* what;
    std::function<void(const std::filesystem::path& file)> make;
    bool fileThereBefore = true;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// OutsideChange.
void PrintTo(const OutsideChange& change, std::ostream* out) {
    *out << change.what;
}

// The fixture is not itself parameterised, so the parameter interface is added beside it.
class PathWatchChanges : public PathWatchTest,
                         public ::testing::WithParamInterface<OutsideChange> {};

TEST_P(PathWatchChanges, EachChangeOfWhereThePathLeadsMovesTheCountOn) {
    std::filesystem::create_directories(config());
    if (GetParam().fileThereBefore) {
        put(watched(), "[Options]\nBackground=1\n");
    }
    // The watch starts after the file is written, so the test's own preparation is not taken for
    // the change.
    const PathWatch watch(watched());
    // The change must wait for this count; made earlier, it could fall into the set-up and leave
    // no number to compare with.
    const std::optional<std::uint64_t> before = settledCount(watch);
    ASSERT_TRUE(before) << "a plain file in local folders is watched";

    GetParam().make(watched());

    EXPECT_TRUE(movesOn(watch, *before)) << GetParam().what;
}

// The path ends up at a different file, while nothing is written to the old one. With no file
// there before, the same steps simply create it.
void renameOver(const std::filesystem::path& file) {
    const std::filesystem::path other = file.string() + ".new";
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the rename.
    std::ofstream(other) << "[Options]\nBackground=2\n";
    std::filesystem::rename(other, file);
}

INSTANTIATE_TEST_SUITE_P(
    Outside, PathWatchChanges,
    ::testing::Values(
        OutsideChange{"written in place",
                      [](const std::filesystem::path& file) {
                          std::ofstream(file, std::ios::app) << "Color=3\n";
                      }},
        OutsideChange{"replaced by a rename", renameOver},
        OutsideChange{"removed",
                      [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        OutsideChange{"made read-only",
                      [](const std::filesystem::path& file) {
                          // Replaces the permissions without touching the contents, so the count
                          // has to follow attributes as well as writes.
                          std::filesystem::permissions(file, std::filesystem::perms::owner_read);
                      }},
        OutsideChange{"touched",
                      [](const std::filesystem::path& file) {
                          ::utimensat(AT_FDCWD, file.c_str(), nullptr, 0);
                      }},
        OutsideChange{"written through a hard link in another folder",
                      [](const std::filesystem::path& file) {
                          // The second name lies outside the watched file's folder; the write
                          // reaches the same file without using the watched path.
                          const std::filesystem::path elsewhere =
                              file.parent_path().parent_path() / "elsewhere.ini";
                          std::filesystem::create_hard_link(file, elsewhere);
                          std::ofstream(elsewhere, std::ios::app) << "Color=3\n";
                      }},
        OutsideChange{"its folder renamed away and another put in its place",
                      [](const std::filesystem::path& file) {
                          const std::filesystem::path config = file.parent_path();
                          std::filesystem::rename(config, config.string() + ".old");
                          // The new folder is empty: the old file went along with the renamed one,
                          // and the path now leads to nothing.
                          std::filesystem::create_directory(config);
                      }},
        OutsideChange{"a folder above renamed away",
                      [](const std::filesystem::path& file) {
                          // This is the test's own folder, two levels above the file, so the
                          // change happens beyond the file's direct parent.
                          const std::filesystem::path above = file.parent_path().parent_path();
                          std::filesystem::rename(above, above.string() + "-away");
                          // Puts both folders back under their old names, but not the file.
                          std::filesystem::create_directories(file.parent_path());
                      }},
        OutsideChange{"made where it was missing", renameOver, false},
        OutsideChange{"written where it was missing",
                      [](const std::filesystem::path& file) {
                          std::ofstream(file) << "[Options]\nBackground=2\n";
                      },
                      false}));

TEST_F(PathWatchTest, AMissingFolderOnTheWayIsWatchedForItsComing) {
    // Two folders and the file are missing at the start; the watch must still give a count, since
    // a missing step is not a refusal.
    const std::filesystem::path deeper = config() / "quillane" / "quillane.ini";
    const PathWatch watch(deeper);
    const std::optional<std::uint64_t> before = settledCount(watch);
    ASSERT_TRUE(before);

    std::filesystem::create_directories(deeper.parent_path());
    ASSERT_TRUE(movesOn(watch, *before));
    const std::optional<std::uint64_t> folderMade = watch.changes();
    // movesOn would also be true for a watch that had ended, so this makes sure there is still a
    // count.
    ASSERT_TRUE(folderMade);
    // Now watched one step further: the file's coming moves the count once more.
    put(deeper, "[Options]\n");
    EXPECT_TRUE(movesOn(watch, *folderMade));
}

TEST_F(PathWatchTest, FilesBesideItAndInsideOtherFoldersDoNotCount) {
    std::filesystem::create_directories(config());
    put(watched(), "[Options]\nBackground=1\n");
    const PathWatch watch(watched());
    const std::optional<std::uint64_t> before = settledCount(watch);
    ASSERT_TRUE(before);

    // What a write of the game's makes beside the file, and what other programs do nearby.
    put(config() / "quillane.ini.lock", "");
    put(config() / "quillane.ini.tmp-1", "[Options]\n");
    std::filesystem::remove(config() / "quillane.ini.tmp-1");
    // A file of the same name in another folder must not be mistaken for the watched one.
    std::filesystem::create_directory(folder / "other");
    put(folder / "other" / "quillane.ini", "[Options]\n");
    // There is no event to wait for when nothing should happen, so a wrong count gets a fifth of a
    // second to appear.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    // Both sides are optional values, so a watch that ended in the meantime fails here as well.
    EXPECT_EQ(watch.changes(), before);
}

TEST_F(PathWatchTest, APathThatCannotBeFollowedStepByStepIsNotWatched) {
    std::filesystem::create_directories(config());
    put(watched(), "[Options]\n");
    // The first argument is the target and the second the link that is made.
    std::filesystem::create_directory_symlink(config(), folder / "linked");
    std::filesystem::create_symlink(watched(), config() / "link.ini");

    const PathWatch throughFolderLink(folder / "linked" / "quillane.ini");
    const PathWatch fileLink(config() / "link.ini");
    const PathWatch relative(std::filesystem::path("config") / "quillane.ini");
    // Leads to the watched file too, but by way of a ".." step.
    const PathWatch dotted(config() / ".." / "config" / "quillane.ini");
    // Not on a file system of this machine's own.
    const PathWatch procFile("/proc/self/status");
    // Give each time to set up, as a watch that does is given.
    const PathWatch control(watched());
    // The control is constructed last, so once it has a count the others have had at least as
    // long.
    ASSERT_TRUE(settledCount(control));

    // An empty count alone could mean a watch still being set up; after the wait for the control
    // it stands for a path that is not watched.
    EXPECT_FALSE(throughFolderLink.changes());
    EXPECT_FALSE(fileLink.changes());
    EXPECT_FALSE(relative.changes());
    EXPECT_FALSE(dotted.changes());
    EXPECT_FALSE(procFile.changes());
}

TEST_F(PathWatchTest, ALinkPutOnTheWayEndsTheWatch) {
    std::filesystem::create_directories(config());
    put(watched(), "[Options]\n");
    const PathWatch watch(watched());
    ASSERT_TRUE(settledCount(watch));

    // The folder behind the link holds a file of the right name, so the path still leads to a file
    // after the swap and the link alone makes the difference.
    std::filesystem::create_directory(folder / "real");
    put(folder / "real" / "quillane.ini", "[Options]\n");
    std::filesystem::rename(config(), folder / "config.old");
    std::filesystem::create_directory_symlink(folder / "real", config());

    const auto until = steady_clock::now() + patience;
    // Waits for the count to become empty, not just to differ, since the moment without a config
    // folder may move it first.
    while (watch.changes() && steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(watch.changes()) << "a file behind a link is looked at every time";
}

} // namespace
