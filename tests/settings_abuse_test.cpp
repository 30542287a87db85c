#include "files/temporary_files.h"
#include "settings/settings_file.h"
#include "tests/settings_process.h"
#include "tests/settings_test_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

mode_t modeOf(const std::filesystem::path& file) {
    struct stat info {};
    return ::lstat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Sets the umask for the scope of a test.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : saved(::umask(mask)) {}
    ~ScopedUmask() { ::umask(saved); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t saved;
};

class SettingsAbuse : public SettingsFolder {
protected:
    // Puts a new file in the settings file's place, with the old one's times.
    void replaceKeepingTimes(const std::string& text) const {
        struct stat old {};
        ASSERT_EQ(::stat(ini().c_str(), &old), 0);
        put(folder / "new", text);
        const timespec times[2] = {old.st_atim, old.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, (folder / "new").c_str(), times, 0), 0);
        std::filesystem::rename(folder / "new", ini());
    }
    std::filesystem::path lockFile() const { return folder / "quillane.ini.lock"; }

    std::vector<std::string> temporaries() const {
        std::vector<std::string> found;
        for (const std::string& name : names()) {
            if (isTemporaryName(name, "quillane.ini")) {
                found.push_back(name);
            }
        }
        return found;
    }
};

// Polls until the file holds the text, for up to ten seconds; what it held last.
std::optional<std::string> eventually(const std::filesystem::path& file, const std::string& text) {
    std::optional<std::string> held;
    for (int tries = 0; tries < 1000; ++tries) {
        std::ifstream in(file, std::ios::binary);
        held = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (held == text) {
            break;
        }
        ::usleep(10000);
    }
    return held;
}

// A lock that another process keeps, sleeping or stopped, never holds a write up: the change is
// kept, reads give it, and it is in the file, read again under the lock, as soon as the holder
// lets go, without another write.
TEST_F(SettingsAbuse, AHeldLockNeverHoldsAWriteUpAndTheChangeFollowsWhenItIsFree) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "the holder is stopped" : "the holder sleeps");
        put(ini(), "[Cash]\nplayer=1\n");
        const SettingsFile settings(ini());
        {
            const LockHolder holder(lockFile(), 10);
            ASSERT_TRUE(holder.holds());
            if (stopped) {
                holder.stop();
            }
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(settings.writeint("Cash", "player", 2), std::nullopt);
            for (const char* key : {"geek", "master", "champ"}) {
                EXPECT_EQ(settings.writeint("Cash", key, 3), std::nullopt);
            }
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
            EXPECT_EQ(settings.readint("Cash", "player", 0), 2);
            // Another copy changes the file while the holder waits: that change must stay.
            put(ini(), "[Cash]\nplayer=1\nfreak=8\n");
            EXPECT_EQ(contents(ini()), "[Cash]\nplayer=1\nfreak=8\n") << "written without the lock";
        }
        EXPECT_EQ(eventually(ini(), "[Cash]\nplayer=2\nfreak=8\ngeek=3\nmaster=3\nchamp=3\n"),
                  "[Cash]\nplayer=2\nfreak=8\ngeek=3\nmaster=3\nchamp=3\n");
        EXPECT_EQ(settings.finish(), std::nullopt);
    }
}

