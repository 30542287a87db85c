#include "flow/script_command.h"
#include "tools/script/invocation.h"

#include <gtest/gtest.h>

namespace {
struct GoodLine {
    const char* line;
    CommandKind kind;
    std::uint32_t number;
    bool yes;
    std::int32_t step;
    const char* text;
};

const GoodLine goodLines[] = {
    {"deal", CommandKind::deal, 0, false, 0, ""},
    {"call", CommandKind::call, 0, false, 0, ""},
    {"raise", CommandKind::raise, 0, false, 0, ""},
    {"fold", CommandKind::fold, 0, false, 0, ""},
    {"  fold  ", CommandKind::fold, 0, false, 0, ""},
    {"newgame yes", CommandKind::newgame, 0, true, 0, ""},
    {"newgame no", CommandKind::newgame, 0, false, 0, ""},
    {"options", CommandKind::options, 0, false, 0, ""},
    {"close", CommandKind::close, 0, false, 0, ""},
    {"enter", CommandKind::enter, 0, false, 0, ""},
    {"unenter", CommandKind::unenter, 0, false, 0, ""},
    {"state", CommandKind::state, 0, false, 0, ""},
    // The typed text is the rest of the line after the first blank, kept as is.
    {"money 500", CommandKind::money, 0, false, 0, "500"},
    {"money", CommandKind::money, 0, false, 0, ""},
    {"money ", CommandKind::money, 0, false, 0, ""},
    {"money  12 x ", CommandKind::money, 0, false, 0, " 12 x "},
    {"until 1e3", CommandKind::until, 0, false, 0, "1e3"},
    {"until\t-5", CommandKind::until, 0, false, 0, "-5"},
    {"spin up", CommandKind::spin, 0, false, 1, ""},
    {"spin down", CommandKind::spin, 0, false, -1, ""},
    {"level 0", CommandKind::level, 0, false, 0, ""},
    {"level 3", CommandKind::level, 3, false, 0, ""},
    {"background 2", CommandKind::background, 2, false, 0, ""},
    {"cardback 1", CommandKind::cardback, 1, false, 0, ""},
    {"clock 0", CommandKind::clock, 0, false, 0, ""},
    {"clock 4294967295", CommandKind::clock, 4294967295u, false, 0, ""},
};

class GoodScriptLine : public testing::TestWithParam<GoodLine> {};

TEST_P(GoodScriptLine, GivesItsCommand) {
    const GoodLine& expected = GetParam();
    const ParsedLine parsed = parseScriptLine(expected.line);
    ASSERT_EQ(parsed.kind, ParsedLine::Kind::command) << parsed.error;
    EXPECT_EQ(parsed.command.kind, expected.kind);
    EXPECT_EQ(parsed.command.number, expected.number);
    EXPECT_EQ(parsed.command.yes, expected.yes);
    EXPECT_EQ(parsed.command.step, expected.step);
    EXPECT_EQ(parsed.command.text, expected.text);
}

// A replay writes each input as a line that reads back as the same command.
TEST_P(GoodScriptLine, IsWrittenBackAsItsCommand) {
    const ScriptCommand command = parseScriptLine(GetParam().line).command;
    const std::string written = scriptLine(command);
    const ParsedLine reread = parseScriptLine(written);
    ASSERT_EQ(reread.kind, ParsedLine::Kind::command) << written << ": " << reread.error;
    EXPECT_EQ(reread.command.kind, command.kind) << written;
    EXPECT_EQ(reread.command.number, command.number) << written;
    EXPECT_EQ(reread.command.yes, command.yes) << written;
    EXPECT_EQ(reread.command.step, command.step) << written;
    EXPECT_EQ(reread.command.text, command.text) << written;
    EXPECT_EQ(reread.command.control, command.control) << written;
}

INSTANTIATE_TEST_SUITE_P(Script, GoodScriptLine, testing::ValuesIn(goodLines));

// The replay records every control whose handler runs or whose field a handler reads, by the
// command that works it.
TEST(Script, EveryControlThatChangesTheGameHasItsCommand) {
    for (const Control& row : controls) {
        const std::optional<ScriptCommand> command = commandWorking(row);
        if (row.handler != nullptr || row.kind == ControlKind::field) {
            ASSERT_TRUE(command) << row.name << " has no command";
        }
        if (command) {
            EXPECT_EQ(command->control, &row) << row.name;
            EXPECT_EQ(parseScriptLine(scriptLine(*command)).command.control, &row) << row.name;
        }
    }
}

class BadScriptLine : public testing::TestWithParam<const char*> {};

TEST_P(BadScriptLine, IsAnError) {
    const ParsedLine parsed = parseScriptLine(GetParam());
    EXPECT_EQ(parsed.kind, ParsedLine::Kind::error);
    EXPECT_FALSE(parsed.error.empty());
}

INSTANTIATE_TEST_SUITE_P(Script, BadScriptLine,
                         testing::Values("dael", "Deal", "deal now", "newgame", "newgame maybe",
                                         "newgame yes no", "spin", "spin sideways", "level",
                                         "level x", "level 4", "level -1", "level 1.0", "level 0 1",
                                         "background 4", "cardback 2", "cardback +1", "clock",
                                         "clock -1", "clock 4294967296", "clock 12s", "state all"));

TEST(Script, BlankAndCommentLinesAreSkipped) {
    for (const char* line : {"", "   ", "\t", "# deal", "#", "  # a note"}) {
        EXPECT_EQ(parseScriptLine(line).kind, ParsedLine::Kind::skip) << '"' << line << '"';
    }
}

TEST(ScriptInvocation, ReadsIniClockAndScript) {
    std::string error;
    const auto invocation = parseInvocation({"--clock", "77", "play.txt", "--ini", "q.ini"}, error);
    ASSERT_TRUE(invocation) << error;
    EXPECT_EQ(invocation->ini, "q.ini");
    EXPECT_EQ(invocation->clock, 77u);
    EXPECT_EQ(invocation->script, "play.txt");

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
    const auto painted = parseInvocation({"--ini", "q.ini", "--painted", "play.txt"}, error);
    ASSERT_TRUE(painted) << error;
    EXPECT_FALSE(painted->window);
    EXPECT_TRUE(painted->painted);
    EXPECT_EQ(painted->script, "play.txt");
}

TEST(ScriptInvocation, RefusesBadCommandLines) {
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
        std::string error;
        EXPECT_FALSE(parseInvocation(arguments, error));
        EXPECT_EQ(error.rfind("{\"cmd\": ", 0), 0u) << error;
        EXPECT_NE(error.find("\"error\": "), std::string::npos) << error;
    }
}
} // namespace
