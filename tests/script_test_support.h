#pragma once

// Running quillane-script from the tests: in-process through the driver's own pieces, or as the
// built program. Each run gets a fresh settings file in its own temporary folder.

#include "tests/script_json_reader.h"
#include "tools/script/invocation.h"
#include "tools/script/script_runner.h"
#include "tools/script/script_session.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        folder = base() /
                 ("quillane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return folder / name; }

private:
    // Every Deal writes the settings file and waits for it to reach the disk; memory-backed
    // storage, where there is some, keeps thousands of hands from waiting on the disk.
    static std::filesystem::path base() {
        const std::filesystem::path shm = "/dev/shm";
        std::error_code error;
        return std::filesystem::is_directory(shm, error) ? shm
                                                         : std::filesystem::temp_directory_path();
    }

    std::filesystem::path folder;
};

struct ScriptRun {
    int status = -1;
    std::vector<std::string> lines;
    std::vector<Json> json;
};

inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

inline void readLines(ScriptRun& run, const std::string& output) {
    run.lines = splitLines(output);
    for (const std::string& line : run.lines) {
        auto json = readJson(line);
        EXPECT_TRUE(json) << "not a JSON object: " << line;
        run.json.push_back(json ? *json : Json{});
    }
}

// Runs the script through the driver's runner in this process.
inline ScriptRun runInProcess(const std::string& script, std::uint32_t clock,
                              const std::filesystem::path& ini) {
    RecordingView view;
    ScriptSession session(view, ini, clock);
    std::istringstream in(script);
    std::ostringstream out;
    ScriptRun run;
    run.status = runScript(session, in, out);
    readLines(run, out.str());
    return run;
}

inline std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Runs the built quillane-script with the arguments (already quoted where needed); the script
// text goes to its standard input. `environment` comes before the command, as "NAME=value".
inline ScriptRun runProgram(const std::string& arguments, const std::string& script,
                            const std::string& environment = "") {
    TempFolder folder;
    const auto input = folder / "script.txt";
    const auto output = folder / "out.jsonl";
    std::ofstream(input, std::ios::binary) << script;
    const std::string command = environment + " " + std::string(QUILLANE_SCRIPT_PATH) + " " +
                                arguments + " < " + quoted(input.string()) + " > " +
                                quoted(output.string());
    const int raw = std::system(command.c_str());
    ScriptRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    readLines(run, readFile(output));
    return run;
}

// The members of a state line that a command may change, without cmd, ignored and messages.
inline Json stateOf(const Json& line) {
    Json members = line;
    members.erase("cmd");
    members.erase("ignored");
    members.erase("messages");
    return members;
}
