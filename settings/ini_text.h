#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of a settings file, kept byte for byte, with each line read by SimpleIni: a section
// header, a key with its value, or anything else (comments, blanks, lines it cannot read).
// SimpleIni's own writer rebuilds the whole file, dropping what it does not understand and
// merging repeated sections; editing the text line by line keeps everything else the user wrote.
class IniText {
public:
    explicit IniText(std::string text);

    const std::string& text() const { return content; }

    // The value of the first line that sets `key` in a section named `section`, blanks around
    // it removed. Names match without regard to case. Nothing when no such line exists.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;

    // Replaces only the value of that first line; without one, adds the key after the last key
    // of the section's first header, or the section at the end of the text. New lines take the
    // line end the text already uses.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

private:
    // A line SimpleIni found a section header or a key in; other lines need no record.
    struct Line {
        bool header = false;
        std::string name;
        std::size_t next = 0; // first byte of the following line, or the end of the text
        bool hasLineEnd = false;
        std::size_t valueBegin = 0; // key lines: where the value starts, and its length
        std::size_t valueSize = 0;
    };
    // The first key line for the pair, and the line a new key of the section would follow.
    struct Place {
        std::optional<std::size_t> keyLine;
        std::optional<std::size_t> lastLineOfSection;
    };

    void scan();
    Place find(std::string_view section, std::string_view key) const;
    std::string lineEnd() const;

    std::string content;
    std::vector<Line> lines;
};
