/*
 * Checks how SettingsFile finds, reads and changes its ini file. The read tests put exact bytes in
 * the file and compare the number that comes back; the main write tests compare the whole text
 * afterwards, so a change to a foreign line shows as well. The refusal tests make a write fail by
 * a folder in the way, a size limit or permission bits, then check the message, the untouched
 * content and the folder listing. A read that finds no usable value gives the caller's default,
 * while a write returns an optional error that is empty on success.
 */
#include "settings/settings_file.h"
#include "tests/settings_test_folder.h"

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::string_literals;

// Sets or clears an environment variable for the scope of a test.
class ScopedVariable {
public:
    // The old value is copied into a string before set runs, since setenv may invalidate the
    // pointer that getenv returned. A variable that did not exist leaves saved empty, and the
    // destructor then unsets it again.
    ScopedVariable(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) {
            saved = old;
        }
        set(value);
    }
    ~ScopedVariable() { set(saved ? saved->c_str() : nullptr); }
    // A copy would restore the old value a second time, at the end of its own scope.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const char* value) {
        // Null removes the variable, while an empty string sets it to nothing. The location test
        // needs the two apart.
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }

    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name;
    std::optional<std::string> saved;
};

TEST(SettingsLocation, FollowsTheConfigurationFolderOfTheUser) {
    // An absolute XDG_CONFIG_HOME is used as it stands. Unset, empty or relative, it gives way to
    // .config under HOME.
    const struct {
        const char* config;
        const char* expected;
    } cases[] = {
        {"/srv/conf", "/srv/conf/quillane/quillane.ini"},
        {nullptr, "/home/ann/.config/quillane/quillane.ini"},
        {"", "/home/ann/.config/quillane/quillane.ini"},
        {"relative/conf", "/home/ann/.config/quillane/quillane.ini"},
    };
    // Declared outside the loop, so the fallback has the same home in each case, whoever runs the
    // test.
    const ScopedVariable home("HOME", "/home/ann");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config != nullptr ? c.config : "unset");
        // Goes out of scope at the end of each round, which puts the user's own value back before
        // the next case sets another.
        const ScopedVariable config("XDG_CONFIG_HOME", c.config);
        EXPECT_EQ(SettingsFile::defaultPath(), std::filesystem::path(c.expected));
    }
}

using SettingsRead = SettingsFolder;

struct ReadCase {
    const char* what;
    std::optional<std::string> file; // nothing: no file at all
    std::int32_t expected;           // for "Cash"/"player", default 1200
};

