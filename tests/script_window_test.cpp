// The window answers to the same contract as the plain driver: every golden script and the
// soak's random scripts give, line by line, the same output through the real window as without
// it, the painted card places included, on a screen of single and of double density, and with
// the table shown larger.
#include "tests/golden_scripts.h"
#include "tests/random_player.h"
#include "tests/script_test_support.h"

#include <gtest/gtest.h>
#include <sstream>
#include <tuple>

namespace {
// A script to compare: its text, its options besides --ini, and the settings it starts from.
struct ComparedScript {
    std::string name;
    std::string text;
    std::string arguments;
    std::string storedSettings; // the settings file's text; none when empty
    bool unwritable = false;    // the settings file lies under a file, where none can be written
    // A soak table's seed, whose random script is played when its test runs, not when every test
    // program starts and lists its tests; 0 for a script given whole.
    std::uint32_t soakSeed = 0;
};

constexpr int soakCommands = 300;

// Plays a soak table of the seed without a window and returns the commands it played.
std::string soakScript(std::uint32_t seed, int commands) {
    TempFolder folder;
    RecordingView view;
    ScriptSession session(view, folder / "quillane.ini", soakClock(seed));
    EXPECT_TRUE(session.start());
    RandomPlayer player(seed);
    std::ostringstream script;
    for (int i = 0; i < commands; ++i) {
        const std::string line = player.nextCommand(view);
        script << line << '\n';
        session.run(parseScriptLine(line).command);
    }
    return script.str();
}

std::vector<ComparedScript> comparedScripts() {
    std::vector<ComparedScript> scripts;
    for (const std::string& name : goldenScripts()) {
        const std::string text = readFile(goldenFolder / (name + ".script"));
        const auto ini = goldenFolder / (name + ".ini");
        scripts.push_back(
            {name, text, scriptArguments(text), std::filesystem::exists(ini) ? readFile(ini) : ""});
    }
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        scripts.push_back({"soak" + std::to_string(seed), "",
                           "--clock " + std::to_string(soakClock(seed)), "", false, seed});
    }
    // A blind that empties its seat at start-up: the deal painted its cards, the window's first
    // showing does not.
    scripts.push_back({"emptied_by_a_blind", "call\ncall\nfold\ndeal\nstate\n", "--clock 5",
                       "[Cash]\npinhead=2\nchamp=1\n"});
    // Texts with blanks, a tab, markup and letters beyond ASCII typed into the fields, with the
    // panel shown and hidden; the spinner at both ends of its range; the same item chosen twice.
    scripts.push_back({"odd_texts",
                       "options\nmoney  12 \nenter\nmoney\nenter\nmoney \u00e9\u20ac 300\nenter\n"
                       "until <b>500</b>\nunenter\nuntil \t700\nunenter\nclose\nmoney 1500\n"
                       "until 800\nunenter\nenter\nnewgame no\nmoney 900\nnewgame yes\n"
                       "spin down\nspin up\nspin up\nspin up\nspin up\nspin up\nspin up\n"
                       "level 3\nlevel 3\nraise\nfold\noptions\noptions\ncall\n",
                       "--clock 99", ""});
    // Start-up cannot write the settings file: the start line with the error's box, exit 1.
    scripts.push_back({"unwritable_settings", "call\n", "", "", true});
    return scripts;
}

void PrintTo(const ComparedScript& script, std::ostream* out) {
    *out << script.name;
}

// The screen's density and the table size the settings file keeps for the window.
struct Screen {
    int density;
    int tableSize;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << "density " << screen.density << ", table size " << screen.tableSize;
}

using Case = std::tuple<ComparedScript, Screen>;

class ThroughTheWindow : public testing::TestWithParam<Case> {};

// Both runs start from the same settings file at the same path, which the error texts name; the
// plain driver reads no table size.
// A screen with room for the window at every table size: the window is never made smaller than
// the size asked for.
const std::string largeScreen =
    "QT_QPA_PLATFORM=offscreen:configfile=" + std::string(QUILLANE_SOURCE_DIR) +
    "/tests/ui/screens/large.json";

ScriptRun runOnce(const ComparedScript& script, const TempFolder& folder, int tableSize,
                  const std::string& options, const std::string& environment) {
    std::filesystem::path ini = folder / "quillane.ini";
    if (script.unwritable) {
        std::ofstream(folder / "blocker") << "a file, not a folder";
        ini = folder / "blocker" / "quillane.ini";
    }
    std::error_code none; // there is nothing to remove under the blocking file
    std::filesystem::remove(ini, none);
    if (!script.storedSettings.empty() || tableSize != 100) {
        std::ofstream file(ini);
        file << script.storedSettings;
        if (tableSize != 100) {
            file << "[Display]\nTableSize=" << tableSize << "\n";
        }
    }
    return runProgram("--ini " + quoted(ini.string()) + " " + script.arguments + " " + options,
                      script.text, environment);
}

TEST_P(ThroughTheWindow, GivesThePlainDriversLines) {
    const auto& [given, screen] = GetParam();
    ComparedScript script = given;
    if (script.soakSeed != 0) {
        script.text = soakScript(script.soakSeed, soakCommands);
    }
    const TempFolder folder;
    const ScriptRun plain = runOnce(script, folder, screen.tableSize, "--painted", "");
    const ScriptRun window =
        runOnce(script, folder, screen.tableSize, "--painted --window",
                "QT_SCALE_FACTOR=" + std::to_string(screen.density) + " " + largeScreen);
    EXPECT_EQ(window.status, plain.status);
    ASSERT_GE(plain.lines.size(), 1u);
    const std::size_t common = std::min(plain.lines.size(), window.lines.size());
    for (std::size_t i = 0; i < common; ++i) {
        ASSERT_EQ(window.lines[i], plain.lines[i]) << script.name << ": line " << i + 1;
    }
    EXPECT_EQ(window.lines.size(), plain.lines.size());
}

INSTANTIATE_TEST_SUITE_P(Script, ThroughTheWindow,
                         testing::Combine(testing::ValuesIn(comparedScripts()),
                                          testing::Values(Screen{1, 100}, Screen{2, 100},
                                                          Screen{1, 200}, Screen{2, 200},
                                                          Screen{1, 150})),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name = std::get<0>(info.param).name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             const Screen& screen = std::get<1>(info.param);
                             name += "_density" + std::to_string(screen.density);
                             if (screen.tableSize != 100) {
                                 name += "_size" + std::to_string(screen.tableSize);
                             }
                             return name;
                         });
} // namespace
