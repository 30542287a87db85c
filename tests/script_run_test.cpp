#include "core/view_ids.h"
#include "settings/settings_file.h"
#include "tests/script_test_support.h"

#include <gtest/gtest.h>

namespace {
// GoogleTest builds a new fixture for each test, so a test begins in an empty folder with no
// settings file unless it writes one itself.
struct ScriptRunTest : testing::Test {
    TempFolder folder;
    // Members are initialised in the order they are declared, so the folder must stay above this
    // path, which is built from it.
    std::filesystem::path ini = folder / "quillane.ini";

    // Plays the script in a new session and expects it to reach its end. The status check does not
    // stop the test, so the lines can still be examined after a failure. A second call in one test
    // would find the settings file left by the first.
    ScriptRun run(const std::string& script, std::uint32_t clock = 0) {
        ScriptRun result = runInProcess(script, clock, ini);
        EXPECT_EQ(result.status, exitcode::done);
        return result;
    }
};

// An empty script leaves only the start line, so these values are what start-up itself produces
// with no stored settings.
TEST_F(ScriptRunTest, StartLineShowsTheFirstHandReadyForTheHuman) {
    const ScriptRun result = run("");
    ASSERT_EQ(result.json.size(), 1u);
    const Json& start = result.json[0];
    EXPECT_EQ(start.at("cmd"), "start");
    EXPECT_FALSE(start.at("ignored").get<bool>());
    // All six seats begin with 1200. Champ has paid a small blind of 1 and Pinhead a big blind of
    // 2, which makes the pot of 3 below: 4 * 1200 + 1199 + 1198 + 3 = 7200, the money dealt out.
    const std::pair<const char*, std::int64_t> bankrolls[] = {{"you", 1200},   {"freak", 1200},
                                                              {"geek", 1200},  {"master", 1200},
                                                              {"champ", 1199}, {"pinhead", 1198}};
    for (const auto& [seat, money] : bankrolls) {
        EXPECT_EQ(start.at("bankroll").at(seat), money) << seat;
    }
    EXPECT_TRUE(start.at("raised").at("pinhead").get<bool>());
    EXPECT_EQ(start.at("pot"), 3);
    EXPECT_EQ(start.at("street"), 1);
    EXPECT_EQ(start.at("initialcash"), 1200);
    EXPECT_EQ(start.at("untilcash"), 600);
    EXPECT_EQ(start.at("labels").at("lblccash"), "1199");
    EXPECT_EQ(start.at("labels").at("betsize"), "3");
    // The keys of the two bet labels come from nameOf, so the test follows the names the program
    // uses for them.
    EXPECT_EQ(start.at("labels").at(std::string(nameOf(LabelId::smallBet))), "2");
    EXPECT_EQ(start.at("labels").at(std::string(nameOf(LabelId::bigBet))), "4");
    EXPECT_EQ(start.at("labels").at("champstatus"), "small blind");
    EXPECT_EQ(start.at("labels").at("pinheadstatus"), "big blind");
    EXPECT_EQ(start.at("fields").at("money"), "1200");
    EXPECT_EQ(start.at("fields").at("until"), "600");
    EXPECT_FALSE(start.at("buttons").at("btnnew").at("enabled").get<bool>());
    EXPECT_TRUE(start.at("buttons").at("btnstay").at("enabled").get<bool>());
    EXPECT_EQ(start.at("buttons").at("btnstay").at("caption"), "Call");
    EXPECT_TRUE(start.at("buttons").at("btnbet").at("enabled").get<bool>());
    EXPECT_TRUE(start.at("buttons").at("btnpass").at("enabled").get<bool>());
    EXPECT_EQ(start.at("spin"), 1);
    EXPECT_FALSE(start.at("panel").get<bool>());
    EXPECT_TRUE(start.at("messages").empty());
    // The test never wrote this file, so start-up must have created it.
    EXPECT_TRUE(std::filesystem::exists(ini));
}

TEST_F(ScriptRunTest, ClicksOnDisabledButtonsAreIgnoredAndChangeNothing) {
    // Six commands and the start line make seven lines. Only the first fold and the last deal are
    // accepted: fold ends the human's part in the hand, and the call, raise and fold after it find
    // their buttons off.
    const ScriptRun result = run("deal\nfold\ncall\nraise\nfold\ndeal\n");
    ASSERT_EQ(result.json.size(), 7u);
    EXPECT_TRUE(result.json[1].at("ignored").get<bool>()); // Deal is off while the hand runs
    EXPECT_EQ(stateOf(result.json[1]), stateOf(result.json[0]));
    EXPECT_FALSE(result.json[2].at("ignored").get<bool>());
    EXPECT_EQ(result.json[2].at("labels").at("playerstatus"), "you fold");
    // The three ignored clicks are compared with the line of the accepted fold, not with one
    // another, so a change made by any one of them shows at its own line.
    for (std::size_t i = 3; i <= 5; ++i) {
        EXPECT_TRUE(result.json[i].at("ignored").get<bool>()) << result.lines[i];
        EXPECT_EQ(stateOf(result.json[i]), stateOf(result.json[2])) << result.lines[i];
    }
    EXPECT_FALSE(result.json[6].at("ignored").get<bool>());
    // The hand dealt at start-up is not in the count, and the ignored deal added nothing, so the
    // one accepted deal gives 1.
    EXPECT_EQ(result.json[6].at("handcount"), 1);
}

// The fold comes first so that the other commands are tried when the play buttons are off. A
// command refused as bad input would end the run early, which the status check in run() reports.
TEST_F(ScriptRunTest, OptionsCommandsAndStateAreNeverIgnored) {
    const ScriptRun result =
        run("fold\noptions\nclose\nmoney 1200\nenter\nuntil 600\nunenter\nspin up\nlevel 1\n"
            "background 1\ncardback 1\nclock 5\nnewgame no\nstate\n");
    for (std::size_t i = 1; i < result.json.size(); ++i) {
        EXPECT_FALSE(result.json[i].at("ignored").get<bool>()) << result.lines[i];
    }
}

// The bets are worked out from the spinner's old position, so the labels lag one step behind the
// position printed on the same line.
TEST_F(ScriptRunTest, SpinnerRunsTheHandlerWithThePositionBeforeTheStep) {
    struct Step {
        const char* command;
        const char* smallbet;
        const char* bigbet;
        std::int64_t position;
    };
    // Each row holds a command, the bets it sets and the position after it. The small bet is twice
    // the position before the step and the big bet four times: from 3, spin down gives 6 and 12
    // and moves to 2. At the ends, 5 and 1, the handler still runs but the position stays, as in
    // rows seven and twelve.
    const Step steps[] = {
        {"spin up", "2", "4", 2},    {"spin up", "4", "8", 3},     {"spin down", "6", "12", 2},
        {"spin up", "4", "8", 3},    {"spin up", "6", "12", 4},    {"spin up", "8", "16", 5},
        {"spin up", "10", "20", 5},  {"spin down", "10", "20", 4}, {"spin down", "8", "16", 3},
        {"spin down", "6", "12", 2}, {"spin down", "4", "8", 1},   {"spin down", "2", "4", 1},
    };
    std::string script;
    for (const Step& step : steps) {
        script += std::string(step.command) + "\n";
    }
    const ScriptRun result = run(script);
    ASSERT_EQ(result.json.size(), std::size(steps) + 1);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Json& line = result.json[i + 1];
        EXPECT_EQ(line.at("labels").at(std::string(nameOf(LabelId::smallBet))), steps[i].smallbet)
            << "step " << i;
        EXPECT_EQ(line.at("labels").at(std::string(nameOf(LabelId::bigBet))), steps[i].bigbet)
            << "step " << i;
        // The number in the state must agree with the label's text, so the two cannot drift apart.
        EXPECT_EQ(line.at("smallbet"), std::stoi(steps[i].smallbet)) << "step " << i;
        EXPECT_EQ(line.at("spin"), steps[i].position) << "step " << i;
    }
}