TEST_F(SettingsRead, EachContentGivesItsValue) {
    // Cases that expect the default 1200 hold some other number or none, so a value taken by
    // mistake would show. Contents with a zero byte need the s suffix, because a plain literal
    // would be cut at the first zero when it becomes a string. The literal is split after \x7F
    // because the E that follows would otherwise count as another hexadecimal digit.
    const ReadCase cases[] = {
        {"missing file", std::nullopt, 1200},
        {"empty file", "", 1200},
        {"plain", "[Cash]\nplayer=5000\n", 5000},
        {"other case of section and key", "[cASH]\nPLAYER=5000\n", 5000},
        {"letters", "[Cash]\nplayer=abc\n", 1200},
        {"digits then a letter", "[Cash]\nplayer=12a\n", 1200},
        {"blanks around", "[Cash]\nplayer= 7 \n", 7},
        {"tabs and blanks around the names", "[ Cash ]\n\t player \t=\t7\t\n", 7},
        {"beyond 32 bits", "[Cash]\nplayer=99999999999\n", 1200},
        {"one above the top", "[Cash]\nplayer=2147483648\n", 1200},
        {"top", "[Cash]\nplayer=2147483647\n", 2147483647},
        {"bottom", "[Cash]\nplayer=-2147483648\n", INT32_MIN},
        {"one below the bottom", "[Cash]\nplayer=-2147483649\n", 1200},
        {"plus sign", "[Cash]\nplayer=+5\n", 5},
        {"two signs", "[Cash]\nplayer=+-5\n", 1200},
        {"a sign alone", "[Cash]\nplayer=-\n", 1200},
        {"blank inside", "[Cash]\nplayer=1 2\n", 1200},
        {"decimal point", "[Cash]\nplayer=12.0\n", 1200},
        {"hexadecimal", "[Cash]\nplayer=0x10\n", 1200},
        {"leading zeros", "[Cash]\nplayer=007\n", 7},
        {"empty value", "[Cash]\nplayer=\n", 1200},
        {"key without equals sign", "[Cash]\nplayer\n", 1200},
        {"duplicate keys: the first counts", "[Cash]\nplayer=1\nplayer=2\n", 1},
        {"repeated section: the first key counts", "[Cash]\nplayer=1\n[Card]\n[cash]\nplayer=2\n",
         1},
        {"key only in the repeated section", "[Cash]\ngeek=1\n[Card]\n[Cash]\nplayer=2\n", 2},
        {"no final line end", "[Cash]\nplayer=42", 42},
        {"CRLF line ends", "[Cash]\r\nplayer=42\r\n", 42},
        {"CR line ends", "[Cash]\rplayer=42\r", 42},
        {"comments", "; player=1\n[Cash]\n# player=2\n  ;player=3\nplayer=4\n", 4},
        {"comment after the value", "[Cash]\nplayer=4 ; note\n", 1200},
        {"text after the section name", "[Cash] ; money\nplayer=8\n", 8},
        {"key in another section", "[Card]\nplayer=5\n", 1200},
        {"key before any section", "player=5\n[Cash]\n", 1200},
        {"unclosed section header", "[Cash\nplayer=5\n", 1200},
        {"byte order mark", "\xEF\xBB\xBF[Cash]\nplayer=8\n", 8},
        {"binary junk",
         "\x7F"
         "ELF\x02\x01\x01\0\0\0\xFF\xFE[Cash]\0player=3\n\x01\x02"s,
         1200},
        {"binary junk before good lines", "\xFF\xFE\x01\x80\x7F\n[Cash]\nplayer=9\n", 9},
        {"a zero byte anywhere: not a text file", "\xFF\xFE\0\x01\x80\n[Cash]\nplayer=9\n"s, 1200},
        {"a value followed by a zero byte and junk",
         "[Cash]\nplayer=5000\0"
         "junk\n"s,
         1200},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a case with no file would read what the case before it left behind.
        std::filesystem::remove(ini());
        if (c.file) {
            put(ini(), *c.file);
        }
        EXPECT_EQ(SettingsFile(ini()).readint("Cash", "player", 1200), c.expected);
    }
}

TEST_F(SettingsRead, ReadsTheRightKeyOfTheRightSection) {
    put(ini(), "[Background]\nColor=3\n[Cash]\nfreak=10\nplayer=20\n[Card]\nback=53\n");
    const SettingsFile settings(ini());
    EXPECT_EQ(settings.readint("Background", "Color", 0), 3);
    EXPECT_EQ(settings.readint("Cash", "freak", 1200), 10);
    EXPECT_EQ(settings.readint("Cash", "player", 1200), 20);
    // Cash is there but geek is not, so the default comes back although other keys of the section
    // have values.
    EXPECT_EQ(settings.readint("Cash", "geek", 1200), 1200);
    EXPECT_EQ(settings.readint("Card", "back", 52), 53);
    // Color stands only under Background; asked for under Card it gives the default -1 and not 3.
    EXPECT_EQ(settings.readint("Card", "Color", -1), -1);
}

