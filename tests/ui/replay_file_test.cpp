// Replay files handled as carefully as the settings file: `quillane --replay` (runReplay, run
// in this process with its boxes answered) and `quillane-script` (the built program) read only
// regular files of bounded size without waiting, quote what they refuse short and harmless, and
// exit non-zero after a refusal; Save replay writes by replacement.
#include "scratch_script.h"
#include "ui/log/hand_log_window.h"
#include "ui/main_window.h"
#include "ui/start/replay_player.h"
#include "window_driver.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void put(const std::filesystem::path& file, const std::string& text) {
    ScratchScript::writeFile(file, text);
}

struct ReplayRun {
    int status = -1;
    std::vector<ModalAnswerer::Box> boxes;
};

// The whole of `quillane --replay FILE`: every box answered with OK, and the window closed once
// no box is open.
ReplayRun runReplayHere(const std::filesystem::path& replay) {
    const ModalAnswerer answerer(QMessageBox::Ok);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QApplication::activeModalWidget() == nullptr) {
            QApplication::quit();
        }
    });
    closer.start(200);
    ReplayRun run;
    run.status = runReplay(QString::fromStdString(replay.string()));
    run.boxes = answerer.boxes;
    return run;
}

// quillane-script on the script, killed when it takes more than ten seconds: its status (-1
// when killed) and output.
std::pair<int, std::string> runDriver(const std::filesystem::path& ini,
                                      const std::filesystem::path& script) {
    const std::filesystem::path output = ini.parent_path() / "driver.out";
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(10);
        if (std::freopen(output.c_str(), "w", stdout) == nullptr) {
            ::_exit(126);
        }
        ::execl(QUILLANE_SCRIPT_PATH, QUILLANE_SCRIPT_PATH, "--ini", ini.c_str(), script.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ScratchScript::readFile(output)};
}

struct RefusedFile {
    const char* what;
    std::function<std::filesystem::path(const std::filesystem::path&)> make;
    const char* reason;
};

std::vector<RefusedFile> refusedFiles() {
    return {
        {"a named pipe",
         [](const std::filesystem::path& folder) {
             ::mkfifo((folder / "pipe").c_str(), 0600);
             return folder / "pipe";
         },
         "not a regular file"},
        {"a device", [](const std::filesystem::path&) { return "/dev/zero"; },
         "not a regular file"},
        {"a line of 17 MiB",
         [](const std::filesystem::path& folder) {
             put(folder / "big.script", "call\n" + std::string(17u << 20, 'x') + "\n");
             return folder / "big.script";
         },
         "larger than 16777216 bytes"},
    };
}

TEST(ReplayFileTest, WhatIsNoRegularFileOfBoundedSizeIsRefusedAtOnceInOneLine) {
    for (const RefusedFile& c : refusedFiles()) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir folder;
        const std::filesystem::path base = folder.path().toStdString();
        const std::filesystem::path file = c.make(base);

        const ReplayRun replay = runReplayHere(file);
        EXPECT_EQ(replay.status, 2);
        ASSERT_EQ(replay.boxes.size(), 1u);
        const std::string said = replay.boxes[0].text.toStdString();
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), std::string::npos) << said;

        const auto [status, output] = runDriver(base / "driver.ini", file);
        EXPECT_EQ(status, 2) << output;
        EXPECT_NE(output.find(c.reason), std::string::npos) << output;
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
        EXPECT_FALSE(std::filesystem::exists(base / "driver.ini")) << "nothing is written";
    }
}

TEST(ReplayFileTest, AFileWithoutCommandsSaysSoAndExitsNonZero) {
    for (const std::string& text :
         {std::string(), std::string("# clock 5\n# version 2.3\n"), std::string("\r\n\r\n\r\n")}) {
        SCOPED_TRACE(text);
        const ScratchScript file("empty.script");
        file.write(text);
        const ReplayRun replay = runReplayHere(file.path());
        EXPECT_EQ(replay.status, 2);
        ASSERT_EQ(replay.boxes.size(), 1u);
        EXPECT_NE(replay.boxes[0].text.indexOf(QStringLiteral("holds no commands")), -1)
            << replay.boxes[0].text.toStdString();
    }
}