// Drives the session directly, because the check needs the view's list of drawings, which the JSON
// lines do not give.
TEST_F(ScriptRunTest, SelectingTheSelectedItemRunsNoHandler) {
    RecordingView view;
    ScriptSession session(view, ini, 0);
    ASSERT_TRUE(session.start());
    // Made before the selections and read after them, so the checks rely on readint seeing what
    // the session has written since.
    const SettingsFile settings(ini);
    // Clearing the records first means that the drawings counted afterwards belong to this one
    // command.
    const auto select = [&](const char* line) {
        view.clearRecords();
        const ParsedLine parsed = parseScriptLine(line);
        EXPECT_FALSE(session.run(parsed.command));
    };

    select("background 0");
    EXPECT_TRUE(view.drawings.empty()) << "no repaint for the item already chosen";
    select("background 3");
    EXPECT_EQ(session.state().backgroundindex, 3);
    // The fallback of -1 is no valid item, so a key that was never written fails the check.
    EXPECT_EQ(settings.readint("Background", "Color", -1), 3);
    EXPECT_FALSE(view.drawings.empty()) << "a new background repaints the table";

    select("cardback 0");
    EXPECT_TRUE(view.drawings.empty());
    // The item's index is not what is stored: item 1 stands for card back 53, in the state and in
    // the file alike.
    select("cardback 1");
    EXPECT_EQ(session.state().cardBack, 53);
    EXPECT_EQ(settings.readint("Card", "back", -1), 53);

    select("level 2");
    EXPECT_EQ(view.selectedItem(ChoiceId::aiLevel), 2);
    EXPECT_EQ(session.state().levelfactor, 100) << "the level counts from the next deal";
}

