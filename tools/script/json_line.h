#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Appends `text` to `out` as the contents of a JSON string (without the quotes). Quotes,
// backslashes and control characters are escaped; valid UTF-8 passes through unchanged, and a
// byte that belongs to no valid UTF-8 sequence is written as \u00XX (its Latin-1 reading), so
// the line stays valid UTF-8 whatever the input held.
void appendJsonString(std::string& out, std::string_view text);

// Builds one JSON object on one line, in the layout {"key": value, "list": [1, 2]}.
// Keys come in the order they are added.
class JsonLine {
public:
    JsonLine();

    JsonLine& key(std::string_view name);
    JsonLine& value(std::string_view text);
    JsonLine& value(const char* text) { return value(std::string_view(text)); }
    JsonLine& value(std::int64_t number);
    JsonLine& value(std::int32_t number) { return value(std::int64_t{number}); }
    JsonLine& value(bool flag);
    JsonLine& null();
    // A number already written out, such as "0.412".
    JsonLine& number(std::string_view digits);
    JsonLine& beginObject();
    JsonLine& endObject();
    JsonLine& beginList();
    JsonLine& endList();

    template <typename T>
    JsonLine& field(std::string_view name, const T& content) {
        return key(name).value(content);
    }

    // Closes the outer object; the line has no line end.
    std::string finish();

private:
    void separate();

    std::string out;
    // One entry per open object or list: whether it still has no member.
    std::vector<bool> empty;
    bool afterKey = false;
};