TEST_F(SettingsRead, WhatIsNotASettingsFileGivesTheDefault) {
    const std::string readable = "[Cash]\nplayer=5\n";

    std::filesystem::create_directory(ini());
    EXPECT_EQ(SettingsFile(ini()).readint("Cash", "player", 1200), 1200) << "a folder";
    std::filesystem::remove(ini());

    // Nobody ever writes into this pipe: a blocking read would never return.
    ASSERT_EQ(::mkfifo(ini().c_str(), 0600), 0);
    EXPECT_EQ(SettingsFile(ini()).readint("Cash", "player", 1200), 1200) << "a named pipe";
    std::filesystem::remove(ini());

    // 16u << 20 is 16777216 bytes. Line ends pad the text to exactly that size and 5 is still
    // read; the next file is one byte longer and gives the default.
    put(ini(), readable + std::string((16u << 20) - readable.size(), '\n'));
    EXPECT_EQ(SettingsFile(ini()).readint("Cash", "player", 1200), 5) << "exactly 16 MiB";
    put(ini(), readable + std::string((16u << 20) - readable.size() + 1, '\n'));
    EXPECT_EQ(SettingsFile(ini()).readint("Cash", "player", 1200), 1200) << "beyond 16 MiB";

    // Here the parent folder is missing, and in the next case it is a plain file. The system
    // reports these differently (ENOENT and ENOTDIR), but the reader answers both with the
    // default.
    EXPECT_EQ(SettingsFile(folder / "a" / "b.ini").readint("Cash", "player", 1200), 1200);
    put(folder / "plain", "x");
    EXPECT_EQ(SettingsFile(folder / "plain" / "b.ini").readint("Cash", "player", 1200), 1200)
        << "a file where the folder should be";
}

using SettingsWrite = SettingsFolder;

struct WriteCase {
    const char* what;
    std::string before;
    const char* section;
    const char* key;
    std::int32_t value;
    std::string after;
};

