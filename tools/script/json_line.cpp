/*
 * Builds one JSON object piece by piece in a single string. Each key, value or opening bracket
 * first calls separate(), which decides from `afterKey` and the top of the `empty` stack whether a
 * comma is due; keys and text values then go through appendJsonString(). The caller must match
 * each begin with its end, put a key before each member of an object, and call finish() once,
 * last.
 */
#include "tools/script/json_line.h"

namespace {
constexpr std::string_view hexDigits = "0123456789abcdef";

void appendCodeUnitEscape(std::string& out, unsigned char byte) {
    out += "\\u00";
    out += hexDigits[byte >> 4];
    out += hexDigits[byte & 0x0F];
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence that starts text[0], or 0 when there is none.
std::size_t utf8SequenceLength(std::string_view text) {
    // The text must not be empty; the loop in appendJsonString() guarantees that.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    unsigned char low = 0x80;  // bounds of the second byte, which rule out overlong forms,
    unsigned char high = 0xBF; // surrogates and code points above U+10FFFF
    // 0xC0 and 0xC1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        // After 0xED a second byte of 0xA0 would begin U+D800, the first surrogate, so 0x9F is the
        // highest allowed.
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this test has to come before text[1]
    // is read.
    if (text.size() < length) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[i]))) {
            return 0;
        }
    }
    return length;
}
} // namespace

void appendJsonString(std::string& out, std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            const std::size_t length = utf8SequenceLength(text.substr(i));
            if (length == 0) {
                appendCodeUnitEscape(out, byte);
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                appendCodeUnitEscape(out, byte);
            } else {
                out += static_cast<char>(byte);
            }
        }
        ++i;
    }
}

JsonLine::JsonLine() {
    out += '{';
    empty.push_back(true);
}

void JsonLine::separate() {
    // A value right after its key takes no comma, and key() has already marked the object as
    // non-empty.
    if (afterKey) {
        afterKey = false;
        return;
    }
    // In [1, 2] the list's entry is true at the 1, so no comma is written, and false at the 2,
    // which gets one.
    if (!empty.back()) {
        out += ", ";
    }
    empty.back() = false;
}

JsonLine& JsonLine::key(std::string_view name) {
    separate();
    out += '"';
    appendJsonString(out, name);
    out += "\": ";
    afterKey = true;
    return *this;
}

JsonLine& JsonLine::value(std::string_view text) {
    separate();
    out += '"';
    appendJsonString(out, text);
    out += '"';
    return *this;
}

JsonLine& JsonLine::value(std::int64_t number) {
    separate();
    out += std::to_string(number);
    return *this;
}

JsonLine& JsonLine::value(bool flag) {
    separate();
    out += flag ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::null() {
    separate();
    out += "null";
    return *this;
}

JsonLine& JsonLine::number(std::string_view digits) {
    separate();
    // The digits go in without quotes or escaping, so they must already form a valid JSON number.
    out += digits;
    return *this;
}

JsonLine& JsonLine::beginObject() {
    separate();
    out += '{';
    empty.push_back(true);
    return *this;
}

JsonLine& JsonLine::endObject() {
    out += '}';
    // The parent's entry is on top again; separate() set it to false when this object began, so
    // the next member gets its comma.
    empty.pop_back();
    return *this;
}

JsonLine& JsonLine::beginList() {
    separate();
    out += '[';
    empty.push_back(true);
    return *this;
}

JsonLine& JsonLine::endList() {
    out += ']';
    empty.pop_back();
    return *this;
}

std::string JsonLine::finish() {
    out += '}';
    // The builder is used up after this: separate() needs an entry in `empty`, and the text is
    // moved out below.
    empty.clear();
    return std::move(out);
}
