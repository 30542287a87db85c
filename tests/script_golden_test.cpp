// Golden transcripts: whole matches played by quillane-script, compared line by line with the
// output kept in tests/golden. Any drift in the game's behaviour fails here; when the change is
// intended, rerun scripts/update-golden.sh and review the diff.
#include "tests/script_test_support.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
const std::filesystem::path goldenFolder =
    std::filesystem::path(QUILLANE_SOURCE_DIR) / "tests/golden";

std::vector<std::string> goldenScripts() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(goldenFolder)) {
        if (entry.path().extension() == ".script") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The first line "# args: ..." of a script holds its command-line options (besides --ini). A
// script may keep the settings file it starts from beside it, as NAME.ini.
std::string scriptArguments(const std::string& script) {
    const std::string marker = "# args:";
    const std::string first = script.substr(0, script.find('\n'));
    return first.rfind(marker, 0) == 0 ? first.substr(marker.size()) : std::string();
}

class GoldenTranscript : public testing::TestWithParam<std::string> {};

TEST_P(GoldenTranscript, MatchesTheKeptOutput) {
    const std::string name = GetParam();
    const std::string script = readFile(goldenFolder / (name + ".script"));
    const auto expectedPath = goldenFolder / (name + ".jsonl");
    ASSERT_TRUE(std::filesystem::exists(expectedPath))
        << expectedPath << " is missing: run scripts/update-golden.sh";
    const std::vector<std::string> expected = splitLines(readFile(expectedPath));

    TempFolder folder;
    const auto storedSettings = goldenFolder / (name + ".ini");
    if (std::filesystem::exists(storedSettings)) {
        std::filesystem::copy_file(storedSettings, folder / "quillane.ini");
    }
    const ScriptRun run = runProgram("--ini " + quoted((folder / "quillane.ini").string()) + " " +
                                         scriptArguments(script),
                                     script);
    EXPECT_EQ(run.status, 0);
    const std::size_t common = std::min(run.lines.size(), expected.size());
    for (std::size_t i = 0; i < common; ++i) {
        ASSERT_EQ(run.lines[i], expected[i])
            << name << ": line " << i + 1 << " drifted from the golden transcript; if the change "
            << "is intended, run scripts/update-golden.sh and review the diff";
    }
    EXPECT_EQ(run.lines.size(), expected.size()) << name << ": the transcript changed length";
}

INSTANTIATE_TEST_SUITE_P(Script, GoldenTranscript, testing::ValuesIn(goldenScripts()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
} // namespace