TEST_F(ScriptRunTest, TheStartShowsTheWindowsFirstShowingOfTheTable) {
    // Champ's small blind and Pinhead's big blind take their last money after the deal has
    // painted their backs; the window's first showing paints the table anew without them.
    std::ofstream(ini) << "[Cash]\nchamp=1\npinhead=2\n";
    // The temporary stream above closes at the end of its statement, so the settings are complete
    // on file before the session starts.
    RecordingView view;
    ScriptSession session(view, ini, 5);
    ASSERT_TRUE(session.start());
    // Counts the cards drawn in a seat's row from its first card's x up to, but not including, two
    // spacings further, which covers its two hole cards.
    const auto backsAt = [&](std::int32_t code) {
        return std::count_if(view.drawings.begin(), view.drawings.end(), [&](const auto& drawing) {
            return drawing.kind == RecordingView::Drawing::Kind::card &&
                   drawing.y == seatInfo(code).cardy && drawing.x >= seatInfo(code).cardx &&
                   drawing.x < seatInfo(code).cardx + 2 * holeCardSpacing;
        });
    };
    EXPECT_EQ(backsAt(seatcode::champ), 2) << "the deal painted Champ's cards";

    const Screen screen = session.screen(true);
    // Stops the test here if no painting is given, since the next line dereferences it.
    ASSERT_TRUE(screen.painted);
    const auto& shown = *screen.painted;
    for (std::size_t i = 0; i < cardPlaceCount; ++i) {
        const std::string_view area = cardPlaces[i].area;
        // Champ's 1 and Pinhead's 2 go entirely into the blinds, which empties their places, and
        // the board has no cards yet on the first street. The remaining places must show a card.
        const bool emptied = area == "champ" || area == "pinhead" || area == "board";
        EXPECT_EQ(shown[i] == noCard, emptied) << area;
    }
    EXPECT_FALSE(session.screen(false).painted);
}