TEST_F(SettingsWrite, ChangesOnlyWhatItMust) {
    // The rules behind the expected texts: a new key goes right after the last key of the first
    // section with that name, ahead of the comments and blank lines that follow. A new section
    // goes to the end, set off by one blank line, which is not doubled if the file already ends
    // with one and is left out in an empty file. An existing key keeps its spelling and spacing,
    // and only its value is replaced.
    const WriteCase cases[] = {
        {"the value only; foreign lines, spacing and order kept",
         "; my settings\n[Extra]\nzebra = 1\nalpha=2\n\n[Cash]\n  Player  =  1200  \n# c\n"
         "unknown line\n[Card]\nback=52\n",
         "Cash", "player", 5000,
         "; my settings\n[Extra]\nzebra = 1\nalpha=2\n\n[Cash]\n  Player  =  5000  \n# c\n"
         "unknown line\n[Card]\nback=52\n"},
        {"the key after the last key of its section",
         "[Cash]\nfreak=1\n; about the card\n\n[Card]\nback=52\n", "Cash", "player", 7,
         "[Cash]\nfreak=1\nplayer=7\n; about the card\n\n[Card]\nback=52\n"},
        {"the key under an empty section header", "[Cash]\n[Card]\nback=52\n", "cash", "player", 7,
         "[Cash]\nplayer=7\n[Card]\nback=52\n"},
        {"the key into the first of repeated sections", "[Cash]\ngeek=1\n[Card]\n[Cash]\n", "Cash",
         "player", 7, "[Cash]\ngeek=1\nplayer=7\n[Card]\n[Cash]\n"},
        {"the first of duplicate keys", "[Cash]\nplayer=1\nplayer=2\n", "Cash", "player", 3,
         "[Cash]\nplayer=3\nplayer=2\n"},
        {"a new section at the end", "[Cash]\nplayer=1\n", "Card", "back", 53,
         "[Cash]\nplayer=1\n\n[Card]\nback=53\n"},
        {"a new section after a blank last line", "[Cash]\nplayer=1\n\n", "Card", "back", 53,
         "[Cash]\nplayer=1\n\n[Card]\nback=53\n"},
        {"a line end for a last line without one", "[Cash]\nplayer=1", "Card", "back", 53,
         "[Cash]\nplayer=1\n\n[Card]\nback=53\n"},
        {"a key after a last line without line end", "[Cash]\nplayer=1", "Cash", "geek", 2,
         "[Cash]\nplayer=1\ngeek=2"},
        {"CRLF line ends stay CRLF", "[Cash]\r\nplayer=1\r\n", "Cash", "geek", -2,
         "[Cash]\r\nplayer=1\r\ngeek=-2\r\n"},
        {"a comment after the value belongs to it", "[Cash]\nplayer=4 ; note\n", "Cash", "player",
         5, "[Cash]\nplayer=5\n"},
        {"an empty value filled", "[Cash]\nplayer=\nuntil=9\n", "Cash", "player", 8,
         "[Cash]\nplayer=8\nuntil=9\n"},
        {"the bottom number", "", "Cash", "until", INT32_MIN, "[Cash]\nuntil=-2147483648\n"},
        {"binary junk kept", "\xFF\x01\x80\n[Cash]\nplayer=1\n", "Cash", "player", 2,
         "\xFF\x01\x80\n[Cash]\nplayer=2\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        put(ini(), c.before);
        const SettingsFile settings(ini());
        EXPECT_EQ(settings.writeint(c.section, c.key, c.value), std::nullopt);
        EXPECT_EQ(contents(ini()), c.after);
        // No case stores 0, so the default 0 cannot pass for a value that was read back.
        EXPECT_EQ(settings.readint(c.section, c.key, 0), c.value);
    }
}

TEST_F(SettingsWrite, FirstRunCreatesTheFileWithTheTenDefaultsInStartUpOrder) {
    // Nothing in this test creates config or quillane, so the first write has to make both folders
    // before the file.
    const SettingsFile settings(folder / "config" / "quillane" / "quillane.ini");
    const struct {
        const char* section;
        const char* key;
        std::int32_t value;
    } startup[] = {
        {"Background", "Color", 0}, {"Cash", "freak", 1200},  {"Cash", "player", 1200},
        {"Cash", "geek", 1200},     {"Cash", "master", 1200}, {"Cash", "champ", 1200},
        {"Cash", "pinhead", 1200},  {"Cash", "until", 600},   {"Cash", "initial", 1200},
        {"Card", "back", 52},
    };
    // Each new key lands after the last one of its section and each new section at the end, so the
    // order of this table becomes the order of the file.
    for (const auto& entry : startup) {
        ASSERT_EQ(settings.writeint(entry.section, entry.key, entry.value), std::nullopt);
    }
    // All ten in one write leave the same bytes.
    const SettingsFile together(folder / "together" / "quillane.ini");
    std::vector<SettingChange> changes;
    for (const auto& entry : startup) {
        changes.push_back(SettingChange{entry.section, entry.key, entry.value});
    }
    ASSERT_EQ(together.writeints(changes.data(), changes.size()), std::nullopt);
    // Two empty results would be equal as well; the comparison with the literal text below rules
    // that out.
    EXPECT_EQ(contents(together.path()), contents(settings.path()));
    EXPECT_EQ(contents(settings.path()), "[Background]\n"
                                         "Color=0\n"
                                         "\n"
                                         "[Cash]\n"
                                         "freak=1200\n"
                                         "player=1200\n"
                                         "geek=1200\n"
                                         "master=1200\n"
                                         "champ=1200\n"
                                         "pinhead=1200\n"
                                         "until=600\n"
                                         "initial=1200\n"
                                         "\n"
                                         "[Card]\n"
                                         "back=52\n");
    std::set<std::string> created;
    for (const auto& entry : std::filesystem::directory_iterator(settings.path().parent_path())) {
        created.insert(entry.path().filename().string());
    }
    // The lock file stays beside the settings after a write, so it belongs to the expected names.
    EXPECT_EQ(created, (std::set<std::string>{"quillane.ini", "quillane.ini.lock"}))
        << "no temporary file is left behind";
}

TEST_F(SettingsWrite, TheValueAlreadyStoredLeavesTheFileAlone) {
    // Deal stores the background at every hand; the file is not replaced for that, so even a
    // file the user made read-only does not stand in the way.
    put(ini(), "[Background]\n  color = 3  \n");
    ::chmod(ini().c_str(), 0444);
    struct stat before {};
    ASSERT_EQ(::stat(ini().c_str(), &before), 0);
    const SettingsFile settings(ini());
    // The stored line says color in lower case with blanks around the 3. It still counts as the
    // same key with the same value.
    EXPECT_EQ(settings.writeint("Background", "Color", 3), std::nullopt);
    struct stat after {};
    ASSERT_EQ(::stat(ini().c_str(), &after), 0);
    // A new file renamed over the old one would bring its own inode. Comparing the numbers
    // therefore shows a replacement even when the bytes are equal.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(contents(ini()), "[Background]\n  color = 3  \n");
    EXPECT_EQ(names(), (std::set<std::string>{"quillane.ini"})) << "not even the lock is taken";

    // Another value is a real write.
    ::chmod(ini().c_str(), 0644);
    // The file had to become writable first, since a read-only one keeps its content whatever the
    // value. Only the digit changes: the lower case name and the blanks stay.
    EXPECT_EQ(settings.writeint("Background", "Color", 2), std::nullopt);
    EXPECT_EQ(contents(ini()), "[Background]\n  color = 2  \n");
}

TEST_F(SettingsWrite, KeepsThePermissionsAndFollowsASymbolicLink) {
    const std::filesystem::path real = folder / "dotfiles" / "quillane.ini";
    std::filesystem::create_directory(real.parent_path());
    put(real, "[Cash]\nplayer=1\n");
    ::chmod(real.c_str(), 0600);
    std::filesystem::create_symlink(real, ini());

    // A rename onto the link itself would put a plain file in its place and leave the linked file
    // with the old value. The link check and the content check below each catch one half of that.
    EXPECT_EQ(SettingsFile(ini()).writeint("Cash", "player", 2), std::nullopt);

    EXPECT_TRUE(std::filesystem::is_symlink(ini()));
    EXPECT_EQ(contents(real), "[Cash]\nplayer=2\n");
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    // The mask drops the file type from st_mode and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(SettingsWrite, NamesThatCouldNotBeReadBackAreRefused) {
    const SettingsFile settings(ini());
    // Written to the file, these names would not come back as they were: blanks at the ends are
    // trimmed, a leading ; or # makes a comment, a leading [ looks like a section header, an
    // equals sign blurs where the key ends, and a line end splits the entry.
    for (const char* key : {"", "a=b", " lead", "trail ", ";x", "#x", "[x", "two\nlines"}) {
        SCOPED_TRACE(key);
        EXPECT_NE(settings.writeint("Cash", key, 1), std::nullopt);
    }
    // A closing bracket would end the header early, and a lone carriage return counts as a line
    // end for the reader.
    for (const char* section : {"", "a]b", "two\rlines"}) {
        SCOPED_TRACE(section);
        EXPECT_NE(settings.writeint(section, "player", 1), std::nullopt);
    }
    // The refusals come before anything is created, so not even an empty file appears.
    EXPECT_FALSE(std::filesystem::exists(ini()));
}

// The write of a user whom permission bits stop: root gives up its rights in a child process
// for the duration of the write. Nothing when that cannot be done here.
std::optional<std::optional<SettingsError>> writeWithoutRoot(const SettingsFile& settings) {
    // The child has its own memory after the fork, so its result travels through this pipe. The
    // outer optional is empty when the attempt could not be made. Otherwise it holds the result of
    // writeint: empty for a write that went through, an error for a refused one.
    int channel[2];
    if (::pipe(channel) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        constexpr uid_t nobody = 65534;
        // The order matters: the groups and the group id go first, because after setuid the
        // process no longer has the right to change them. If one step fails, the exit status 3
        // makes the parent return nothing.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
            ::_exit(3);
        }
        const std::optional<SettingsError> error = settings.writeint("Cash", "player", 77);
        // K stands for a write that went through, E comes before the message of a refused one. A
        // report is thus never empty when the child got this far.
        const std::string report = error ? "E" + error->message : "K";
        const bool sent = ::write(channel[1], report.data(), report.size()) ==
                          static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 4);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[256];
    // The loop ends when the last write end closes, which is why the parent closed its own copy
    // above. Reading comes before waitpid so that a long report cannot leave the child stuck on a
    // full pipe.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    // child < 0 is tested first because waitpid with -1 would wait for any child. After a failed
    // fork the pipe has no writer left, so the loop above ends at once with an empty report.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || report.empty()) {
        return std::nullopt;
    }
    if (report[0] == 'K') {
        // An outer optional that holds an empty inner one: the write was tried and succeeded.
        // Returning std::nullopt here would say that it could not be tried.
        return std::optional<SettingsError>();
    }
    return std::optional<SettingsError>(SettingsError{report.substr(1)});
}

