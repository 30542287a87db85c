/*
 * Checks the script language in both directions, and the command line of the program that reads
 * it. One table of good lines serves two tests: each line is parsed and compared field by field,
 * then written back and parsed again. A walk over the controls makes sure that the ones that
 * matter can be reached by a command, while bad, blank and comment lines are told apart by the
 * kind of the parsed result. The last tests pass argument lists to parseInvocation and look at the
 * options it returns or the error text it fills in.
 */
#include "flow/script_command.h"
#include "tools/script/invocation.h"

#include <gtest/gtest.h>

namespace {
// The kind of command a line is, and the control it works.
struct Works {
    CommandKind kind;
    // Empty for the commands that work no control, state and clock; the parsed command must then
    // hold a null pointer.
    std::optional<ControlId> control;
};

constexpr Works works(ControlId id) {
    return {CommandKind::control, id};
}

// A good line and the whole command expected from it. Fields the command does not use are listed
// as 0, false or empty, so a value that strays into one of them fails the test.
struct GoodLine {
    const char* line;
    Works works;
    std::uint32_t number;
    bool yes;
    std::int32_t step;
    const char* text;
};

const GoodLine goodLines[] = {
    {"deal", works(ControlId::dealButton), 0, false, 0, ""},
    {"call", works(ControlId::checkCallButton), 0, false, 0, ""},
    {"raise", works(ControlId::raiseButton), 0, false, 0, ""},
    {"fold", works(ControlId::foldButton), 0, false, 0, ""},
    {"  fold  ", works(ControlId::foldButton), 0, false, 0, ""},
    {"newgame yes", works(ControlId::newGameItem), 0, true, 0, ""},
    {"newgame no", works(ControlId::newGameItem), 0, false, 0, ""},
    {"options", works(ControlId::optionsItem), 0, false, 0, ""},
    {"close", works(ControlId::closeButton), 0, false, 0, ""},
    {"enter", works(ControlId::initialCashEnter), 0, false, 0, ""},
    {"unenter", works(ControlId::matchTargetEnter), 0, false, 0, ""},
    {"state", Works{CommandKind::state, std::nullopt}, 0, false, 0, ""},
    // The typed text is the rest of the line after the first blank, kept as is.
    {"money 500", works(ControlId::initialCashField), 0, false, 0, "500"},
    {"money", works(ControlId::initialCashField), 0, false, 0, ""},
    {"money ", works(ControlId::initialCashField), 0, false, 0, ""},
    {"money  12 x ", works(ControlId::initialCashField), 0, false, 0, " 12 x "},
    {"until 1e3", works(ControlId::matchTargetField), 0, false, 0, "1e3"},
    {"until\t-5", works(ControlId::matchTargetField), 0, false, 0, "-5"},
    {"spin up", works(ControlId::betLimitSpinner), 0, false, 1, ""},
    {"spin down", works(ControlId::betLimitSpinner), 0, false, -1, ""},
    {"level 0", works(ControlId::aiLevelGroup), 0, false, 0, ""},
    {"level 3", works(ControlId::aiLevelGroup), 3, false, 0, ""},
    {"background 2", works(ControlId::backgroundGroup), 2, false, 0, ""},
    {"cardback 1", works(ControlId::cardBackGroup), 1, false, 0, ""},
    {"clock 0", Works{CommandKind::clock, std::nullopt}, 0, false, 0, ""},
    {"clock 4294967295", Works{CommandKind::clock, std::nullopt}, 4294967295u, false, 0, ""},
};

class GoodScriptLine : public testing::TestWithParam<GoodLine> {};

TEST_P(GoodScriptLine, GivesItsCommand) {
    const GoodLine& expected = GetParam();
    const ParsedLine parsed = parseScriptLine(expected.line);
    // The parser's error text is shown here, since a good line that is refused has no command
    // worth comparing.
    ASSERT_EQ(parsed.kind, ParsedLine::Kind::command) << parsed.error;
    EXPECT_EQ(parsed.command.kind, expected.works.kind);
    if (expected.works.control) {
        // Addresses are compared, so the command has to point at the very row that control()
        // returns, not at an equal copy.
        EXPECT_EQ(parsed.command.control, &control(*expected.works.control));
    } else {
        EXPECT_EQ(parsed.command.control, nullptr);
    }
    EXPECT_EQ(parsed.command.number, expected.number);
    EXPECT_EQ(parsed.command.yes, expected.yes);
    EXPECT_EQ(parsed.command.step, expected.step);
    EXPECT_EQ(parsed.command.text, expected.text);
}

// A replay writes each input as a line that reads back as the same command.
TEST_P(GoodScriptLine, IsWrittenBackAsItsCommand) {
    const ScriptCommand command = parseScriptLine(GetParam().line).command;
    const std::string written = scriptLine(command);
    // The written text itself is not compared with the first line, because several lines can mean
    // one command, as "fold" and "  fold  " do. Only the command has to survive, including typed
    // text with its blanks, such as " 12 x ".
    const ParsedLine reread = parseScriptLine(written);
    ASSERT_EQ(reread.kind, ParsedLine::Kind::command) << written << ": " << reread.error;
    EXPECT_EQ(reread.command.kind, command.kind) << written;
    EXPECT_EQ(reread.command.number, command.number) << written;
    EXPECT_EQ(reread.command.yes, command.yes) << written;
    EXPECT_EQ(reread.command.step, command.step) << written;
    EXPECT_EQ(reread.command.text, command.text) << written;
    EXPECT_EQ(reread.command.control, command.control) << written;
}

// Each row runs through both tests of the suite, so a new command needs only a new row in the
// table.
INSTANTIATE_TEST_SUITE_P(Script, GoodScriptLine, testing::ValuesIn(goodLines));

// The replay records every control whose handler runs or whose field a handler reads, by the
// command that works it.
TEST(Script, EveryControlThatChangesTheGameHasItsCommand) {
    for (const Control& row : controls) {
        const std::optional<ScriptCommand> command = commandWorking(row);
        // A control with neither a handler nor a field may go without a command, but if it has
        // one, the checks below hold for it too.
        if (row.handler != nullptr || row.kind == ControlKind::field) {
            ASSERT_TRUE(command) << row.objectName << " has no command";
        }
        if (command) {
            EXPECT_EQ(command->control, &row) << row.objectName;
            // The command must also survive being written and read, and lead back to the same row.
            EXPECT_EQ(parseScriptLine(scriptLine(*command)).command.control, &row)
                << row.objectName;
        }
    }
}

class BadScriptLine : public testing::TestWithParam<const char*> {};

TEST_P(BadScriptLine, IsAnError) {
    const ParsedLine parsed = parseScriptLine(GetParam());
    EXPECT_EQ(parsed.kind, ParsedLine::Kind::error);
    EXPECT_FALSE(parsed.error.empty());
}

// Several of these lie just past an accepted value: level 3 is good and level 4 is not, cardback 1
// is good and cardback 2 is not, and 4294967296 is one more than 32 bits can hold. Others show
// that commands are case-sensitive, that a missing or extra word is refused, and that a number
// takes no sign, fraction or unit.
INSTANTIATE_TEST_SUITE_P(Script, BadScriptLine,
                         testing::Values("dael", "Deal", "deal now", "newgame", "newgame maybe",
                                         "newgame yes no", "spin", "spin sideways", "level",
                                         "level x", "level 4", "level -1", "level 1.0", "level 0 1",
                                         "background 4", "cardback 2", "cardback +1", "clock",
                                         "clock -1", "clock 4294967296", "clock 12s", "state all"));

TEST(Script, BlankAndCommentLinesAreSkipped) {
    // Skipped lines have a kind of their own, neither command nor error. Blanks may come before
    // the # of a comment.
    for (const char* line : {"", "   ", "\t", "# deal", "#", "  # a note"}) {
        EXPECT_EQ(parseScriptLine(line).kind, ParsedLine::Kind::skip) << '"' << line << '"';
    }
}

TEST(ScriptInvocation, ReadsIniClockAndScript) {
    std::string error;
    // The script name stands between the options here, so its place in the list does not matter.
    const auto invocation = parseInvocation({"--clock", "77", "play.txt", "--ini", "q.ini"}, error);
    ASSERT_TRUE(invocation) << error;
    EXPECT_EQ(invocation->ini, "q.ini");
    EXPECT_EQ(invocation->clock, 77u);
    EXPECT_EQ(invocation->script, "play.txt");

    // Only the ini has to be given; the clock then starts at 0, no script is named and both
    // switches are off.
    const auto defaults = parseInvocation({"--ini", "q.ini"}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->clock, 0u);
    EXPECT_FALSE(defaults->script);
    EXPECT_FALSE(defaults->window);
    EXPECT_FALSE(defaults->painted);
}

TEST(ScriptInvocation, ReadsTheWindowAndPaintedOptions) {
    std::string error;
    const auto both = parseInvocation({"--painted", "--ini", "q.ini", "--window"}, error);
    ASSERT_TRUE(both) << error;
    EXPECT_TRUE(both->window);
    EXPECT_TRUE(both->painted);
    // Asking for painted does not turn on window. It takes no value either, so the word after it
    // is the script.
    const auto painted = parseInvocation({"--ini", "q.ini", "--painted", "play.txt"}, error);
    ASSERT_TRUE(painted) << error;
    EXPECT_FALSE(painted->window);
    EXPECT_TRUE(painted->painted);
    EXPECT_EQ(painted->script, "play.txt");
}

TEST(ScriptInvocation, RefusesBadCommandLines) {
    // The first two lists fail for want of an ini, and the last because it names two scripts.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"play.txt"},
        {"--ini"},
        {"--ini", ""},
        {"--ini", "q.ini", "--clock"},
        {"--ini", "q.ini", "--clock", "-1"},
        {"--ini", "q.ini", "--clock", "soon"},
        {"--ini", "q.ini", "--verbose"},
        {"--ini", "q.ini", "a.txt", "b.txt"},
    };
    for (const auto& arguments : bad) {
        // A fresh string for each list, so that the message of an earlier one cannot satisfy the
        // checks.
        std::string error;
        EXPECT_FALSE(parseInvocation(arguments, error));
        // Searching backwards from position 0 can match only at the very start, so this tests how
        // the message begins.
        EXPECT_EQ(error.rfind("{\"cmd\": ", 0), 0u) << error;
        EXPECT_NE(error.find("\"error\": "), std::string::npos) << error;
    }
}
} // namespace