// A lock file the game cannot trust is a lock that is not free: the change waits, and is
// written once the lock file is put right; when it never is, the end of the program says so.
TEST_F(SettingsAbuse, ALockFileThatCannotBeTrustedIsALockThatIsNotFree) {
    put(folder / "elsewhere-kept", "x");
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> plant;
    } cases[] = {
        {"a symbolic link",
         [this](const std::filesystem::path& lock) {
             std::filesystem::create_symlink(folder / "elsewhere", lock);
         }},
        {"a named pipe", [](const std::filesystem::path& lock) { ::mkfifo(lock.c_str(), 0666); }},
        {"a folder",
         [](const std::filesystem::path& lock) { std::filesystem::create_directory(lock); }},
        {"another user's file",
         [](const std::filesystem::path& lock) {
             std::ofstream(lock).put('x');
             ::chmod(lock.c_str(), 0644);
             if (::chown(lock.c_str(), 65534, 65534) != 0) {
                 ::chmod(lock.c_str(), 0); // not root: a file of its owner's that it cannot open
             }
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(ini(), "[Cash]\nplayer=1\n");
        c.plant(lockFile());
        const SettingsFile settings(ini());
        EXPECT_TRUE(finishesWithin(10, [&] { return !settings.writeint("Cash", "player", 3); }));
        EXPECT_EQ(settings.writeint("Cash", "player", 3), std::nullopt);
        EXPECT_EQ(settings.readint("Cash", "player", 0), 3);
        ::usleep(100000);
        EXPECT_EQ(contents(ini()), "[Cash]\nplayer=1\n");
        EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere"));
        std::filesystem::remove(lockFile());
        EXPECT_EQ(eventually(ini(), "[Cash]\nplayer=3\n"), "[Cash]\nplayer=3\n");
        EXPECT_EQ(settings.finish(), std::nullopt);
        std::filesystem::remove(lockFile());
    }

    // Never put right: the change is given up at the end, and the player is told why.
    put(ini(), "[Cash]\nplayer=1\n");
    std::filesystem::create_symlink(folder / "elsewhere", lockFile());
    const SettingsFile settings(ini());
    EXPECT_EQ(settings.writeint("Cash", "player", 4), std::nullopt);
    const std::optional<SettingsError> lost = settings.finish();
    ASSERT_NE(lost, std::nullopt);
    EXPECT_NE(lost->message.find(ini().string()), std::string::npos) << lost->message;
    EXPECT_NE(lost->message.find("not a regular file"), std::string::npos) << lost->message;
    EXPECT_EQ(contents(ini()), "[Cash]\nplayer=1\n");
}

TEST_F(SettingsAbuse, ALockFileIsForItsOwnerOnly) {
    const ScopedUmask open(0);
    const SettingsFile settings(ini());
    ASSERT_EQ(settings.writeint("Cash", "player", 1), std::nullopt);
    EXPECT_EQ(modeOf(lockFile()), 0600u);

    // A lock file of an earlier version, readable by all, is taken back.
    ::chmod(lockFile().c_str(), 0644);
    ASSERT_EQ(settings.writeint("Cash", "player", 2), std::nullopt);
    EXPECT_EQ(modeOf(lockFile()), 0600u);
    EXPECT_EQ(contents(ini()), "[Cash]\nplayer=2\n");
}

TEST_F(SettingsAbuse, FoldersTheGameCreatesAreForTheOwnerOnly) {
    const ScopedUmask open(0);
    const SettingsFile settings(folder / "config" / "quillane" / "quillane.ini");
    ASSERT_EQ(settings.writeint("Cash", "player", 1), std::nullopt);
    EXPECT_EQ(modeOf(folder / "config"), 0700u);
    EXPECT_EQ(modeOf(folder / "config" / "quillane"), 0700u);
    EXPECT_EQ(modeOf(settings.path()), 0600u);
}

// Another user who can write in the folder plants pipes, files and links under names a write
// might pick: under the names of earlier versions (process id and count) and under the pattern
// of the random names. The write neither hangs nor writes through any of them, and removes
// none: they are not the game's.
TEST_F(SettingsAbuse, WhatIsPlantedUnderTemporaryNamesChangesNothing) {
    const ScopedUmask open(0);
    const std::string pid = std::to_string(::getpid());
    std::vector<std::string> planted;
    for (int count = 0; count < 50; ++count) {
        planted.push_back(".quillane.ini." + pid + "." + std::to_string(count) + ".tmp");
        ASSERT_EQ(::mkfifo((folder / planted.back()).c_str(), 0666), 0);
    }
    put(folder / ".quillane.ini.AAAAAA.tmp", "planted");
    ::chmod((folder / ".quillane.ini.AAAAAA.tmp").c_str(), 0666);
    put(folder / "victim", "not to be written");
    std::filesystem::create_symlink(folder / "victim", folder / ".quillane.ini.BBBBBB.tmp");
    planted.push_back(".quillane.ini.BBBBBB.tmp");
    // Root can make them another user's, as they would be; a file of the writer's own under
    // such a name is taken for a leftover of its own.
    if (::lchown((folder / ".quillane.ini.AAAAAA.tmp").c_str(), 65534, 65534) == 0) {
        planted.push_back(".quillane.ini.AAAAAA.tmp");
        for (const std::string& name : planted) {
            ASSERT_EQ(::lchown((folder / name).c_str(), 65534, 65534), 0);
        }
    }
    std::sort(planted.begin(), planted.end());

    const SettingsFile settings(ini());
    EXPECT_TRUE(finishesWithin(10, [&] { return !settings.writeint("Cash", "player", 5); }));
    EXPECT_EQ(contents(ini()), "[Cash]\nplayer=5\n");
    EXPECT_EQ(modeOf(ini()), 0600u) << "a new file is for its owner only, whatever the umask";
    EXPECT_EQ(contents(folder / "victim"), "not to be written");
    EXPECT_EQ(temporaries(), planted) << "what the game did not make stays";
}

// Starts another process writing the file over and over, and stops it after a random pause.
pid_t stoppedWriter(const std::filesystem::path& file, std::mt19937& pause) {
    const pid_t writer = ::fork();
    if (writer == 0) {
        const SettingsFile settings(file);
        for (std::int32_t value = 0;; ++value) {
            (void)settings.writeint("Cash", "player", value);
        }
    }
    ::usleep(static_cast<useconds_t>(5000 + pause() % 150000));
    ::kill(writer, SIGSTOP);
    return writer;
}

// Starts a long write of the file in another process and kills it while its temporary file
// exists. False when that moment was never met.
bool killAWriteHalfWay(const std::filesystem::path& file, const std::vector<std::string>& before,
                       const std::function<std::vector<std::string>()>& temporaries) {
    std::mt19937 pause(7);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const pid_t writer = stoppedWriter(file, pause);
        const bool halfWay = temporaries() != before;
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        if (halfWay) {
            return true;
        }
    }
    return false;
}

