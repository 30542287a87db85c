// Root playing with a settings folder of another user (sudo -E keeps the user's home, or the
// folder is a link into it): the files it makes there are the user's, and every later change,
// root's and the user's own, is written.
#include "tests/script_test_support.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

uid_t ownerOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_uid : static_cast<uid_t>(-1);
}

class SettingsRootFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "needs root";
        }
        ASSERT_EQ(::chown((folder / "").c_str(), nobody, nogroup), 0);
        ASSERT_EQ(::chmod((folder / "").c_str(), 0755), 0);
    }

    // quillane-script with the settings file, as root or as the user; the card back chosen.
    ScriptRun run(const std::string& cardback, bool asUser) {
        return runProgram("--ini " + quoted(ini.string()), "cardback " + cardback + "\n",
                          asUser ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "");
    }

    void expectWritten(const ScriptRun& result, const std::string& back, const std::string& who) {
        EXPECT_EQ(result.status, 0) << who;
        ASSERT_EQ(result.json.size(), 2u) << who;
        EXPECT_TRUE(result.json[1].at("messages").empty()) << who << ": " << result.lines[1];
        EXPECT_NE(readFile(ini).find("back=" + back), std::string::npos) << who;
    }

    TempFolder folder;
    std::filesystem::path ini = folder / "config" / "quillane" / "quillane.ini";
};

TEST_F(SettingsRootFolderTest, RootsFirstRunMakesTheFilesTheUsersAndEveryLaterChangeIsWritten) {
    expectWritten(run("1", false), "53", "root's first run");
    for (const std::filesystem::path& made : {folder / "config", folder / "config" / "quillane",
                                              ini, std::filesystem::path(ini.string() + ".lock")}) {
        EXPECT_EQ(ownerOf(made), nobody) << made;
    }
    expectWritten(run("0", false), "52", "root again");
    expectWritten(run("1", true), "53", "the user");
    expectWritten(run("0", false), "52", "root after the user");
    EXPECT_EQ(ownerOf(ini), nobody);
}

// What an earlier version left: the lock the user's, the file root's.
TEST_F(SettingsRootFolderTest, ALockOfTheFoldersOwnerBesideAFileOfRootsIsUsedByRoot) {
    std::filesystem::create_directories(ini.parent_path());
    ASSERT_EQ(::chown(ini.parent_path().c_str(), nobody, nogroup), 0);
    std::ofstream(ini) << "[Card]\nback=52\n";
    std::ofstream(ini.string() + ".lock");
    ASSERT_EQ(::chown((ini.string() + ".lock").c_str(), nobody, nogroup), 0);
    expectWritten(run("1", false), "53", "root");
}
} // namespace
