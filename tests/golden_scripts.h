#pragma once

// The golden scripts kept in tests/golden: NAME.script, its transcript NAME.jsonl, and where a
// script starts from stored settings, NAME.ini.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

inline const std::filesystem::path goldenFolder =
    std::filesystem::path(QUILLANE_SOURCE_DIR) / "tests/golden";

inline std::vector<std::string> goldenScripts() {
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
inline std::string scriptArguments(const std::string& script) {
    const std::string marker = "# args:";
    const std::string first = script.substr(0, script.find('\n'));
    return first.rfind(marker, 0) == 0 ? first.substr(marker.size()) : std::string();
}

// Puts the settings a script starts from, if it has some, at `ini`.
inline void copyStoredSettings(const std::string& name, const std::filesystem::path& ini) {
    const auto storedSettings = goldenFolder / (name + ".ini");
    if (std::filesystem::exists(storedSettings)) {
        std::filesystem::copy_file(storedSettings, ini);
    }
}