// A refused write names the file, leaves it as it was and leaves no temporary file behind.
class SettingsRefusal : public SettingsFolder {
protected:
    // Tries to store 77 for the player and compares content and listing before and after.
    // byPermission marks refusals that rest on permission bits, which root would pass; only then,
    // and only when running as root, does the write go through writeWithoutRoot.
    void expectRefused(const SettingsFile& settings, const std::string& reason,
                       bool byPermission = false) {
        const std::optional<std::string> before = contents(settings.path());
        const std::set<std::string> namesBefore = names();
        std::optional<SettingsError> error;
        if (byPermission && ::geteuid() == 0) {
            const auto outcome = writeWithoutRoot(settings);
            if (!outcome) {
                // Returns from this helper only, with the test marked as skipped. Statements after
                // the call in the test body still run.
                GTEST_SKIP() << "root cannot give up its rights here";
            }
            error = *outcome;
        } else {
            error = settings.writeint("Cash", "player", 77);
        }
        ASSERT_NE(error, std::nullopt);
        // The message has to name the full path as well as the reason, so that the player can tell
        // which file is meant.
        EXPECT_NE(error->message.find(settings.path().string()), std::string::npos)
            << error->message;
        EXPECT_NE(error->message.find(reason), std::string::npos) << error->message;
        EXPECT_EQ(contents(settings.path()), before);
        std::set<std::string> namesAfter = names();
        // A refused write may already have created the lock file, which is no leftover to complain
        // about. Erasing a name that is not in the set does nothing.
        namesAfter.erase("quillane.ini.lock");
        EXPECT_EQ(namesAfter, namesBefore);
    }
};