TEST_F(SettingsAbuse, AKilledWritesLeftoverIsGoneAfterTheNextWrite) {
    // A big file, so that a write takes long enough to be caught half way.
    const std::string padding(8u << 20, ';');
    put(ini(), "[Cash]\nplayer=1\n" + padding + "\n");
    ASSERT_TRUE(killAWriteHalfWay(ini(), {}, [this] { return temporaries(); }));
    const std::vector<std::string> left = temporaries();
    ASSERT_EQ(left.size(), 1u);

    const SettingsFile settings(ini());
    EXPECT_EQ(settings.writeint("Cash", "geek", 3), std::nullopt);
    EXPECT_EQ(temporaries(), std::vector<std::string>{});
    EXPECT_EQ(settings.readint("Cash", "geek", 0), 3);
    EXPECT_NE(contents(ini())->find(padding), std::string::npos) << "the file is whole";
}

// Whether another process holds the lock of the file.
bool lockedElsewhere(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return !free;
}

// Starts a long write of the file in another process and stops it while its temporary file
// exists and is locked: a writer at work. (Stopped between making the file and locking it, the
// writer is not at work yet: a clean-up may take the file, and the writer makes another.) Its
// process id, or -1 when that moment was never met.
pid_t stopAWriteHalfWay(const std::filesystem::path& file,
                        const std::function<std::vector<std::string>()>& temporaries) {
    std::mt19937 pause(11);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const pid_t writer = stoppedWriter(file, pause);
        const std::vector<std::string> made = temporaries();
        if (made.size() == 1 && lockedElsewhere(file.parent_path() / made.front())) {
            return writer;
        }
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        for (const std::string& name : made) {
            std::filesystem::remove(file.parent_path() / name);
        }
    }
    return -1;
}

