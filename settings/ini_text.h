#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Section and key names match without regard to case, for ASCII letters only.
bool sameIniName(std::string_view a, std::string_view b);

// The text of a settings file, kept byte for byte, with each line read as the common INI reader
// reads it: a section header, a key with its value, or anything else (comments, blanks, lines it
// cannot read). A rewriting INI writer would drop what it does not understand and merge repeated
// sections; editing the text line by line keeps everything else the user wrote. Each lookup and
// each edit is one pass over the text.
class IniText {
public:
    explicit IniText(std::string text);

    const std::string& text() const { return content; }

    // The value of the first line that sets `key` in a section named `section`, blanks around
    // it removed. Names match without regard to case (ASCII letters only). Nothing when no such
    // line exists.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;

    // Replaces only the value of that first line; without one, adds the key after the last key
    // of the section's first header, or the section at the end of the text. New lines take the
    // line end the text already uses. False when the key held the value already: nothing changed.
    bool setValue(std::string_view section, std::string_view key, std::string_view value);

private:
    // A line that holds a section header or a key.
    struct Line {
        bool header = false;
        std::size_t nameBegin = 0; // the section's or the key's name, blanks around it removed
        std::size_t nameSize = 0;
        std::size_t next = 0; // first byte of the following line, or the end of the text
        bool hasLineEnd = false;
        std::size_t valueBegin = 0; // key lines: where the value starts, and its length
        std::size_t valueSize = 0;
    };
    // The first key line for the pair, and the line a new key of the section would follow.
    struct Place {
        std::optional<Line> keyLine;
        std::optional<Line> lastLineOfSection;
    };

    // One pass over the text; nothing is kept of it between calls.
    Place find(std::string_view section, std::string_view key) const;
    std::optional<Line> readLine(std::size_t begin, std::size_t end) const;
    std::string_view name(const Line& line) const;
    std::string lineEnd() const;

    std::string content;
};