TEST_F(SettingsRefusal, TheFileIsAFolder) {
    std::filesystem::create_directory(ini());
    // With something inside, the test would notice a write that emptied or replaced the folder to
    // make room for the file.
    put(ini() / "inside", "x");
    // The text the system gives for EISDIR.
    expectRefused(SettingsFile(ini()), "Is a directory");
    EXPECT_EQ(contents(ini() / "inside"), "x");
}

TEST_F(SettingsRefusal, AFileStandsWhereTheFolderShouldBe) {
    put(folder / "quillane", "not a folder");
    expectRefused(SettingsFile(folder / "quillane" / "quillane.ini"), "folder");
    // expectRefused looks only at the settings path, which lies below this plain file, so the file
    // itself is checked here.
    EXPECT_EQ(contents(folder / "quillane"), "not a folder");
}

TEST_F(SettingsRefusal, TheDiskTakesNoMoreBytes) {
    // A file size limit fails the write of the new text half way, as a full disk does, and
    // holds for every user.
    put(ini(), "[Cash]\nplayer=1\n");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG instead, whose text is the "File too large" expected below.
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The present text has 16 bytes and fits. The new line adds 35 for the key and 3 for "=1" and
    // the line end, 54 in all, so the write breaks off at 20. Only the soft limit is lowered,
    // because a process without privileges could not raise the hard one again.
    small.rlim_cur = 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    put(folder / "unrelated", ""); // keep the folder listing comparable
    const SettingsFile settings(ini());
    const std::optional<std::string> before = contents(ini());
    // The result is only stored here, and limit and handler are put back before it is checked. An
    // assertion that returned earlier would leave the limit on the tests that follow.
    const std::optional<SettingsError> error =
        settings.writeint("Cash", "a_key_long_enough_to_pass_the_limit", 1);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);
    ASSERT_NE(error, std::nullopt);
    EXPECT_NE(error->message.find(ini().string()), std::string::npos) << error->message;
    EXPECT_NE(error->message.find("File too large"), std::string::npos) << error->message;
    EXPECT_EQ(contents(ini()), before);
    EXPECT_EQ(names(), (std::set<std::string>{"quillane.ini", "quillane.ini.lock", "unrelated"}));
}