TEST(ReplayFileTest, AReplayStoppedShortExitsNonZeroAndOnePlayedToItsEndZero) {
    const ScratchScript replay;
    const std::filesystem::path& file = replay.path();
    put(file, "# clock 7\ncall\nfold\ncall\n");
    const ReplayRun stopped = runReplayHere(file);
    EXPECT_EQ(stopped.status, 2);
    ASSERT_EQ(stopped.boxes.size(), 1u);
    EXPECT_NE(stopped.boxes[0].text.indexOf(QStringLiteral("line 4")), -1);

    // A byte-order mark before the first line is no part of it.
    put(file, "\xEF\xBB\xBF# clock 7\ncall\nfold\ndeal\n");
    const ReplayRun played = runReplayHere(file);
    EXPECT_EQ(played.status, 0);
    EXPECT_TRUE(played.boxes.empty()) << played.boxes[0].text.toStdString();

    const std::filesystem::path& base = replay.folder();
    put(base / "plain.script", "# clock 7\ncall\nfold\ndeal\n");
    const auto withMark = runDriver(base / "a.ini", file);
    const auto without = runDriver(base / "b.ini", base / "plain.script");
    EXPECT_EQ(withMark.first, 0) << withMark.second;
    EXPECT_EQ(withMark.second, without.second);
}

// A refused line is quoted with 80 characters at most, its control characters shown escaped:
// nothing of a megabyte line, an escape sequence or a zero byte reaches the box or the terminal.
TEST(ReplayFileTest, ARefusedLineIsQuotedShortWithItsControlCharactersEscaped) {
    const std::string hostile =
        "\x1b]0;owned\x07\x1b[2J" + std::string("\0", 1) + std::string(1u << 20, 'x');
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a header line", "# setting Cash player " + hostile + "\ncall\n"},
        {"a command", "call\njump" + hostile + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchScript file("hostile.script");
        file.write(c.text);
        const ReplayRun replay = runReplayHere(file.path());
        EXPECT_EQ(replay.status, 2);
        ASSERT_EQ(replay.boxes.size(), 1u);
        const std::string said = replay.boxes[0].text.toStdString();
        EXPECT_LT(said.size(), 400u) << said.substr(0, 400);
        EXPECT_NE(said.find("\\x1B]0;owned\\x07"), std::string::npos) << said;
        EXPECT_EQ(said.find('\x1b'), std::string::npos);
        EXPECT_EQ(said.find('\0'), std::string::npos);
    }
}

// Save replay replaces the file: a link to a regular file is written through (the link stays,
// the target keeps its mode), a link to anything else is refused without waiting or writing.
TEST(ReplayFileTest, SaveReplayReplacesTheFileAndFollowsLinksOnlyToRegularFiles) {
    GameWindow game;
    game.playHands(1);
    HandLogWindow& log = game.window().handLogWindow();
    const QTemporaryDir folder;
    const std::filesystem::path base = folder.path().toStdString();
    std::filesystem::create_directory(base / "outside");
    put(base / "outside" / "notes.txt", "old notes");
    ::chmod((base / "outside" / "notes.txt").c_str(), 0640);
    std::filesystem::create_symlink(base / "outside" / "notes.txt", base / "x.script");
    EXPECT_EQ(log.writeReplay(QString::fromStdString((base / "x.script").string())), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(base / "x.script"));
    EXPECT_EQ(ScratchScript::readFile(base / "outside" / "notes.txt"), game.window().replayText());
    struct stat info {};
    ASSERT_EQ(::stat((base / "outside" / "notes.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    ::mkfifo((base / "outside" / "pipe").c_str(), 0600);
    std::filesystem::create_symlink(base / "outside" / "pipe", base / "p.script");
    std::filesystem::create_symlink("/dev/null", base / "n.script");
    for (const char* name : {"p.script", "n.script"}) {
        const std::optional<std::string> refused =
            log.writeReplay(QString::fromStdString((base / name).string()));
        ASSERT_NE(refused, std::nullopt) << name;
        EXPECT_NE(refused->find("not a regular file"), std::string::npos) << *refused;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(base / "outside"),
                            std::filesystem::directory_iterator()),
              2)
        << "nothing is left beside the targets";
}

} // namespace
