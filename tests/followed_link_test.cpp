// Links planted by another user, links to another user's files and a damaged history behind a
// link, against the three writers of the game's files: the settings file, Save replay and the
// history. Real files, owned by root and by the user nobody.
#include "files/write_target.h"
#include "history/history_database.h"
#include "settings/settings_file.h"
#include "tests/history_samples.h"
#include "tests/script_test_support.h"

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void put(const std::filesystem::path& file, const std::string& text, uid_t owner) {
    std::ofstream(file, std::ios::binary) << text;
    ASSERT_EQ(::chown(file.c_str(), owner, nogroup), 0);
}

// A link as `owner` would plant it: the kernel's record of who made it is its owner.
void plantLink(const std::filesystem::path& target, const std::filesystem::path& link,
               uid_t owner) {
    std::filesystem::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), owner, nogroup), 0);
}

// What one of the game's writers does with a path: nothing on success, why not otherwise.
using Writer = std::optional<std::string> (*)(const std::filesystem::path&);

std::optional<std::string> saveReplay(const std::filesystem::path& path) {
    return replaceWholeFile(path, "# version 2\ndeal\n");
}

std::optional<std::string> storeSetting(const std::filesystem::path& path) {
    const SettingsFile settings(path);
    if (const std::optional<SettingsError> error = settings.writeint("Card", "back", 53)) {
        return error->message;
    }
    return std::nullopt;
}

std::optional<std::string> recordHand(const std::filesystem::path& path) {
    HistoryDatabase database(path);
    if (database.record(sampleHand(1, 1))) {
        return std::nullopt;
    }
    const std::vector<std::string> told = database.takeNotices();
    return told.empty() ? std::string("not recorded") : told.front();
}

struct Case {
    const char* name;
    uid_t linkOwner;
    uid_t targetOwner;
    bool followed;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class FollowedLinkTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "links and files of another user need root";
        }
    }
};

// In a shared folder without the sticky bit, as anyone could make one.
TEST_P(FollowedLinkTest, EachWriterFollowsOnlyTheLinksThePlayerMayTrust) {
    const Case& c = GetParam();
    const std::vector<std::pair<const char*, Writer>> writers = {
        {"save replay", saveReplay}, {"settings", storeSetting}, {"history", recordHand}};
    for (const auto& [what, write] : writers) {
        TempFolder folder;
        const std::filesystem::path shared = folder / "shared";
        std::filesystem::create_directory(shared);
        ::chmod(shared.c_str(), 0777);
        const std::filesystem::path target = folder / "target";
        const std::string kept = "not the game's: 0123456789\n";
        put(target, kept, c.targetOwner);
        const std::filesystem::path link = shared / "x.script";
        plantLink(target, link, c.linkOwner);

        const std::optional<std::string> refused = write(link);
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << what << ": the link stays as it is";
        if (c.followed) {
            EXPECT_NE(contentOf(target), kept) << what;
            continue;
        }
        ASSERT_TRUE(refused) << what;
        EXPECT_NE(refused->find(c.linkOwner != ::geteuid() && c.linkOwner != 0
                                    ? "symbolic link made by another user"
                                    : "a file of another user"),
                  std::string::npos)
            << what << ": " << *refused;
        EXPECT_EQ(contentOf(target), kept) << what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "shared"),
                                std::filesystem::directory_iterator()),
                  1)
            << what << ": nothing made beside it";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / ""),
                                std::filesystem::directory_iterator()),
                  2)
            << what << ": nothing renamed or made beside the target";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Owners, FollowedLinkTest,
    ::testing::Values(Case{"another_users_link_to_the_players_file", nobody, 0, false},
                      Case{"the_players_link_to_another_users_file", 0, nobody, false},
                      Case{"another_users_link_to_their_own_file", nobody, nobody, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(FollowedLink, ThePlayersOwnLinkToTheirOwnFileIsFollowedByEveryWriter) {
    for (const Writer write : {saveReplay, storeSetting}) {
        TempFolder folder;
        put(folder / "target", "[Card]\nback=52\n", ::geteuid());
        std::filesystem::create_symlink(folder / "target", folder / "link");
        EXPECT_EQ(write(folder / "link"), std::nullopt);
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "link"));
        EXPECT_NE(contentOf(folder / "target"), "[Card]\nback=52\n");
    }
}

// The history path a link to a file of the player's that is no database (as root, the password
// file is one): it is left exactly as it is, under its own name, and the player is told once;
// the game plays on without recording.
TEST(FollowedLink, ADamagedHistoryBehindALinkIsLeftAsItIsAndTheGamePlaysOnWithoutRecording) {
    TempFolder folder;
    const std::filesystem::path system = folder / "etc";
    std::filesystem::create_directory(system);
    const std::string passwd = "root:x:0:0:root:/root:/bin/bash\n";
    put(system / "passwd", passwd, ::geteuid());
    std::filesystem::create_directory(folder / "data");
    std::filesystem::create_symlink(system / "passwd", folder / "data" / "history.sqlite3");
    const ScriptRun run =
        runProgram("--ini " + quoted((folder / "q.ini").string()) + " --history " +
                       quoted((folder / "data" / "history.sqlite3").string()) + " 2> " +
                       quoted((folder / "errors").string()),
                   "fold\ndeal\nfold\ndeal\nfold\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(contentOf(system / "passwd"), passwd);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(system),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing renamed, nothing made beside it";
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "data" / "history.sqlite3"));
    const std::string told = contentOf(folder / "errors");
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_NE(told.find("left as it is"), std::string::npos) << told;
}

// The same with the real password file, in a private mount namespace where /etc is a copy.
TEST(FollowedLink, ThePasswordFileBehindAHistoryLinkStaysWhereItIs) {
    if (::geteuid() != 0 || std::system("unshare -m true 2>/dev/null") != 0) {
        GTEST_SKIP() << "needs root and mount namespaces";
    }
    TempFolder folder;
    std::filesystem::create_symlink("/etc/passwd", folder / "history.sqlite3");
    const std::string inside =
        "mount -t tmpfs tmpfs /etc && cp " + quoted((folder / "passwd.copy").string()) +
        " /etc/passwd && echo fold | " + std::string(QUILLANE_SCRIPT_PATH) + " --ini " +
        quoted((folder / "q.ini").string()) + " --history " +
        quoted((folder / "history.sqlite3").string()) + " >/dev/null 2>&1 && ls -a /etc > " +
        quoted((folder / "listing").string()) + " && cmp -s /etc/passwd " +
        quoted((folder / "passwd.copy").string());
    std::filesystem::copy_file("/etc/passwd", folder / "passwd.copy");
    EXPECT_EQ(std::system(("unshare -m sh -c " + quoted(inside)).c_str()), 0);
    EXPECT_EQ(contentOf(folder / "listing"), ".\n..\npasswd\n");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "history.sqlite3"));
}
} // namespace
