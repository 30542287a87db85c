// quillane-script --chances: every line gets the human's chance of taking the pot, null when
// there is none, and nothing else of the line changes.
#include "tests/golden_scripts.h"
#include "tests/script_test_support.h"

#include <cctype>
#include <gtest/gtest.h>

namespace {

// Two runs of one script that differ only in --chances, so line i of one can be compared with line
// i of the other.
struct ChancesRun {
    ScriptRun plain;
    ScriptRun withChances;
};

// Runs the script twice in a folder of its own, first without and then with --chances;
// storedSettings is the text of the ini both runs start from, and an empty text means they start
// with no ini.
ChancesRun runBoth(const std::string& script, const std::string& arguments,
                   const std::string& storedSettings = "") {
    const TempFolder folder;
    const auto ini = folder / "quillane.ini";
    const auto run = [&](const std::string& options) {
        std::error_code none;
        // The ini is put back to its starting state before each run, so that nothing the first run
        // stored there can reach the second. With the error code passed, a file that does not
        // exist yet is no failure.
        std::filesystem::remove(ini, none);
        if (!storedSettings.empty()) {
            std::ofstream(ini) << storedSettings;
        }
        return runProgram("--ini " + quoted(ini.string()) + " " + arguments + " " + options,
                          script);
    };
    return {run(""), run("--chances")};
}

// The key as the line writes it: null, or a number with three decimals from 0 to 1.
bool chanceAsWritten(const std::string& line) {
    const std::string key = "\"chance\": ";
    const std::size_t at = line.find(key);
    if (at == std::string::npos) {
        return false;
    }
    // The value ends at the first comma or closing brace, so the key may stand in the middle of
    // the line or at its end.
    const std::string value =
        line.substr(at + key.size(), line.find_first_of(",}", at) - at - key.size());
    if (value == "null") {
        return true;
    }
    const auto digit = [&value](std::size_t i) {
        return std::isdigit(static_cast<unsigned char>(value[i])) != 0;
    };
    // The length is tested first, which keeps the digit positions 2 to 4 inside the text. "0.250"
    // passes, "0.25" is too short, and "1.250" fails because a leading 1 is accepted only as
    // "1.000".
    return value.size() == 5 && (value[0] == '0' || value == "1.000") && value[1] == '.' &&
           digit(2) && digit(3) && digit(4);
}

// A hand counts as running while at least one of the three buttons is enabled.
bool handRunning(const Json& line) {
    const Json& buttons = line.at("buttons");
    return buttons.at("btnstay").at("enabled").get<bool>() ||
           buttons.at("btnbet").at("enabled").get<bool>() ||
           buttons.at("btnpass").at("enabled").get<bool>();
}

TEST(ScriptChancesTest, EveryLineTellsTheChanceAndNothingElseChanges) {
    for (const std::string& name : goldenScripts()) {
        const std::string text = readFile(goldenFolder / (name + ".script"));
        const auto ini = goldenFolder / (name + ".ini");
        const ChancesRun runs =
            runBoth(text, scriptArguments(text), std::filesystem::exists(ini) ? readFile(ini) : "");
        // These two must hold before the loop, which uses one index for both runs.
        ASSERT_EQ(runs.withChances.status, runs.plain.status) << name;
        ASSERT_EQ(runs.withChances.lines.size(), runs.plain.lines.size()) << name;
        std::size_t shown = 0;
        for (std::size_t i = 0; i < runs.plain.lines.size(); ++i) {
            EXPECT_FALSE(runs.plain.json[i].contains("chance")) << name << " line " << i + 1;
            Json line = runs.withChances.json[i];
            // The raw text is tested because parsing loses the form: 0.5 and 0.500 become the same
            // number.
            ASSERT_TRUE(chanceAsWritten(runs.withChances.lines[i]))
                << name << " line " << i + 1 << ": " << runs.withChances.lines[i];
            const Json chance = line.at("chance");
            // The chance must be null exactly when the human has folded or no hand is running, and
            // a number otherwise.
            const bool none = line.at("folded").at("you").get<bool>() || !handRunning(line);
            EXPECT_EQ(chance.is_null(), none) << name << " line " << i + 1;
            if (!chance.is_null()) {
                EXPECT_GE(chance.get<double>(), 0.0);
                EXPECT_LE(chance.get<double>(), 1.0);
                ++shown;
            }
            // With the key taken out of this copy, the whole line must equal the plain one.
            line.erase("chance");
            EXPECT_EQ(line, runs.plain.json[i]) << name << " line " << i + 1;
        }
        // A script whose chances were all null would pass the loop without testing a number.
        EXPECT_GT(shown, 0u) << name;
    }
}

TEST(ScriptChancesTest, TheSameScriptGivesTheSameChances) {
    const std::string script = "call\ncall\nraise\ncall\ncall\ncall\ndeal\nraise\ncall\ncall\n";
    const ChancesRun first = runBoth(script, "--clock 7");
    const ChancesRun second = runBoth(script, "--clock 7");
    EXPECT_EQ(first.withChances.lines, second.withChances.lines);
}

// With no money the chance is the number 0, not null, for as long as the hand is being played;
// only the line after the fold has null.
TEST(ScriptChancesTest, IsNothingWhileTheHumanHasNoMoney) {
    const ChancesRun runs = runBoth("call\nfold\n", "", "[Cash]\nplayer=0\n");
    ASSERT_EQ(runs.withChances.json.size(), 3u);
    EXPECT_EQ(runs.withChances.json[0].at("chance"), 0.0);
    EXPECT_EQ(runs.withChances.json[1].at("chance"), 0.0);
    EXPECT_TRUE(runs.withChances.json[2].at("chance").is_null());
}

TEST(ScriptChancesTest, ThroughTheWindowGivesThePlainDriversLines) {
    const std::string text = readFile(goldenFolder / "whole-match.script");
    const TempFolder folder;
    const auto run = [&](const std::string& options) {
        std::error_code none;
        // Both runs start without an ini, so the second does not pick up settings from the first.
        std::filesystem::remove(folder / "quillane.ini", none);
        return runProgram("--ini " + quoted((folder / "quillane.ini").string()) + " " +
                              scriptArguments(text) + " --chances " + options,
                          text);
    };
    const ScriptRun plain = run("");
    const ScriptRun window = run("--window");
    EXPECT_EQ(window.status, plain.status);
    EXPECT_EQ(window.lines, plain.lines);
}

} // namespace
