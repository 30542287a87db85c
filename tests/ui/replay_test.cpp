// A match played in the real window, saved as a replay and played again: by quillane-script and
// by `quillane --replay` through the window's controls, to the same table and the same log.
#include "scratch_script.h"
#include "settings/settings_file.h"
#include "tests/script_json_reader.h"
#include "ui/log/hand_log_window.h"
#include "ui/main_window.h"
#include "ui/options/horizontal_spinner.h"
#include "ui/options/options_panel_widget.h"
#include "ui/start/replay_player.h"
#include "ui/table/table_widget.h"
#include "window_driver.h"
#include "window_state_line.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <sys/wait.h>

namespace {
// A file that is missing or can't be opened reads as an empty string, so a run that wrote nothing
// shows up later as an empty log or as no lines, not as an exception here.
std::string readText(const std::filesystem::path& path) {
    return ScratchScript::readFile(path);
}

// The members that tell the table apart, without the command and its message boxes.
Json tableOf(const std::string& line) {
    // A line that doesn't parse fails the test and is printed, but the helper still returns a
    // value, so the comparisons after it run too.
    std::optional<Json> json = readJson(line);
    EXPECT_TRUE(json) << line;
    Json table = json ? *json : Json{};
    table.erase("cmd");
    table.erase("ignored");
    table.erase("messages");
    return table;
}

// A player who clicks at random: mostly the action buttons that are enabled, now and then an
// option, a new match, a wait that moves the clock on.
class RandomPlayer {
public:
    // Both arguments are kept by reference: `now` has to be the variable the window's clock reads,
    // or the waits in step() would not reach the window.
    RandomPlayer(MainWindow& window, std::uint32_t& now) : window(window), now(now) {}

    void play(int inputs) {
        for (int i = 0; i < inputs; ++i) {
            step();
        }
    }

private:
    void step() {
        TableWidget& table = window.tableWidget();
        OptionsPanelWidget& panel = window.optionsPanel();
        // Gives 0 to count - 1, so count must be above zero; the draw over the enabled buttons
        // comes only after the empty case has returned.
        const auto pick = [this](int count) { return static_cast<int>(random() % count); };
        // Six of the twenty outcomes are special inputs, one in twenty each; the other fourteen,
        // 70 percent, fall through to the table's buttons.
        switch (pick(20)) {
        case 0:
            clickButton(pick(2) == 0 ? panel.spinner()->upButton() : panel.spinner()->downButton());
            return;
        case 1:
            // QButtonGroup::button returns null for an unknown id, so the group has to hold the
            // ids 0 to 3.
            clickButton(panel.group(ChoiceId::aiLevel)->button(pick(4)));
            return;
        case 2: {
            // "1200" stands twice and so comes up two times in five; "abc" tries text that is no
            // number.
            const char* const cash[] = {"500", "1200", "1200", "99", "abc"};
            panel.field(FieldId::initialCash)->setText(QString::fromLatin1(cash[pick(5)]));
            // Half the time the text is typed but not entered, so play also goes on with a field
            // left in that state.
            if (pick(2) == 0) {
                clickButton(panel.enterButton());
            }
            return;
        }
        case 3: {
            const char* const target[] = {"100", "300", "x"};
            panel.field(FieldId::matchTarget)->setText(QString::fromLatin1(target[pick(3)]));
            clickButton(panel.unenterButton());
            return;
        }
        case 4:
            clickButton(panel.group(pick(2) == 0 ? ChoiceId::background : ChoiceId::cardBack)
                            ->button(pick(2)));
            return;
        case 5:
            // Nothing is clicked. The step only moves the time that the window's clock will report
            // at its next reading.
            now += 61;
            return;
        default:
            break;
        }
        std::vector<QPushButton*> enabled;
        // Check/Call is listed three times to weight the draw towards playing hands on: with Call,
        // Raise and Fold enabled there are five entries, and Call is drawn three times in five.
        for (const ButtonId id : {ButtonId::deal, ButtonId::checkCall, ButtonId::checkCall,
                                  ButtonId::checkCall, ButtonId::raise, ButtonId::fold}) {
            if (table.button(id)->isEnabled()) {
                enabled.push_back(table.button(id));
            }
        }
        // With no button enabled New game is the only way on; otherwise it comes about once in
        // eighty of these steps. The order of the test matters: an empty list returns here before
        // the last line could call pick(0).
        if (enabled.empty() || pick(80) == 0) {
            window.menuBar()
                ->findChild<QAction*>(
                    QString::fromLatin1(control(ControlId::newGameItem).objectName.data()))
                ->trigger();
            QApplication::processEvents();
            return;
        }
        clickButton(enabled[static_cast<std::size_t>(pick(static_cast<int>(enabled.size())))]);
    }

