#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <set>
#include <string>

// For a program about to run under strace: the leak checker of a sanitizer build cannot work
// under ptrace and would fail the program at its end.
inline void withoutLeakCheck() {
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string all = std::string(options != nullptr ? options : "") + ":detect_leaks=0";
    ::setenv("ASAN_OPTIONS", all.c_str(), 1);
}

// A fresh folder per test, removed afterwards, with helpers to put text in files and read it
// back byte for byte.
class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "quillane-settings-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path ini() const { return folder / "quillane.ini"; }

    static void put(const std::filesystem::path& file, const std::string& text) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        ASSERT_TRUE(out.good()) << file;
    }

    static std::optional<std::string> contents(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        if (!std::filesystem::is_regular_file(file) || !in) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Every name in the folder; a leftover temporary file shows up here.
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            found.insert(entry.path().filename().string());
        }
        return found;
    }

    std::filesystem::path folder;
};