// The clean-up removes only what is sure to be abandoned. A writer that reaches the same file
// by another name (a link, with a lock of its own) is at work: its temporary file stays, and
// its rename still succeeds; the leftover of a killed write goes.
TEST_F(SettingsAbuse, TheCleanUpLeavesTheTemporaryFileOfAWriterAtWork) {
    put(ini(), "[Cash]\nplayer=1\n" + std::string(8u << 20, ';') + "\n");
    ASSERT_TRUE(killAWriteHalfWay(ini(), {}, [this] { return temporaries(); }));
    const std::vector<std::string> abandoned = temporaries();
    ASSERT_EQ(abandoned.size(), 1u);
    std::filesystem::create_symlink(ini(), folder / "other-name.ini");
    const pid_t writer = stopAWriteHalfWay(folder / "other-name.ini", [&] {
        std::vector<std::string> young = temporaries();
        young.erase(std::remove(young.begin(), young.end(), abandoned[0]), young.end());
        return young;
    });
    ASSERT_GT(writer, 0);
    std::vector<std::string> atWork = temporaries();
    atWork.erase(std::remove(atWork.begin(), atWork.end(), abandoned[0]), atWork.end());
    ASSERT_EQ(atWork.size(), 1u);

    EXPECT_EQ(SettingsFile(ini()).writeint("Cash", "geek", 3), std::nullopt);
    EXPECT_EQ(temporaries(), atWork) << "the killed write's leftover goes, the live one stays";

    // Let go, the writer renames its file: it was never taken from it.
    ::kill(writer, SIGCONT);
    bool renamed = false;
    for (int tries = 0; tries < 500 && !renamed; ++tries) {
        ::usleep(10000);
        const std::vector<std::string> now = temporaries();
        renamed = std::find(now.begin(), now.end(), atWork[0]) == now.end();
    }
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    EXPECT_TRUE(renamed);
}

TEST_F(SettingsAbuse, ALinkToARegularFileIsWrittenThroughWithTheLockBesideTheLink) {
    const std::filesystem::path dotfiles = folder / "dotfiles";
    std::filesystem::create_directory(dotfiles);
    put(dotfiles / "quillane.ini", "[Cash]\nplayer=1\n");
    ::chmod((dotfiles / "quillane.ini").c_str(), 0640);
    std::filesystem::create_symlink(dotfiles / "quillane.ini", ini());

    // Beside the target lie the user's other files; one under a temporary name is not ours.
    put(dotfiles / ".quillane.ini.abcdef.tmp", "the user's own");

    EXPECT_EQ(SettingsFile(ini()).writeint("Cash", "player", 2), std::nullopt);

    EXPECT_TRUE(std::filesystem::is_symlink(ini()));
    EXPECT_EQ(contents(dotfiles / "quillane.ini"), "[Cash]\nplayer=2\n");
    EXPECT_EQ(modeOf(dotfiles / "quillane.ini"), 0640u);
    EXPECT_EQ(names(), (std::set<std::string>{"dotfiles", "quillane.ini", "quillane.ini.lock"}));
    std::set<std::string> beside;
    for (const auto& entry : std::filesystem::directory_iterator(dotfiles)) {
        beside.insert(entry.path().filename().string());
    }
    EXPECT_EQ(beside, (std::set<std::string>{".quillane.ini.abcdef.tmp", "quillane.ini"}))
        << "nothing made or removed beside the target";
}

