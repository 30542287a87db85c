#pragma once

// A small JSON reader for the tests of quillane-script: enough to take its lines apart and to
// check that they are well formed. Not a general parser: numbers are whole.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Json {
    enum class Type { null, boolean, number, string, list, object } type = Type::null;
    bool flag = false;
    std::int64_t number = 0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> members;
    std::vector<std::string> keyOrder;

    const Json& operator[](const std::string& key) const {
        static const Json missing;
        const auto found = members.find(key);
        return found == members.end() ? missing : found->second;
    }
    const Json& operator[](std::size_t index) const { return items.at(index); }

    // Equal values; the order of an object's keys does not count.
    friend bool operator==(const Json& a, const Json& b) {
        return a.type == b.type && a.flag == b.flag && a.number == b.number && a.text == b.text &&
               a.items == b.items && a.members == b.members;
    }
    friend bool operator!=(const Json& a, const Json& b) { return !(a == b); }
};

namespace jsonreader {
class Reader {
public:
    explicit Reader(std::string_view text) : in(text) {}

    std::optional<Json> document() {
        Json value;
        if (!parse(value)) {
            return std::nullopt;
        }
        skipBlanks();
        if (pos != in.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    void skipBlanks() {
        while (pos < in.size() && (in[pos] == ' ' || in[pos] == '\t')) {
            ++pos;
        }
    }
    bool take(char c) {
        skipBlanks();
        if (pos < in.size() && in[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        if (in.substr(pos, w.size()) == w) {
            pos += w.size();
            return true;
        }
        return false;
    }
    static void appendUtf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    bool string(std::string& out) {
        if (!take('"')) {
            return false;
        }
        while (pos < in.size()) {
            const char c = in[pos++];
            if (c == '"') {
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                return false; // control characters must be escaped
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos >= in.size()) {
                return false;
            }
            const char e = in[pos++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                if (pos + 4 > in.size()) {
                    return false;
                }
                const std::string hex(in.substr(pos, 4));
                if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
                    return false;
                }
                appendUtf8(out, static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16)));
                pos += 4;
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }
    bool parse(Json& value) {
        skipBlanks();
        if (pos >= in.size()) {
            return false;
        }
        const char c = in[pos];
        if (c == '"') {
            value.type = Json::Type::string;
            return string(value.text);
        }
        if (c == '{') {
            ++pos;
            value.type = Json::Type::object;
            if (take('}')) {
                return true;
            }
            do {
                std::string key;
                Json member;
                skipBlanks();
                if (!string(key) || !take(':') || !parse(member) || value.members.count(key)) {
                    return false;
                }
                value.keyOrder.push_back(key);
                value.members.emplace(key, std::move(member));
            } while (take(','));
            return take('}');
        }
        if (c == '[') {
            ++pos;
            value.type = Json::Type::list;
            if (take(']')) {
                return true;
            }
            do {
                Json item;
                if (!parse(item)) {
                    return false;
                }
                value.items.push_back(std::move(item));
            } while (take(','));
            return take(']');
        }
        if (word("true")) {
            value.type = Json::Type::boolean;
            value.flag = true;
            return true;
        }
        if (word("false")) {
            value.type = Json::Type::boolean;
            return true;
        }
        if (word("null")) {
            return true;
        }
        const std::size_t start = pos;
        if (pos < in.size() && in[pos] == '-') {
            ++pos;
        }
        while (pos < in.size() && in[pos] >= '0' && in[pos] <= '9') {
            ++pos;
        }
        if (pos == start || (pos == start + 1 && in[start] == '-')) {
            return false;
        }
        value.type = Json::Type::number;
        value.number = std::stoll(std::string(in.substr(start, pos - start)));
        return true;
    }

    std::string_view in;
    std::size_t pos = 0;
};
} // namespace jsonreader

inline std::optional<Json> readJson(std::string_view text) {
    return jsonreader::Reader(text).document();
}