TEST_F(ScriptRunTest, NewGameAnswersTheQuestion) {
    const ScriptRun result = run("call\nnewgame no\nmoney 500\nnewgame yes\nstate\n");
    ASSERT_EQ(result.json.size(), 6u);
    // Answering no still records the question, but the rest of the line equals the one after the
    // call.
    const Json& declined = result.json[2];
    ASSERT_EQ(declined.at("messages").size(), 1u);
    EXPECT_EQ(declined.at("messages").at(0).at("text"), "Are you sure?");
    EXPECT_EQ(declined.at("messages").at(0).at("caption"), "New game");
    EXPECT_EQ(stateOf(declined), stateOf(result.json[1]));

    // The typed 500 takes effect without an enter command: the new game starts from it, and the
    // blinds bring Champ to 499 and Pinhead to 498.
    const Json& accepted = result.json[4];
    ASSERT_EQ(accepted.at("messages").size(), 1u);
    EXPECT_EQ(accepted.at("initialcash"), 500);
    EXPECT_EQ(accepted.at("bankroll").at("you"), 500);
    EXPECT_EQ(accepted.at("bankroll").at("champ"), 499);
    EXPECT_EQ(accepted.at("bankroll").at("pinhead"), 498);
    EXPECT_EQ(accepted.at("street"), 1);
    EXPECT_TRUE(result.json[5].at("messages").empty()) << "records are cleared per command";
}

TEST_F(ScriptRunTest, MessagesOfTheOptionsPanelAreListed) {
    const ScriptRun result = run("money abc\nenter\nmoney 99\nenter\nuntil 700\nunenter\nstate\n");
    ASSERT_EQ(result.json.size(), 8u);
    const std::pair<std::size_t, const char*> boxes[] = {
        {2, "Invalid value"}, {4, "the value is off limits"}, {6, "New until value confirmation"}};
    for (const auto& [index, text] : boxes) {
        ASSERT_EQ(result.json[index].at("messages").size(), 1u) << result.lines[index];
        EXPECT_EQ(result.json[index].at("messages").at(0).at("text"), text);
    }
    EXPECT_EQ(result.json[6].at("untilcash"), 700);
    EXPECT_TRUE(result.json[7].at("messages").empty());
}

TEST_F(ScriptRunTest, TypedTextAndTheCommandAreKeptAsRead) {
    // Only the line end is removed. One blank parts the command from its text, so the second blank
    // and the trailing one belong to the field. The comment and the empty line give no output, and
    // until without text empties its field.
    const ScriptRun result = run("money  12 \r\n# not a command\n\nuntil\n");
    ASSERT_EQ(result.json.size(), 3u);
    EXPECT_EQ(result.json[1].at("cmd"), "money  12 ");
    EXPECT_EQ(result.json[1].at("fields").at("money"), " 12 ");
    EXPECT_EQ(result.json[2].at("cmd"), "until");
    EXPECT_EQ(result.json[2].at("fields").at("until"), "");
}

TEST_F(ScriptRunTest, LineEndsBlankLinesAndCommentsDoNotChangeTheTranscript) {
    const std::string plain = "call\nraise\nmoney 700\nenter\nfold\ndeal\nstate\n";
    const std::string variants[] = {
        "call\r\nraise\r\nmoney 700\r\nenter\r\nfold\r\ndeal\r\nstate\r\n",
        "call\nraise\nmoney 700\nenter\nfold\ndeal\nstate",
        "call\r\nraise\r\nmoney 700\r\nenter\r\nfold\r\ndeal\r\nstate",
        "\n# a hand\ncall\n\n   \nraise\r\n\r\n#\nmoney 700\nenter\n\t\nfold\ndeal\nstate\n\n",
    };
    const ScriptRun expected = run(plain);
    ASSERT_EQ(expected.lines.size(), 8u);
    // Each variant gets its own folder, because the plain run has already saved its settings in
    // the fixture's. The raw lines are compared, so even the echoed commands must be the same.
    for (const std::string& script : variants) {
        TempFolder other;
        const ScriptRun result = runInProcess(script, 0, other / "q.ini");
        EXPECT_EQ(result.status, exitcode::done);
        EXPECT_EQ(result.lines, expected.lines) << testing::PrintToString(script);
    }
}