TEST_F(SettingsAbuse, ALinkToSomethingElseIsRefusedWithNothingCreated) {
    std::filesystem::create_directory(folder / "a folder");
    const bool devNullLockBefore = std::filesystem::exists("/dev/null.lock");
    const struct {
        const char* what;
        std::filesystem::path target;
        const char* reason;
    } cases[] = {
        {"a device", "/dev/null", "not a regular file"},
        {"a folder", folder / "a folder", "not a regular file"},
        {"nothing", folder / "missing", "leads to no file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_symlink(c.target, ini());
        const std::set<std::string> before = names();
        const SettingsFile settings(ini());
        EXPECT_EQ(settings.readint("Cash", "player", 1200), 1200);
        const std::optional<SettingsError> error = settings.writeint("Cash", "player", 7);
        ASSERT_NE(error, std::nullopt);
        EXPECT_NE(error->message.find(ini().string()), std::string::npos) << error->message;
        EXPECT_NE(error->message.find(c.reason), std::string::npos) << error->message;
        EXPECT_EQ(names(), before);
        EXPECT_TRUE(std::filesystem::is_empty(folder / "a folder"));
        EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
        std::filesystem::remove(ini());
    }
    EXPECT_EQ(std::filesystem::exists("/dev/null.lock"), devNullLockBefore);
}

TEST_F(SettingsAbuse, AReplacedFileKeepsItsModeWhateverTheUmask) {
    const ScopedUmask strict(077);
    put(ini(), "[Cash]\nplayer=1\n");
    ::chmod(ini().c_str(), 0664);
    EXPECT_EQ(SettingsFile(ini()).writeint("Cash", "player", 2), std::nullopt);
    EXPECT_EQ(modeOf(ini()), 0664u);
}

// Root editing a player's file leaves it the player's: the player's next write still works.
TEST_F(SettingsAbuse, RootWritingAPlayersFileLeavesItThePlayers) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    constexpr uid_t player = 65534;
    ::chmod(folder.c_str(), 0777);
    put(ini(), "[Cash]\nplayer=1\n");
    ASSERT_EQ(::chown(ini().c_str(), player, player), 0);
    ::chmod(ini().c_str(), 0600);

    EXPECT_EQ(SettingsFile(ini()).writeint("Cash", "player", 2), std::nullopt);
    struct stat info {};
    ASSERT_EQ(::stat(ini().c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, player);
    EXPECT_EQ(info.st_gid, player);
    EXPECT_EQ(info.st_mode & 07777, 0600u);

    EXPECT_TRUE(finishesWithin(10, [&] {
        return ::setgroups(0, nullptr) == 0 && ::setgid(player) == 0 && ::setuid(player) == 0 &&
               !SettingsFile(ini()).writeint("Cash", "player", 3);
    }));
    EXPECT_EQ(contents(ini()), "[Cash]\nplayer=3\n");
}

// Files the game will not read whole: too big to be a settings file, or not text. They are
// never written, every key reads as its default, and the player hears of it once.
struct LeftAloneCase {
    const char* what;
    std::string text;
    const char* reason;
};

std::string randomBytes(std::size_t size) {
    std::mt19937 bytes(3);
    std::string text(size, '\0');
    for (char& c : text) {
        c = static_cast<char>(bytes());
    }
    return text;
}

std::vector<LeftAloneCase> leftAloneCases() {
    return {
        {"2 MiB of binary data", randomBytes(2u << 20), "not a text file"},
        {"20 MiB of settings", "[Cash]\nplayer=5000\n" + std::string(20u << 20, '\n'),
         "larger than 16777216 bytes"},
        {"a zero byte after a value", "[Cash]\nplayer=5000\0junk\n"s, "not a text file"},
    };
}

TEST_F(SettingsAbuse, AFileThatIsNotReadWholeIsLeftUntouched) {
    for (const LeftAloneCase& c : leftAloneCases()) {
        SCOPED_TRACE(c.what);
        put(ini(), c.text);
        const std::set<std::string> before = names();
        const SettingsFile settings(ini());
        EXPECT_EQ(settings.readint("Cash", "player", 1200), 1200);
        EXPECT_EQ(settings.writeint("Cash", "player", 1200), std::nullopt);
        EXPECT_EQ(settings.writeint("Card", "back", 53), std::nullopt);
        EXPECT_EQ(contents(ini()), c.text);
        EXPECT_EQ(names(), before) << "not even the lock is made";

        const std::optional<std::string> notice = settings.takeNotice();
        ASSERT_NE(notice, std::nullopt);
        EXPECT_NE(notice->find(ini().string()), std::string::npos) << *notice;
        EXPECT_NE(notice->find(c.reason), std::string::npos) << *notice;
        EXPECT_EQ(settings.takeNotice(), std::nullopt) << "the player is told once";

        // Also a write that meets such a file first leaves it alone.
        const SettingsFile writer(ini());
        EXPECT_EQ(writer.writeint("Cash", "geek", 7), std::nullopt);
        EXPECT_EQ(contents(ini()), c.text);
        EXPECT_NE(writer.takeNotice(), std::nullopt);
    }
}

TEST_F(SettingsAbuse, AFileIsNeverGrownPastTheLimitByTheGame) {
    const std::string head = "[Cash]\nplayer=1\n";
    const std::string full = head + std::string((16u << 20) - head.size(), '\n');
    put(ini(), full);
    const SettingsFile settings(ini());
    EXPECT_EQ(settings.readint("Cash", "player", 1200), 1) << "the file at the limit is read";
    EXPECT_EQ(settings.writeint("Cash", "player", 2), std::nullopt) << "the same size";
    EXPECT_EQ(settings.readint("Cash", "player", 1200), 2);
    EXPECT_EQ(settings.takeNotice(), std::nullopt);

    const std::string before = *contents(ini());
    EXPECT_EQ(settings.writeint("Cash", "geek", 3), std::nullopt);
    EXPECT_EQ(contents(ini()), before);
    const std::optional<std::string> notice = settings.takeNotice();
    ASSERT_NE(notice, std::nullopt);
    EXPECT_NE(notice->find("larger than 16777216 bytes"), std::string::npos) << *notice;
}

// What Deal's check finds from the file's status must be what reading it would find: a change
// by hand, in place or by a new file, is seen at once, also when the size stays the same.
TEST_F(SettingsAbuse, AChangedFileIsReadAgainEvenAtTheSameSize) {
    const SettingsFile settings(ini());
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        put(ini(), "[Background]\nColor=1\n");
        if (round % 2 == 1) {
            ::usleep(20000); // the file's version settles and is remembered
        }
        ASSERT_EQ(settings.readint("Background", "Color", 0), 1);
        ASSERT_EQ(settings.writeint("Background", "Color", 1), std::nullopt);
        put(ini(), "[Background]\nColor=2\n"); // in place, the same size
        ASSERT_EQ(settings.readint("Background", "Color", 0), 2);
        ASSERT_EQ(settings.writeint("Background", "Color", 1), std::nullopt);
        ASSERT_EQ(contents(ini()), "[Background]\nColor=1\n");

        // A new file of the same size and modification time in its place.
        ::usleep(round % 2 == 1 ? 20000 : 0);
        ASSERT_EQ(settings.readint("Background", "Color", 0), 1);
        replaceKeepingTimes("[Background]\nColor=3\n");
        ASSERT_EQ(settings.readint("Background", "Color", 0), 3);
    }
}

