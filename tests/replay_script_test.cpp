// Replays: the header that a table script may start with, read by the driver before start-up,
// and the script that the game writes while a match is played.
#include "flow/replay_script.h"
#include "tests/script_test_support.h"

#include <gtest/gtest.h>

namespace {
// One line of input and what a fresh ReplayHeader must hold after reading it. For a refused line
// the clock and the settings stay empty, so a failed read leaves no half-read value behind. A line
// can also be readable and still set nothing: "# clockwork 5" passes because the word is not
// exactly "clock", and "call" passes because it is a command.
struct HeaderCase {
    const char* line;
    bool readable;
    std::optional<std::uint32_t> clock;
    std::vector<std::pair<Setting, std::int32_t>> settings;
};

// clang-format off
const HeaderCase headerCases[] = {
    {"# clock 77",                    true,  77u,          {}},
    {"# clock 4294967295",            true,  4294967295u,  {}},
    {"# clock 4294967296",            false, std::nullopt, {}},
    {"# clock -1",                    false, std::nullopt, {}},
    {"# clock 77 78",                 false, std::nullopt, {}},
    {"# setting Cash freak -20",      true,  std::nullopt, {{Setting::freakcash, -20}}},
    // A value reads as the settings file reads it: a plus sign is allowed, 33 bits are not.
    {"# setting Cash freak +20",      true,  std::nullopt, {{Setting::freakcash, 20}}},
    {"# setting Cash freak 2147483648", false, std::nullopt, {}},
    {"# clock +5",                    false, std::nullopt, {}},
    {"# setting Background Color 3",  true,  std::nullopt, {{Setting::background, 3}}},
    {"# setting Cash nobody 5",       false, std::nullopt, {}},
    {"# setting Cash freak",          false, std::nullopt, {}},
    {"# setting Cash freak abc",      false, std::nullopt, {}},
    {"# version 2.3",                 true,  std::nullopt, {}},
    {"# version 2.3 beta",            false, std::nullopt, {}},
    {"# args: --clock 0",             true,  std::nullopt, {}},
    {"# clockwork 5",                 true,  std::nullopt, {}},
    {"call",                          true,  std::nullopt, {}},
};
// clang-format on

class ReplayHeaderLine : public testing::TestWithParam<HeaderCase> {};

// Runs once per row of headerCases. Both fields are compared even when the line is refused, which
// catches a reader that stores a value before it has checked the rest of the line, as with "#
// clock 77 78".
TEST_P(ReplayHeaderLine, ReadsOnlyWhatItKnows) {
    const HeaderCase& expected = GetParam();
    ReplayHeader header;
    EXPECT_EQ(readHeaderLine(expected.line, header), expected.readable);
    EXPECT_EQ(header.clock, expected.clock);
    EXPECT_EQ(header.settings, expected.settings);
}

// A row added to headerCases becomes a test of its own, with no other change needed.
INSTANTIATE_TEST_SUITE_P(Lines, ReplayHeaderLine, testing::ValuesIn(headerCases));

// Writes a replay, then feeds the text back through readHeaderLine, so writer and reader are held
// to the same format.
TEST(ReplayScriptText, HoldsTheStartTheClocksAndOneCommandPerInput) {
    ReplayScript replay;
    // The ten numbers are positional: background, the cash of freak, player, geek, master, champ
    // and pinhead, then until, initial and cardback. They differ from one another, so two swapped
    // fields show up in the settings check below.
    replay.begin("9.1", 500, {1, 1100, 1200, 1300, 1400, 1500, 1600, 700, 1000, 53});
    replay.input("call");
    replay.clockRead(500); // New game at the start-up clock: nothing to set
    replay.input("newgame no");
    // This clock differs from the start-up clock of 500, so it must appear as a "clock 620"
    // command at this point, after "newgame no" and before "money 900".
    replay.clockRead(620);
    replay.input("money 900");
    replay.input("newgame yes");

    const std::vector<std::string> lines = splitLines(replay.text());
    ReplayHeader header;
    std::size_t commands = 0;
    for (const std::string& line : lines) {
        // One header collects the values of the whole text. Command lines go through the reader
        // too and must be accepted without changing it.
        EXPECT_TRUE(readHeaderLine(line, header)) << line;
        // The test for an empty line comes first because front() needs at least one character.
        // Empty lines and lines starting with '#' do not count as commands.
        commands += line.empty() || line.front() == '#' ? 0 : 1;
    }
    EXPECT_EQ(header.clock, 500u);
    EXPECT_EQ(header.version, "9.1");
    // The comparison is between vectors, so the order in which the settings are written counts as
    // well as their values.
    EXPECT_EQ(header.settings,
              (std::vector<std::pair<Setting, std::int32_t>>{{Setting::background, 1},
                                                             {Setting::freakcash, 1100},
                                                             {Setting::playercash, 1200},
                                                             {Setting::geekcash, 1300},
                                                             {Setting::mastercash, 1400},
                                                             {Setting::champcash, 1500},
                                                             {Setting::pinheadcash, 1600},
                                                             {Setting::until, 700},
                                                             {Setting::initial, 1000},
                                                             {Setting::cardback, 53}}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "# version 9.1"), lines.end());
    // Both clock reads are listed here, including the 500 that produced no command.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "# new game clocks 500 620"), lines.end());
    // Four inputs and the one clock command that was needed make five.
    EXPECT_EQ(commands, 5u);
    EXPECT_EQ(
        std::vector<std::string>(lines.end() - 5, lines.end()),
        (std::vector<std::string>{"call", "newgame no", "clock 620", "money 900", "newgame yes"}));
}

// The header does what --clock and a settings file do: the same transcript, line by line.
TEST(ReplayHeaderInTheDriver, StartsAsTheClockAndTheSettingsFileWould) {
    const std::string commands = "call\ncall\nraise\nfold\ndeal\nstate\n";
    const std::string header = "# Quillane replay\n# clock 86400\n"
                               "# setting Cash player 1500\n# setting Cash freak 0\n"
                               "# setting Card back 53\n";
    TempFolder folder;
    // The test only names this file and does not write it, so the settings of this run have to
    // come from the header.
    const auto headed = folder / "headed.ini";
    const ScriptRun fromHeader = runProgram("--ini " + quoted(headed.string()), header + commands);

    const auto plain = folder / "plain.ini";
    std::ofstream(plain) << "[Cash]\nplayer=1500\nfreak=0\n[Card]\nback=53\n";
    const ScriptRun fromFile =
        runProgram("--ini " + quoted(plain.string()) + " --clock 86400", commands);

    EXPECT_EQ(fromHeader.status, 0);
    // Equal transcripts alone would also result if both runs ignored their settings, so the
    // bankroll is checked below as well. A freak cash of 0 must survive as a real value.
    EXPECT_EQ(fromHeader.lines, fromFile.lines);
    ASSERT_FALSE(fromHeader.json.empty());
    EXPECT_EQ(fromHeader.json.front().at("bankroll").at("freak"), 0);
}

// Both runs get --clock 5 and the same commands; only the first has a header clock. Equal
// transcripts mean that 86400 had no effect. Separate settings files keep one run from reading
// what the other may leave.
TEST(ReplayHeaderInTheDriver, TheCommandLineClockWinsOverTheHeader) {
    const std::string commands = "call\ncall\n";
    TempFolder folder;
    const ScriptRun headed =
        runProgram("--ini " + quoted((folder / "a.ini").string()) + " --clock 5",
                   "# clock 86400\n" + commands);
    const ScriptRun plain =
        runProgram("--ini " + quoted((folder / "b.ini").string()) + " --clock 5", commands);
    EXPECT_EQ(headed.lines, plain.lines);
}

TEST(ReplayHeaderInTheDriver, AHeaderLineThatCannotBeReadIsBadInput) {
    TempFolder folder;
    const ScriptRun run =
        runProgram("--ini " + quoted((folder / "q.ini").string()), "# clock soon\ncall\n");
    EXPECT_EQ(run.status, 2);
    // One JSON object is the whole reply: the bad header line is reported with its full text, and
    // the "call" after it produces no output.
    ASSERT_EQ(run.json.size(), 1u);
    EXPECT_EQ(run.json.front().at("cmd"), "# clock soon");
}

TEST(ReplayHeaderInTheDriver, WritesTheHandLogWhereAsked) {
    TempFolder folder;
    const auto log = folder / "hands.log";
    // The fixed clock makes the hand repeatable. The pot of 9 below belongs to this clock and
    // these two commands, so a change to either needs a new expected line.
    const ScriptRun run = runProgram("--ini " + quoted((folder / "q.ini").string()) +
                                         " --clock 2 --log " + quoted(log.string()),
                                     "call\nraise\n");
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = splitLines(readFile(log));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Hand 1");
    EXPECT_EQ(lines.back(), "You take the pot of 9: every opponent is out");
}
} // namespace
