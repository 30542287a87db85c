// Golden transcripts: whole matches played by quillane-script, compared line by line with the
// output kept in tests/golden. Any drift in the game's behaviour fails here; when the change is
// intended, rerun scripts/update-golden.sh and review the diff.
#include "tests/golden_scripts.h"
#include "tests/script_test_support.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
// Runs once per script name for each test below. The name leads to a pair of files in the golden
// folder, the script to play and the lines expected from it, and to the stored settings that are
// copied into a temporary folder before the program starts. Anything the run writes to its ini
// file therefore stays out of the kept files.
class GoldenTranscript : public testing::TestWithParam<std::string> {};

TEST_P(GoldenTranscript, MatchesTheKeptOutput) {
    const std::string name = GetParam();
    const std::string script = readFile(goldenFolder / (name + ".script"));
    const auto expectedPath = goldenFolder / (name + ".jsonl");
    // Checked before reading, so that a script without a transcript fails with the command that
    // makes one.
    ASSERT_TRUE(std::filesystem::exists(expectedPath))
        << expectedPath << " is missing: run scripts/update-golden.sh";
    const std::vector<std::string> expected = splitLines(readFile(expectedPath));

    TempFolder folder;
    copyStoredSettings(name, folder / "quillane.ini");
    const ScriptRun run = runProgram("--ini " + quoted((folder / "quillane.ini").string()) + " " +
                                         scriptArguments(script),
                                     script);
    EXPECT_EQ(run.status, 0);
    // Only the lines both sides have are compared here, stopping at the first drift. With 10 lines
    // against 12, indexes 0 to 9 are compared and the length check after the loop reports the
    // rest.
    const std::size_t common = std::min(run.lines.size(), expected.size());
    for (std::size_t i = 0; i < common; ++i) {
        ASSERT_EQ(run.lines[i], expected[i])
            << name << ": line " << i + 1 << " drifted from the golden transcript; if the change "
            << "is intended, run scripts/update-golden.sh and review the diff";
    }
    EXPECT_EQ(run.lines.size(), expected.size()) << name << ": the transcript changed length";
}

// The table script is English: both drivers keep to it under any language the system asks for.
TEST_P(GoldenTranscript, StaysEnglishInEveryLanguage) {
    const std::string name = GetParam();
    const std::string script = readFile(goldenFolder / (name + ".script"));
    const std::vector<std::string> expected =
        splitLines(readFile(goldenFolder / (name + ".jsonl")));
    // LC_ALL and LC_MESSAGES are emptied because either would outrank LANG if inherited from the
    // caller's environment.
    for (const auto& [driver, language] :
         {std::pair{"", "LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8 LANGUAGE=de:fr"},
          std::pair{"--window", "LC_ALL= LC_MESSAGES= LANG=ru_RU.UTF-8 LANGUAGE=ru"}}) {
        // A new folder for each driver, so the second starts from the stored settings and not from
        // what the first left.
        TempFolder folder;
        copyStoredSettings(name, folder / "quillane.ini");
        const ScriptRun run = runProgram("--ini " + quoted((folder / "quillane.ini").string()) +
                                             " " + scriptArguments(script) + " " + driver,
                                         script, language);
        EXPECT_EQ(run.status, 0) << driver;
        EXPECT_EQ(run.lines, expected) << name << " " << driver << " under " << language;
    }
}

INSTANTIATE_TEST_SUITE_P(Script, GoldenTranscript, testing::ValuesIn(goldenScripts()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // GoogleTest wants letters, digits and underscores in these names and
                             // no duplicates: "a-b" becomes "a_b", so scripts must differ by more
                             // than that.
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
} // namespace