// The window's settings file is watched for outside changes, so that Deal's check needs no look
// at the file while none comes. Every change by hand is still seen, once the watch has woken to
// it, and Deal's write puts the game's value back.
TEST_F(SettingsAbuse, AWatchedFileSeesEveryOutsideChange) {
    struct Change {
        const char* what;
        std::function<void()> make;
        std::int32_t seen;
    };
    const std::vector<Change> changes = {
        {"in place, the same size", [&] { put(ini(), "[Background]\nColor=2\n"); }, 2},
        {"a new file of the same size and times",
         [&] { replaceKeepingTimes("[Background]\nColor=3\n"); }, 3},
        {"removed", [&] { std::filesystem::remove(ini()); }, 0},
    };
    put(ini(), "[Background]\nColor=1\n");
    ::usleep(20000); // the file's version settles and is remembered
    SettingsFile settings(ini());
    settings.watchForOutsideChanges();
    const auto setUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!settings.watched() && std::chrono::steady_clock::now() < setUp) {
        ::usleep(1000);
    }
    ASSERT_TRUE(settings.watched());
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ASSERT_EQ(settings.writeint("Background", "Color", 1), std::nullopt);
        ASSERT_EQ(settings.readint("Background", "Color", 0), 1);
        ::usleep(20000);
        // Deals before the change, which find the file holding the value.
        for (int deal = 0; deal < 3; ++deal) {
            ASSERT_EQ(settings.writeint("Background", "Color", 1), std::nullopt);
            ::usleep(1000);
        }
        change.make();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (settings.readint("Background", "Color", 0) != change.seen &&
               std::chrono::steady_clock::now() < until) {
            ::usleep(1000);
        }
        EXPECT_EQ(settings.readint("Background", "Color", 0), change.seen);
        ASSERT_EQ(settings.writeint("Background", "Color", 1), std::nullopt);
        EXPECT_EQ(contents(ini()), "[Background]\nColor=1\n");
    }
}