// A file made read-only is read, never replaced (root's rename would not heed its bits), and
// the player hears of it once. The folder's bits do not stand in the way.
TEST_F(SettingsWrite, AReadOnlyFileIsReadAndNeverWritten) {
    // None of these modes has a write bit. They differ otherwise, so the later check shows that
    // the exact mode survives and not just some read-only one.
    for (const mode_t mode : {0400, 0444, 0500}) {
        SCOPED_TRACE(mode);
        // From the second round on this works for an ordinary user because the round before ended
        // by giving the owner write access again.
        put(ini(), "[Cash]\nplayer=5000\n");
        ::chmod(ini().c_str(), mode);
        ::chmod(folder.c_str(), 0777);
        // A new object for each mode, as each round expects a notice of its own.
        const SettingsFile settings(ini());
        EXPECT_EQ(settings.readint("Cash", "player", 1200), 5000);
        // No error comes back although nothing is stored: a read-only file counts as the user's
        // choice, and the notice taken below is the only sign of it.
        EXPECT_EQ(settings.writeint("Cash", "player", 77), std::nullopt);
        EXPECT_EQ(settings.writeint("Card", "back", 53), std::nullopt);
        EXPECT_EQ(contents(ini()), "[Cash]\nplayer=5000\n");
        struct stat info {};
        ASSERT_EQ(::stat(ini().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        const std::optional<std::string> notice = settings.takeNotice();
        ASSERT_NE(notice, std::nullopt);
        EXPECT_NE(notice->find(ini().string()), std::string::npos) << *notice;
        EXPECT_NE(notice->find("read-only"), std::string::npos) << *notice;
        // Two writes were held back, yet there is one notice, and taking it leaves none behind.
        EXPECT_EQ(settings.takeNotice(), std::nullopt) << "the player is told once";
        std::set<std::string> left = names();
        left.erase("quillane.ini.lock");
        EXPECT_EQ(left, std::set<std::string>{"quillane.ini"});
        ::chmod(ini().c_str(), 0600);
    }
}

// Permission bits do not stop root, so as root this runs the write without root's rights.
TEST_F(SettingsRefusal, AReadOnlyFolder) {
    put(ini(), "[Cash]\nplayer=1\n");
    ::chmod(ini().c_str(), 0666);
    ::chmod(folder.c_str(), 0555);
    // The file is writable for everybody, so the refusal comes from the folder, whose mode 0555
    // lets no new entry be made. With a read-only file there would be no error at all, only a
    // notice. The last argument moves the write into a child without root's rights when the tests
    // run as root.
    expectRefused(SettingsFile(ini()), "Permission denied", true);
}

} // namespace