    MainWindow& window;
    std::uint32_t& now;
    // The fixed seed repeats the same inputs on each run. The standard fixes the output of
    // mt19937, and pick() uses a plain remainder, so the sequence doesn't depend on the library
    // either.
    std::mt19937 random{20261223};
};

struct DriverRun {
    // Exit codes are never negative, so -1 can stand for a run that did not end by itself.
    int status = -1;
    std::vector<std::string> lines;
    std::string log;
};

// Runs the script program to its end before reading what it wrote. It gets an ini file and a log
// of its own in `folder`, so it shares no settings with the windows of the test.
DriverRun runDriver(const std::filesystem::path& replay, const std::filesystem::path& folder) {
    const auto output = folder / "out.jsonl";
    const auto log = folder / "hands.log";
    const std::string command = std::string(QUILLANE_SCRIPT_PATH) + " --ini '" +
                                (folder / "driver.ini").string() + "' --log '" + log.string() +
                                "' '" + replay.string() + "' > '" + output.string() + "'";
    const int raw = std::system(command.c_str());
    DriverRun run;
    // system() returns a wait status, not the exit code: on Linux an exit with 3 comes back as
    // 768, and WEXITSTATUS turns it into 3 again. A run killed by a signal leaves -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(readText(output));
    for (std::string line; std::getline(lines, line);) {
        run.lines.push_back(line);
    }
    run.log = readText(log);
    return run;
}

// One session is the reference for two playbacks. The window's final table and log are copied out
// as strings, then the saved file alone drives first the script program and then a fresh window,
// and each must end at the same table and log.
TEST(ReplayTest, ARandomSessionPlaysTheSameInTheDriverAndInTheWindow) {
    const QTemporaryDir folder;
    const std::filesystem::path base = folder.path().toStdString();
    const auto replay = base / "match.script";
    std::string playedLine;
    std::string playedLog;
    {
        // Done before the window is built, so that settings left by an earlier test don't decide
        // how the match starts. A file that isn't there is no error.
        std::filesystem::remove(SettingsFile::defaultPath());
        std::uint32_t now = 1766530000;
        // The clock captures `now` by reference, so the waits of the random player reach the
        // window. `now` is declared first and therefore outlives it.
        MainWindow window([&now] { return now; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Has to exist before play begins, because the player triggers New game, which asks a
        // question in a message box.
        const ModalAnswerer answerer;
        RandomPlayer(window, now).play(700);
        ASSERT_GT(window.handLog().hands().size(), 10u) << "too few hands to tell";
        ASSERT_TRUE(window.handLogWindow().saveReplay(QString::fromStdString(replay.string())));
        // Taken before the block ends, since the window is gone after it.
        playedLine = windowStateLine(window);
        playedLog = window.handLog().text();
    }
    const std::string script = readText(replay);
    // The leading newline ties the match to the start of a line, so a header comment such as "#
    // clock 5" doesn't count as a command.
    EXPECT_NE(script.find("\nnewgame yes\n"), std::string::npos) << "no New game was played";
    EXPECT_NE(script.find("\nclock "), std::string::npos) << "no New game read another clock";

    const DriverRun driver = runDriver(replay, base);
    ASSERT_EQ(driver.status, 0);
    // Asserted, not just expected, because back() on an empty vector is undefined.
    ASSERT_FALSE(driver.lines.empty());
    // Only the last line of output is compared: it holds the table after the final command. The
    // hands on the way there are covered by the log.
    EXPECT_EQ(tableOf(driver.lines.back()), tableOf(playedLine));
    EXPECT_EQ(driver.log, playedLog);

    std::string error;
    const std::unique_ptr<ReplayPlayer> player =
        ReplayPlayer::open(QString::fromStdString(replay.string()), error);
    ASSERT_TRUE(player) << error;
    player->window().show();
    const ReplayOutcome outcome = player->play();
    EXPECT_TRUE(outcome.complete) << outcome.message();
    EXPECT_EQ(tableOf(windowStateLine(player->window())), tableOf(playedLine));
    EXPECT_EQ(player->window().handLog().text(), playedLog);
    // Playing a replay records one as well, and it must equal the saved script character for
    // character.
    EXPECT_EQ(player->window().replayText(), script) << "the replay played back is another match";
}

// A real replay is saved after a single fold, then given an older version and more commands, the
// last of which presses a disabled button.
TEST(ReplayTest, AReplayThatNoLongerMatchesStopsAtTheFirstRefusedPress) {
    const ScratchScript replay("edited.script");
    const std::filesystem::path& path = replay.path();
    {
        std::filesystem::remove(SettingsFile::defaultPath());
        GameWindow game;
        clickButton(game.button(ButtonId::fold));
        ASSERT_TRUE(
            game.window().handLogWindow().saveReplay(QString::fromStdString(path.string())));
    }
    std::string script = readText(path);
    // The saved text ends with a newline, so this is also the number of its last line, and the
    // first added command stands on line lines + 1.
    const auto lines = std::count(script.begin(), script.end(), '\n');
    const auto version = script.find("# version ");
    ASSERT_NE(version, std::string::npos);
    // The replaced stretch stops short of the newline, so the line count taken above still holds.
    script.replace(version, script.find('\n', version) - version, "# version 1.0");
    // After the fold only Deal is enabled: the second call is refused, not the first deal.
    script += "deal\ncall\ncall\nraise\nfold\ncall\n";
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before open() reads it.
    std::ofstream(path, std::ios::binary) << script;

    std::string error;
    const std::unique_ptr<ReplayPlayer> player =
        ReplayPlayer::open(QString::fromStdString(path.string()), error);
    ASSERT_TRUE(player) << error;
    const ReplayOutcome outcome = player->play();
    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(outcome.line, lines + 6);
    EXPECT_NE(outcome.message().find("line " + std::to_string(lines + 6)), std::string::npos)
        << outcome.message();
    EXPECT_NE(outcome.message().find("Check is disabled"), std::string::npos) << outcome.message();
    EXPECT_NE(outcome.message().find("saved by Quillane 1.0"), std::string::npos)
        << outcome.message();
    // The refused press changed nothing: the table still stands as the fold left it, waiting for
    // Deal.
    EXPECT_TRUE(player->window().tableWidget().button(ButtonId::deal)->isEnabled());
}

// The unknown word doesn't keep the file from opening; it is reported by play(), after the
// commands before it have been carried out.
TEST(ReplayTest, ALineThatIsNoCommandStopsTheReplayThere) {
    const ScratchScript replay("bad.script");
    const std::filesystem::path& path = replay.path();
    replay.write("# clock 5\ncall\njump\ncall\n");
    std::string error;
    const std::unique_ptr<ReplayPlayer> player =
        ReplayPlayer::open(QString::fromStdString(path.string()), error);
    ASSERT_TRUE(player) << error;
    const ReplayOutcome outcome = player->play();
    EXPECT_FALSE(outcome.complete);
    // Lines count from 1 and comments count too: "# clock 5" is 1, the first call is 2 and "jump"
    // is 3.
    EXPECT_EQ(outcome.line, 3);
    EXPECT_EQ(player->window().state().street, 2) << "the call before it was played";
}
// "No" to "Are you sure?" still reseeds from the clock, so the replay keeps the answer and the
// clock it read: the next deal comes out the same.
TEST(ReplayTest, NewGameAnsweredNoKeepsItsClockAndPlaysBack) {
    const ScratchScript replay("declined.script");
    const std::filesystem::path& path = replay.path();
    std::string playedLine;
    {
        std::filesystem::remove(SettingsFile::defaultPath());
        std::uint32_t now = 100;
        MainWindow window([&now] { return now; });
        window.show();
        // Moved on from the 100 the window started with, so that the "clock 200" expected below
        // can only come from New game.
        now = 200;
        {
            // Lives in a block of its own, so that it answers the one question and is gone before
            // the hand is played.
            const ModalAnswerer no(QMessageBox::No);
            window.menuBar()
                ->findChild<QAction*>(
                    QString::fromLatin1(control(ControlId::newGameItem).objectName.data()))
                ->trigger();
        }
        // The fold ends the hand in progress, which makes Deal available; the cards dealt next
        // depend on the new seed.
        clickButton(window.tableWidget().button(ButtonId::fold));
        clickButton(window.tableWidget().button(ButtonId::deal));
        ASSERT_TRUE(window.handLogWindow().saveReplay(QString::fromStdString(path.string())));
        playedLine = windowStateLine(window);
    }
    const std::string script = readText(path);
    // The clock line has to come before newgame, because a playback works from top to bottom and
    // New game reads the time when it runs.
    EXPECT_NE(script.find("\nclock 200\nnewgame no\nfold\ndeal\n"), std::string::npos) << script;

    std::string error;
    const std::unique_ptr<ReplayPlayer> player =
        ReplayPlayer::open(QString::fromStdString(path.string()), error);
    ASSERT_TRUE(player) << error;
    EXPECT_TRUE(player->play().complete);
    EXPECT_EQ(tableOf(windowStateLine(player->window())), tableOf(playedLine));
}
} // namespace