TEST_F(ScriptRunTest, ClockCommandDecidesLaterSeeding) {
    TempFolder other;
    // The session's own clock, 5 or 7, seeds the start-up deal before the clock command is read.
    // The third run repeats the first with a separate settings file, so its new game must deal the
    // same cards.
    const ScriptRun first = runInProcess("clock 99\nnewgame yes\n", 5, folder / "a.ini");
    const ScriptRun second = runInProcess("clock 99\nnewgame yes\n", 7, other / "b.ini");
    ASSERT_EQ(first.json.size(), 3u);
    ASSERT_EQ(second.json.size(), 3u);
    EXPECT_NE(first.json[0].at("hole"), second.json[0].at("hole")) << "start-up reads --clock";
    // New game reseeds with the clock but shuffles the deck as the last shuffle left it, so the
    // two deals differ unless the seed is all that decides; compare the next draws instead.
    const ScriptRun again = runInProcess("clock 99\nnewgame yes\n", 5, other / "c.ini");
    EXPECT_EQ(first.json[2].at("hole"), again.json[2].at("hole"));
    EXPECT_EQ(first.json[2].at("board"), again.json[2].at("board"));
}

// The program itself: status codes, error lines and standard input.

TEST(ScriptProgram, ReadsStandardInputAndExitsZero) {
    TempFolder folder;
    const ScriptRun result =
        runProgram("--ini " + quoted((folder / "q.ini").string()) + " --clock 0", "call\nstate\n");
    // The statuses of the program are written as numbers here and below, since they are what a
    // calling shell sees.
    EXPECT_EQ(result.status, 0);
    ASSERT_EQ(result.json.size(), 3u);
    EXPECT_EQ(result.json[0].at("cmd"), "start");
    EXPECT_EQ(result.json[1].at("cmd"), "call");
    EXPECT_EQ(result.json[2].at("cmd"), "state");
}

TEST(ScriptProgram, BadCommandPrintsAnErrorLineAndStops) {
    // An unknown word, arguments that are no number or out of range, an unknown direction, a
    // negative clock, a missing answer and a surplus word.
    for (const char* bad : {"dance", "level x", "level 4", "cardback 2", "spin sideways",
                            "clock -1", "newgame", "deal twice"}) {
        TempFolder folder;
        const ScriptRun result = runProgram("--ini " + quoted((folder / "q.ini").string()),
                                            std::string("state\n") + bad + "\nstate\n");
        EXPECT_EQ(result.status, 2) << bad;
        ASSERT_EQ(result.json.size(), 3u) << bad; // start, state, the error; nothing after it
        const Json& error = result.json[2];
        EXPECT_EQ(error.size(), 2u) << result.lines[2];
        EXPECT_EQ(error.at("cmd"), bad);
        EXPECT_FALSE(error.at("error").get<std::string>().empty());
    }
}

TEST(ScriptProgram, AnErrorLineQuotesOnlyTheStartOfAHugeLine) {
    // 15 MB without a blank reads as one unknown command; with blanks, as a command with a
    // bad argument. Either way the error line stays short and quotes the line's first 200
    // characters (here two-byte ones, never cut in half).
    const std::string huge(15 << 20, 'x');
    std::string accented;
    for (int i = 0; i < 300; ++i) {
        accented += "\u00e9";
    }
    // The accented line starts with 300 two-byte letters, 600 bytes, so the cut after 200
    // characters falls within them.
    const std::vector<std::string> lines = {huge, "level " + huge, accented + huge};
    for (const std::string& line : lines) {
        TempFolder folder;
        const ScriptRun result =
            runProgram("--ini " + quoted((folder / "q.ini").string()), "state\n" + line + "\n");
        EXPECT_EQ(result.status, 2);
        ASSERT_EQ(result.lines.size(), 3u);
        EXPECT_LT(result.lines[2].size(), 1000u);
        const std::string cmd = result.json[2].at("cmd").get<std::string>();
        // The expected length is in bytes: 200 for the lines that begin with x or l, and 400 for
        // the accented one, whose 200 characters take two bytes each.
        EXPECT_EQ(cmd, line.substr(0, line.front() == 'x' || line.front() == 'l' ? 200 : 400));
    }
}

