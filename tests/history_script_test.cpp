// quillane-script --history: every golden script prints the same lines with it as without it,
// through both drivers, and the file it leaves holds the figures of the script's own hand log.
#include "tests/golden_scripts.h"
#include "tests/history_from_log.h"
#include "tests/history_session.h"

namespace {
// Runs each golden script through the built program with and without recording and requires the
// same status and output lines. The script is then played once more in the test process, and the
// figures worked out from that session's hand log must equal the totals in the recorded file.
// Last, the window driver plays it twice in the same folder, and its recording run adds to the
// file the first driver left, which is why the hand count must double.
class HistoryScriptTest : public ::testing::TestWithParam<std::string> {};

// The script's lines, as the built driver prints them, with and without the history.
struct Runs {
    ScriptRun without;
    ScriptRun with;
};

Runs runBoth(const std::string& name, const std::string& driver, const TempFolder& folder) {
    const std::string script = readFile(goldenFolder / (name + ".script"));
    const std::string arguments = scriptArguments(script) + " " + driver;
    Runs runs;
    for (const bool recording : {false, true}) {
        // Each run gets a fresh copy of the stored settings under its own name, so nothing one run
        // saves can change how the next one plays. With the window driver the name contains a
        // space, hence the quoting below.
        const std::filesystem::path ini =
            folder / (std::string(recording ? "with" : "without") + driver + ".ini");
        copyStoredSettings(name, ini);
        const std::string history =
            recording ? " --history " + quoted((folder / "history.sqlite3").string()) : "";
        (recording ? runs.with : runs.without) =
            runProgram("--ini " + quoted(ini.string()) + arguments + history, script);
    }
    return runs;
}

TEST_P(HistoryScriptTest, PrintsTheSameLinesAndKeepsTheFiguresOfItsHandLog) {
    const std::string name = GetParam();
    TempFolder folder;
    const Runs plain = runBoth(name, "", folder);
    // Two empty outputs would compare equal, so a program that printed nothing has to fail here.
    ASSERT_FALSE(plain.without.lines.empty());
    EXPECT_EQ(plain.with.status, plain.without.status);
    EXPECT_EQ(plain.with.lines, plain.without.lines);

    // The same script in this process, for its hand log.
    const std::string script = readFile(goldenFolder / (name + ".script"));
    RecordingView view;
    const std::filesystem::path ini = folder / "here.ini";
    copyStoredSettings(name, ini);
    const std::string arguments = scriptArguments(script);
    const auto clockAt = arguments.find("--clock ");
    // The text searched for is 8 characters long, and stoul stops at the first character that is
    // not a digit: "--clock 42 more" gives 42. Without the option the clock is 0.
    const std::uint32_t clock =
        clockAt == std::string::npos
            ? 0
            : static_cast<std::uint32_t>(std::stoul(arguments.substr(clockAt + 8)));
    // What the seats start with: the stored money, where the script keeps settings.
    std::array<std::int64_t, 7> startingMoney{};
    const SettingsFile stored(ini);
    for (const std::int32_t code : allSeats) {
        const SettingsKey& key = settingsKey(seatInfo(code).cashsetting);
        // Read before the session starts on the same ini file, since play could change the stored
        // money.
        startingMoney[static_cast<std::size_t>(code)] =
            stored.readint(key.section, key.key, key.fallback);
    }
    ScriptSession session(view, ini, clock);
    std::istringstream in(script);
    std::ostringstream out;
    runScript(session, in, out, ScriptOptions{false, clockAt != std::string::npos});
    const LogFigures fromLog = figuresFromLog(session.log(), startingMoney);

    HistoryDatabase reader(folder / "history.sqlite3");
    const HistoryTotals file = reader.totals();
    ASSERT_TRUE(file.available);
    EXPECT_EQ(file.hands, fromLog.hands);
    expectSameFigures(file.figures, fromLog.figures, name);

    const Runs window = runBoth(name, " --window", folder);
    EXPECT_EQ(window.with.status, window.without.status);
    EXPECT_EQ(window.with.lines, window.without.lines) << "through the window";
    // A new reader is opened so that the count includes the hands the window run added after the
    // first totals were read.
    HistoryDatabase again(folder / "history.sqlite3");
    EXPECT_EQ(again.totals().hands, 2 * fromLog.hands) << "the window recorded as many";
}

INSTANTIATE_TEST_SUITE_P(Golden, HistoryScriptTest, ::testing::ValuesIn(goldenScripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (const char c : info.param) {
                                 // GoogleTest allows only letters, digits and underscores here, so
                                 // "a-b" becomes "a_b"; script names must still differ after that.
                                 // The cast keeps negative char values away from isalnum, where
                                 // they are undefined.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });
} // namespace