// The count of read calls this thread has made, or nothing where the kernel does not tell. The
// thread's own: the settings file's watch reads its notices on a thread of its own, and other
// tests running at the same time make them in the folders on the way.
std::optional<long long> readCalls() {
    std::ifstream io("/proc/thread-self/io");
    std::string name;
    long long count = 0;
    while (io >> name >> count) {
        if (name == "syscr:") {
            return count;
        }
    }
    return std::nullopt;
}

TEST_F(SettingsAbuse, DealsCheckOfAnUnchangedFileReadsNothing) {
    put(ini(), "[Background]\nColor=2\n");
    ::usleep(20000);
    const SettingsFile settings(ini());
    ASSERT_EQ(settings.writeint("Background", "Color", 2), std::nullopt);
    const std::optional<long long> before = readCalls();
    if (!before) {
        GTEST_SKIP() << "no count of read calls here";
    }
    for (int deal = 0; deal < 20; ++deal) {
        ASSERT_EQ(settings.writeint("Background", "Color", 2), std::nullopt);
        ASSERT_EQ(settings.readint("background", "color", 0), 2);
    }
    // /proc/self/io itself is read once for the second count.
    EXPECT_LE(*readCalls() - *before, 2);
}

// The read calls this thread makes while `work` runs, where the kernel counts them.
template <typename Work>
long long readCallsOf(Work work) {
    const std::optional<long long> before = readCalls();
    work();
    // /proc/self/io itself is read once for the second count.
    return *readCalls() - *before - 1;
}

// The read calls that answer each key in turn from a new copy of a settled file.
long long readsToAnswer(const std::filesystem::path& file,
                        const std::vector<std::pair<std::string, std::int32_t>>& keys) {
    const SettingsFile settings(file);
    return readCallsOf([&] {
        for (const auto& [key, stored] : keys) {
            EXPECT_EQ(settings.readint("Options", key, -1), stored) << key;
        }
    });
}

TEST_F(SettingsAbuse, OneReadOfASettledFileAnswersEveryKey) {
    if (!readCalls()) {
        GTEST_SKIP() << "no count of read calls here";
    }
    put(ini(), "[Options]\nCash=1000\nTarget=5000\nLevel=2\n[Background]\nColor=2\n");
    ::usleep(20000);
    const long long one = readsToAnswer(ini(), {{"Cash", 1000}});
    ASSERT_GE(one, 1);
    // A key the file lacks is known to be missing as well.
    EXPECT_EQ(readsToAnswer(ini(), {{"Cash", 1000}, {"target", 5000}, {"Level", 2}, {"Back", -1}}),
              one);
}

// Reads made by twenty Deals' checks of an unchanged background, as a count of read calls.
long long readsOfTwentyDeals(const SettingsFile& settings, std::int32_t stored) {
    return readCallsOf([&] {
        for (int deal = 0; deal < 20; ++deal) {
            EXPECT_EQ(settings.writeint("Background", "Color", stored), std::nullopt);
            EXPECT_EQ(settings.readint("background", "color", 0), stored);
        }
    });
}

TEST_F(SettingsAbuse, AWatchedFileIsReadAgainOnlyAfterAChange) {
    if (!readCalls()) {
        GTEST_SKIP() << "no count of read calls here";
    }
    put(ini(), "[Background]\nColor=2\n");
    ::usleep(20000);
    SettingsFile settings(ini());
    settings.watchForOutsideChanges();
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!settings.watched() && std::chrono::steady_clock::now() < patience) {
        ::usleep(1000); // the watch is being set up
    }
    ASSERT_TRUE(settings.watched());
    (void)readsOfTwentyDeals(settings, 2); // the first reads the file
    ASSERT_LE(readsOfTwentyDeals(settings, 2), 1);

    put(ini(), "[Background]\nColor=3\n");
    ::usleep(20000); // settled, so that the new version is remembered
    while (settings.readint("Background", "Color", 0) != 3 &&
           std::chrono::steady_clock::now() < patience) {
        ::usleep(1000);
    }
    ASSERT_EQ(settings.readint("Background", "Color", 0), 3);
    EXPECT_LE(readsOfTwentyDeals(settings, 3), 1) << "the new version is known by the watch";
}

} // namespace