TEST(ScriptProgram, BadCommandLineExitsTwoBeforeStarting) {
    TempFolder folder;
    const std::string ini = quoted((folder / "q.ini").string());
    // No settings path at all, a clock alone, --ini without its value, two bad clocks, an unknown
    // option and a script file that does not exist.
    const std::vector<std::string> commandLines = {"",
                                                   "--clock 3",
                                                   "--ini",
                                                   ini + " --clock -1",
                                                   ini + " --clock x",
                                                   ini + " --frobnicate",
                                                   ini + " " +
                                                       quoted((folder / "missing.txt").string())};
    for (const std::string& arguments : commandLines) {
        const ScriptRun result = runProgram(arguments, "state\n");
        EXPECT_EQ(result.status, 2) << arguments;
        ASSERT_EQ(result.json.size(), 1u) << arguments;
        EXPECT_EQ(result.json[0].size(), 2u) << result.lines[0];
        EXPECT_FALSE(result.json[0].at("cmd").get<std::string>().empty()) << result.lines[0];
        EXPECT_FALSE(result.json[0].at("error").get<std::string>().empty()) << result.lines[0];
    }
    // Start-up creates the settings file, so its absence shows that the arguments were refused
    // before any session started.
    EXPECT_FALSE(std::filesystem::exists(folder / "q.ini")) << "nothing started";
}

TEST(ScriptProgram, StartFailureExitsOneWithTheMessage) {
    // A folder that cannot exist: the settings file cannot be written.
    const ScriptRun result = runProgram("--ini /dev/null/quillane.ini", "state\n");
    EXPECT_EQ(result.status, 1);
    // The script's state command gets no line, because a failed start ends the run.
    ASSERT_EQ(result.json.size(), 1u);
    EXPECT_EQ(result.json[0].at("cmd"), "start");
    ASSERT_EQ(result.json[0].at("messages").size(), 1u);
    EXPECT_NE(result.json[0]
                  .at("messages")
                  .at(0)
                  .at("text")
                  .get<std::string>()
                  .find("/dev/null/quillane.ini"),
              std::string::npos);
}

TEST(ScriptProgram, ReadsTheScriptFile) {
    TempFolder folder;
    const auto script = folder / "hand.txt";
    std::ofstream(script) << "fold\ndeal\n";
    // Standard input is left empty, so the two commands can only have come from the file.
    const ScriptRun result = runProgram(
        "--ini " + quoted((folder / "q.ini").string()) + " " + quoted(script.string()), "");
    EXPECT_EQ(result.status, 0);
    ASSERT_EQ(result.json.size(), 3u);
    EXPECT_EQ(result.json[2].at("cmd"), "deal");
}

TEST(ScriptProgram, AScriptThatCannotBeReadIsBadInput) {
    // A folder opens like a file but gives a read error, not the end of the commands.
    TempFolder folder;
    std::filesystem::create_directory(folder / "plays");
    const ScriptRun result = runProgram("--ini " + quoted((folder / "q.ini").string()) + " " +
                                            quoted((folder / "plays").string()),
                                        "");
    EXPECT_EQ(result.status, 2);
    // The number of lines is left open and only the last must be the error; the list must hold
    // something before back() may be called.
    ASSERT_FALSE(result.json.empty());
    EXPECT_EQ(result.json.back().size(), 2u) << result.lines.back();
    EXPECT_FALSE(result.json.back().at("error").get<std::string>().empty()) << result.lines.back();
}

TEST(ScriptRunner, AReadErrorOfTheCommandsIsBadInput) {
    // Standard input can fail the same way; the runner must not take it for the end of input.
    TempFolder folder;
    std::filesystem::create_directory(folder / "plays");
    std::ifstream unreadable(folder / "plays");
    RecordingView view;
    ScriptSession session(view, folder / "q.ini", 0);
    std::ostringstream out;
    EXPECT_EQ(runScript(session, unreadable, out), exitcode::badInput);
    ScriptRun run;
    readLines(run, out.str());
    // The start line is written before the first command is read, so it comes ahead of the error.
    ASSERT_EQ(run.json.size(), 2u) << out.str();
    EXPECT_EQ(run.json[0].at("cmd"), "start");
    EXPECT_EQ(run.json[1].size(), 2u) << run.lines[1];
    EXPECT_FALSE(run.json[1].at("error").get<std::string>().empty()) << run.lines[1];
}
} // namespace
